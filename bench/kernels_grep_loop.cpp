// The line-searching workloads as hand-written loops. Each kernel builds what it searches with
// (W11's std::regex) itself, as every other implementation of it does.
#include "workloads.hpp"

#include <regex>
#include <string>
#include <vector>

RILL_BENCH_KERNEL long long w10_loop(std::vector<std::string> const& lines) {
    long long bytes = 0;
    for (std::string const& line : lines) {
        if (line.find(bench::literal) != std::string::npos)
            bytes += static_cast<long long>(line.size());
    }
    return bytes;
}

RILL_BENCH_KERNEL long long w11_loop(std::vector<std::string> const& lines) {
    std::regex const pattern(bench::alternation);
    long long count = 0;
    for (std::string const& line : lines) {
        if (std::regex_search(line, pattern))
            ++count;
    }
    return count;
}
