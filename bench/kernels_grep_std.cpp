// The alternation search written with std::views: a filter whose predicate is std::regex_search,
// which is what grep is. std::views has no grep, so the literal search (W10) is left out: a filter
// calling std::string::find would only repeat the hand loop.
#include "workloads.hpp"

#include <algorithm> // std::ranges::for_each
#include <ranges>
#include <regex>
#include <string>
#include <vector>

RILL_BENCH_KERNEL long long w11_std(std::vector<std::string> const& lines) {
    std::regex const pattern(bench::alternation);
    auto const found = [&pattern](std::string const& line) {
        return std::regex_search(line, pattern);
    };
    long long count = 0;
    std::ranges::for_each(lines | std::views::filter(found), [&](std::string const&) { ++count; });
    return count;
}
