// The workloads written with C++20's std::views.
#include "workloads.hpp"

#include <algorithm> // std::ranges::for_each
#include <numeric>   // std::accumulate
#include <ranges>
#include <string>
#include <utility>
#include <vector>

namespace views = std::views;

// Filtering before squaring means square runs once for each odd number. With the stages swapped,
// filter would evaluate it once to test and again when the element is read.
RILL_BENCH_KERNEL long long w1_std(int n) {
    long long sum = 0;
    std::ranges::for_each(views::iota(1, n + 1) | views::filter(bench::is_odd) |
                              views::transform(bench::square),
                          [&](long long x) { sum += x; });
    return sum;
}

// std::views keeps what a predicate accepts, so removing the even numbers negates is_even.
RILL_BENCH_KERNEL long long w2_std(int n) {
    auto const is_not_even = [](int x) { return !bench::is_even(x); };
    long long sum = 0;
    std::ranges::for_each(views::iota(1, n + 1) | views::filter(is_not_even) |
                              views::transform(bench::square),
                          [&](long long x) { sum += x; });
    return sum;
}

RILL_BENCH_KERNEL long long w3_std(std::vector<int> const& values, int n) {
    long long sum = 0;
    // take counts down only after advancing the filter, so once the last wanted number is summed
    // the filter still searches for the next even one. w3_loop stops without that search.
    std::ranges::for_each(values | views::reverse | views::filter(bench::is_even) |
                              views::take(n / 10),
                          [&](int x) { sum += x; });
    return sum;
}

// C++20 has no take_last: reverse, take, reverse again (all O(k) over a random-access iota).
RILL_BENCH_KERNEL long long w4_std(int n) {
    long long sum = 0;
    // Reversed, the range begins at n, so take keeps n down to n - last_count + 1, or down to 1 if
    // there are fewer. The second reverse restores ascending order.
    std::ranges::for_each(views::iota(1, n + 1) | views::reverse | views::take(bench::last_count) |
                              views::reverse,
                          [&](int x) { sum += x; });
    return sum;
}

RILL_BENCH_KERNEL long long w5_std(int n) {
    long long sum = 0;
    // iota is random access, so drop jumps past the first half in one step instead of walking it.
    std::ranges::for_each(views::iota(1, n + 1) | views::drop(n / 2), [&](int x) { sum += x; });
    return sum;
}

// C++20 has views::split but no joining view with a separator: the pieces are joined here.
RILL_BENCH_KERNEL void w6_std(std::string const& text, std::string& out) {
    std::string result;
    // A flag is needed because testing result.empty() would lose the separator after an empty
    // first piece: ",7" has to become ".7".
    bool first = true;
    for (auto const piece : text | views::split(',')) {
        if (!first)
            result += '.';
        first = false;
        // Each piece is a subrange of text with matching begin and end types, so its characters
        // are appended straight from text.
        result.append(piece.begin(), piece.end());
    }
    out = std::move(result);
}

RILL_BENCH_KERNEL long long w7_std(std::vector<int> const& values, int n) {
    long long sum = 0;
    std::ranges::for_each(values | views::transform(bench::times_three) | views::take(n / 2),
                          [&](int x) { sum += x; });
    return sum;
}

RILL_BENCH_KERNEL long long w8_std(std::vector<int> const& values, int) {
    long long sum = 0;
    // The view is left as a non-const temporary because filter has no const begin(); a const
    // variable holding it could not be iterated.
    for (long long const x :
         values | views::filter(bench::is_odd) | views::transform(bench::square))
        sum += x;
    return sum;
}

RILL_BENCH_KERNEL long long w9_std(int n) {
    long long sum = 0;
    // take(n) passes the full range, so only drop shortens it.
    std::ranges::for_each(views::iota(1, n + 1) | views::take(n) | views::drop(bench::tail_skip(n)),
                          [&](int x) { sum += x; });
    return sum;
}

// GCC 12 has no std::ranges::fold_left: std::accumulate walks the view's (common) iterators.
RILL_BENCH_KERNEL long long w13a_std(int n) {
    // Both bounds are int, which gives the view one type for begin and end, as std::accumulate
    // requires. A long long bound would stop this from compiling. const works here because no
    // filter is in the chain.
    auto const squares = views::iota(1, n + 1) | views::transform(bench::square);
    return std::accumulate(squares.begin(), squares.end(), 0LL);
}

RILL_BENCH_KERNEL long long w13b_std(int n) {
    auto const squares = views::iota(1, n + 1) | views::transform(bench::square);
    // 0LL makes the accumulator long long; the result of bench::plus is converted to that type at
    // each step.
    return std::accumulate(squares.begin(), squares.end(), 0LL, bench::plus);
}
