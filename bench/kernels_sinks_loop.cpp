// The sorting and counting sinks' workloads as hand-written loops: the baselines of workloads 25
// and 26.
#include "workloads.hpp"

#include <algorithm> // std::partial_sort_copy
#include <cstdint>
#include <functional> // std::greater
#include <map>
#include <vector>

RILL_BENCH_KERNEL long long w25_loop(std::vector<int> const& keys, int) {
    std::map<int, std::uint64_t> counts;
    for (int const key : keys)
        ++counts[key];
    return bench::counts_checksum(counts);
}

RILL_BENCH_KERNEL long long w26_loop(std::vector<int> const& values, int) {
    std::vector<int> best(bench::top_count);
    auto const end = std::partial_sort_copy(values.begin(), values.end(), best.begin(), best.end(),
                                            std::greater<>());
    best.erase(end, best.end());
    return bench::ranked_checksum(best);
}
