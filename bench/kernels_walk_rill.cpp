// The walks of single adaptors and sinks (workloads 30 to 37), written with rill.
#include "workloads.hpp"

#include <rill/chunk.hpp>
#include <rill/concat.hpp>
#include <rill/count.hpp>
#include <rill/find.hpp>
#include <rill/match.hpp>
#include <rill/minimum.hpp>
#include <rill/range.hpp>
#include <rill/stride.hpp>
#include <rill/sum.hpp>
#include <rill/take_while.hpp>
#include <rill/transform.hpp>

#include <algorithm> // std::ranges::lower_bound
#include <numeric>   // std::reduce
#include <vector>

// Most kernels here pipe a vector through adaptors into a sink that returns the number, while
// w35_rill runs a second, inner pipeline for each group. The last two instead hand a computed
// view's iterators to standard algorithms. Each must return what its hand loop returns.
RILL_BENCH_KERNEL long long w30_rill(std::vector<int> const& values, int) {
    auto const smallest = values | minimum();
    return smallest ? *smallest : -1;
}

RILL_BENCH_KERNEL long long w31_rill(std::vector<int> const& values, int) {
    return values | stride(3) | sum<long long>();
}

RILL_BENCH_KERNEL long long w32_rill(std::vector<int> const& a, std::vector<int> const& b) {
    return static_cast<long long>(a | concat(b) | match(bench::is_odd) | count());
}

RILL_BENCH_KERNEL long long w33_rill(std::vector<int> const& values, int) {
    // take_while stands first so that a value of 1000 or more also ends the walk while skip_while
    // is still dropping.
    return values | take_while(bench::below_1000) | skip_while(bench::below_500) | sum<long long>();
}

RILL_BENCH_KERNEL long long w34_rill(std::vector<int> const& values, int) {
    auto const found = values | find(bench::is_negative);
    return found ? *found : -1;
}

RILL_BENCH_KERNEL long long w35_rill(std::vector<int> const& values, int) {
    // Each group's maximum is dereferenced untested, which relies on chunk never yielding an empty
    // group.
    long long sum = 0;
    ::for_each(values | chunk(bench::long_group_size),
               [&](auto const& group) { sum += *(group | maximum()); });
    return sum;
}

RILL_BENCH_KERNEL long long w36_rill(int n) {
    auto const tripled = range(0, n - 1) | transform(bench::times_three);
    long long found = 0;
    for (int k = 0; k != bench::search_count; ++k) {
        int const wanted = static_cast<int>(3LL * n * k / bench::search_count);
        // The view starts at 0, so the distance is the loop's low; for n = 1 and k = 63 the target
        // is 2 and the distance is 1, the end.
        found += std::ranges::lower_bound(tripled, wanted) - tripled.begin();
    }
    return found;
}

RILL_BENCH_KERNEL long long w37_rill(int n) {
    auto const squares = range(1, n) | transform(bench::square);
    // 0LL makes the total a long long, and integer addition lets std::reduce regroup the terms
    // freely.
    return std::reduce(squares.begin(), squares.end(), 0LL);
}
