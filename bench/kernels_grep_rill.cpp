// The line-searching workloads written with rill: grep compiles its pattern when the kernel
// builds the pipeline, as the other implementations build their std::regex.
#include "workloads.hpp"

#include <rill/grep.hpp>

#include <string>
#include <vector>

RILL_BENCH_KERNEL long long w10_rill(std::vector<std::string> const& lines) {
    long long bytes = 0;
    ::for_each(lines | grep(bench::literal),
               [&](std::string const& line) { bytes += static_cast<long long>(line.size()); });
    return bytes;
}

RILL_BENCH_KERNEL long long w11_rill(std::vector<std::string> const& lines) {
    long long count = 0;
    ::for_each(lines | grep(bench::alternation), [&](std::string const&) { ++count; });
    return count;
}
