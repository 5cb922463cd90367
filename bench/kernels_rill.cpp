// The workloads written with rill, including only the headers they use.
#include "workloads.hpp"

#include <rill/chunk.hpp>
#include <rill/enumerate.hpp>
#include <rill/filter.hpp>
#include <rill/fold.hpp>
#include <rill/join.hpp>
#include <rill/match.hpp>
#include <rill/minimum.hpp>
#include <rill/range.hpp>
#include <rill/reverse.hpp>
#include <rill/skip.hpp>
#include <rill/split.hpp>
#include <rill/sum.hpp>
#include <rill/take.hpp>
#include <rill/to.hpp>
#include <rill/transform.hpp>
#include <rill/zip.hpp>

#include <string>
#include <vector>

// Builds each workload as a chain of stages joined by | and drains it through ::for_each, a
// range-based for, a callable at the end of the chain, or a closing stage such as sum, fold or to.
// Where a callback is used, it adds into a local total captured by reference, so no state outlives
// a call. The results have to equal those of the hand loops, which is why range(1, n) must include
// n itself.
RILL_BENCH_KERNEL long long w1_rill(int n) {
    long long sum = 0;
    ::for_each(range(1, n) | match(bench::is_odd) | transform(bench::square),
               [&](long long x) { sum += x; });
    return sum;
}

// filter removes what the predicate accepts: filter(is_even) keeps the odd numbers.
RILL_BENCH_KERNEL long long w2_rill(int n) {
    long long sum = 0;
    ::for_each(range(1, n) | filter(bench::is_even) | transform(bench::square),
               [&](long long x) { sum += x; });
    return sum;
}

// The order of stages matters: take comes after match, so it counts even numbers from the back.
// Placed before match, it would spend its quota on odd ones too.
RILL_BENCH_KERNEL long long w3_rill(std::vector<int> const& values, int n) {
    long long sum = 0;
    ::for_each(values | reverse | match(bench::is_even) | take(n / 10), [&](int x) { sum += x; });
    return sum;
}

// When n is below last_count this must yield the whole range, to agree with the clamped start in
// w4_loop.
RILL_BENCH_KERNEL long long w4_rill(int n) {
    long long sum = 0;
    ::for_each(range(1, n) | last(bench::last_count), [&](int x) { sum += x; });
    return sum;
}

// For n = 10 the skip drops 1 to 5 and leaves 6 + 7 + 8 + 9 + 10 = 40.
RILL_BENCH_KERNEL long long w5_rill(int n) {
    long long sum = 0;
    ::for_each(range(1, n) | skip(n / 2), [&](int x) { sum += x; });
    return sum;
}

RILL_BENCH_KERNEL void w6_rill(std::string const& text, std::string& out) {
    out = text | split(",") | join(".");
}

// Summed through the callable sink rather than for_each.
RILL_BENCH_KERNEL long long w7_rill(std::vector<int> const& values, int n) {
    long long sum = 0;
    // transform yields one result per value, so take(n / 2) still covers the first n / 2 elements
    // of values.
    values | transform(bench::times_three) | take(n / 2) | [&](auto x) { sum += x; };
    return sum;
}

// A range-based for walks through the iterators, not through for_each.
RILL_BENCH_KERNEL long long w8_rill(std::vector<int> const& values, int) {
    long long sum = 0;
    for (long long const x : values | match(bench::is_odd) | transform(bench::square))
        sum += x;
    return sum;
}

// take(n) lets all n numbers through, so skip alone decides the result and w9_loop needs no
// counterpart for take.
RILL_BENCH_KERNEL long long w9_rill(int n) {
    long long sum = 0;
    ::for_each(range(1, n) | take(n) | skip(bench::tail_skip(n)), [&](int x) { sum += x; });
    return sum;
}

RILL_BENCH_KERNEL void w12_rill(std::vector<int> const& values, std::vector<int>& out) {
    // to names only the vector template; the element type comes from the pipeline and has to suit
    // the vector<int> in out.
    out = values | match(bench::is_even) | to<std::vector>();
}

// The total is asked for as long long because the sum of squares passes the int range at n = 1861.
RILL_BENCH_KERNEL long long w13a_rill(int n) {
    return range(1, n) | transform(bench::square) | sum<long long>();
}

RILL_BENCH_KERNEL long long w13b_rill(int n) {
    // 0LL is both the starting value and the reason the total is not started as an int.
    return range(1, n) | transform(bench::square) | fold(0LL, bench::plus);
}

// A range-based for with structured bindings, through the iterators.
RILL_BENCH_KERNEL long long w14a_rill(std::vector<int> const& values, int) {
    long long sum = 0;
    for (auto const [i, x] : values | enumerate())
        sum += static_cast<long long>(i) * x;
    return sum;
}

RILL_BENCH_KERNEL long long w14b_rill(std::vector<int> const& values, int) {
    long long sum = 0;
    ::for_each(values | enumerate(),
               [&](auto const& e) { sum += static_cast<long long>(e.index) * e.value; });
    return sum;
}

// first comes from a and second from b; the cast widens the product before it is added.
RILL_BENCH_KERNEL long long w15_rill(std::vector<int> const& a, std::vector<int> const& b) {
    long long sum = 0;
    ::for_each(a | zip(b),
               [&](auto const& p) { sum += static_cast<long long>(p.first) * p.second; });
    return sum;
}

RILL_BENCH_KERNEL long long w16_rill(std::vector<int> const& values, int) {
    long long sum = 0;
    ::for_each(values | chunk(bench::group_size),
               [&](auto const& group) { sum += *(group | maximum()); });
    return sum;
}
