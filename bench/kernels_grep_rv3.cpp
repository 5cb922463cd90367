// The alternation search written with range-v3: a filter whose predicate is std::regex_search,
// which is what grep is. range-v3 has no grep, so the literal search (W10) is left out: a filter
// calling std::string::find would only repeat the hand loop.
#include "workloads.hpp"

#include <range/v3/algorithm/for_each.hpp>
#include <range/v3/view/filter.hpp>

#include <regex>
#include <string>
#include <vector>

RILL_BENCH_KERNEL long long w11_rv3(std::vector<std::string> const& lines) {
    std::regex const pattern(bench::alternation);
    auto const found = [&pattern](std::string const& line) {
        return std::regex_search(line, pattern);
    };
    long long count = 0;
    ranges::for_each(lines | ranges::views::filter(found), [&](std::string const&) { ++count; });
    return count;
}
