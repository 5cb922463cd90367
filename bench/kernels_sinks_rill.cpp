// The sorting and counting sinks' workloads written with rill: workloads 25 and 26.
#include "workloads.hpp"

#include <rill/count_by.hpp>
#include <rill/top.hpp>

#include <vector>

RILL_BENCH_KERNEL long long w25_rill(std::vector<int> const& keys, int) {
    return bench::counts_checksum(keys | count_by());
}

RILL_BENCH_KERNEL long long w26_rill(std::vector<int> const& values, int) {
    return bench::ranked_checksum(values | top(bench::top_count));
}
