// The workloads written with range-v3.
#include "workloads.hpp"

#include <range/v3/algorithm/for_each.hpp>
#include <range/v3/algorithm/max.hpp>
#include <range/v3/numeric/accumulate.hpp>
#include <range/v3/range/conversion.hpp>
#include <range/v3/view/chunk.hpp>
#include <range/v3/view/drop.hpp>
#include <range/v3/view/enumerate.hpp>
#include <range/v3/view/filter.hpp>
#include <range/v3/view/iota.hpp>
#include <range/v3/view/join.hpp>
#include <range/v3/view/remove_if.hpp>
#include <range/v3/view/reverse.hpp>
#include <range/v3/view/split.hpp>
#include <range/v3/view/take.hpp>
#include <range/v3/view/take_last.hpp>
#include <range/v3/view/transform.hpp>
#include <range/v3/view/zip.hpp>

#include <string>
#include <vector>

namespace views = ranges::views;

// iota excludes its upper bound, hence n + 1: n = 3 walks 1, 2, 3 and sums 1 + 9 = 10, while n = 0
// gives the empty iota(1, 1). n must stay below the largest int for that addition.
RILL_BENCH_KERNEL long long w1_rv3(int n) {
    long long sum = 0;
    ranges::for_each(views::iota(1, n + 1) | views::filter(bench::is_odd) |
                         views::transform(bench::square),
                     [&](long long x) { sum += x; });
    return sum;
}

// remove_if drops what the predicate accepts, as rill's filter does.
RILL_BENCH_KERNEL long long w2_rv3(int n) {
    long long sum = 0;
    ranges::for_each(views::iota(1, n + 1) | views::remove_if(bench::is_even) |
                         views::transform(bench::square),
                     [&](long long x) { sum += x; });
    return sum;
}

// Everything is pulled lazily from the back of values, so no reversed copy is made. take sits
// after filter and therefore counts even numbers only.
RILL_BENCH_KERNEL long long w3_rv3(std::vector<int> const& values, int n) {
    long long sum = 0;
    ranges::for_each(values | views::reverse | views::filter(bench::is_even) | views::take(n / 10),
                     [&](int x) { sum += x; });
    return sum;
}

// take_last returns the whole range when it holds fewer than last_count numbers, matching the
// clamp in w4_loop.
RILL_BENCH_KERNEL long long w4_rv3(int n) {
    long long sum = 0;
    ranges::for_each(views::iota(1, n + 1) | views::take_last(bench::last_count),
                     [&](int x) { sum += x; });
    return sum;
}

// The integer division rounds down: n = 3 drops only 1 and sums 2 + 3 = 5.
RILL_BENCH_KERNEL long long w5_rv3(int n) {
    long long sum = 0;
    ranges::for_each(views::iota(1, n + 1) | views::drop(n / 2), [&](int x) { sum += x; });
    return sum;
}

RILL_BENCH_KERNEL void w6_rv3(std::string const& text, std::string& out) {
    // split yields views into text, join puts the separator between them, and characters are
    // copied only when ranges::to walks the result: "12,7" becomes "12.7". The joined view does
    // not know its length, so the string cannot be reserved up front as in w6_loop.
    out = text | views::split(',') | views::join('.') | ranges::to<std::string>();
}

RILL_BENCH_KERNEL long long w7_rv3(std::vector<int> const& values, int n) {
    long long sum = 0;
    // take stops at the end of a shorter vector, which is what std::min does in w7_loop.
    ranges::for_each(values | views::transform(bench::times_three) | views::take(n / 2),
                     [&](int x) { sum += x; });
    return sum;
}

RILL_BENCH_KERNEL long long w8_rv3(std::vector<int> const& values, int) {
    long long sum = 0;
    // The view refers to values without copying it, and the range-based for keeps the view alive
    // until the loop ends.
    for (long long const x :
         values | views::filter(bench::is_odd) | views::transform(bench::square))
        sum += x;
    return sum;
}

RILL_BENCH_KERNEL long long w9_rv3(int n) {
    long long sum = 0;
    ranges::for_each(views::iota(1, n + 1) | views::take(n) | views::drop(bench::tail_skip(n)),
                     [&](int x) { sum += x; });
    return sum;
}

RILL_BENCH_KERNEL void w12_rv3(std::vector<int> const& values, std::vector<int>& out) {
    // The filtered view has no known size, so the vector grows as it fills, as in w12_loop. The
    // element type int is deduced from the view.
    out = values | views::filter(bench::is_even) | ranges::to<std::vector>();
}

RILL_BENCH_KERNEL long long w13a_rv3(int n) {
    // The type of the initial value is the type of the running total. A plain 0 would keep it in
    // an int, which is too small from n = 1861 on.
    return ranges::accumulate(views::iota(1, n + 1) | views::transform(bench::square), 0LL);
}

// Passes the addition explicitly instead of relying on the default of accumulate; both must agree,
// for example 0 + 1 + 4 + 9 = 14 at n = 3.
RILL_BENCH_KERNEL long long w13b_rv3(int n) {
    return ranges::accumulate(views::iota(1, n + 1) | views::transform(bench::square), 0LL,
                              bench::plus);
}

RILL_BENCH_KERNEL long long w14a_rv3(std::vector<int> const& values, int) {
    long long sum = 0;
    // The binding copies only the pair of index and reference, so x still names the element inside
    // values.
    for (auto const [i, x] : values | views::enumerate)
        sum += static_cast<long long>(i) * x;
    return sum;
}

RILL_BENCH_KERNEL long long w14b_rv3(std::vector<int> const& values, int) {
    long long sum = 0;
    ranges::for_each(values | views::enumerate,
                     [&](auto const& e) { sum += static_cast<long long>(e.first) * e.second; });
    return sum;
}

// zip ends with the shorter input: {1, 2, 3} and {4, 5} give 4 + 10 = 14.
RILL_BENCH_KERNEL long long w15_rv3(std::vector<int> const& a, std::vector<int> const& b) {
    long long sum = 0;
    ranges::for_each(views::zip(a, b),
                     [&](auto const& p) { sum += static_cast<long long>(p.first) * p.second; });
    return sum;
}

RILL_BENCH_KERNEL long long w16_rv3(std::vector<int> const& values, int) {
    long long sum = 0;
    // The last chunk may be shorter but is never empty, which ranges::max requires. Copying group
    // copies a view, not the elements.
    for (auto const group : values | views::chunk(bench::group_size))
        sum += ranges::max(group);
    return sum;
}
