// The workloads of the windowing and repeating adaptors written with range-v3.
#include "workloads.hpp"

#include <range/v3/numeric/accumulate.hpp>
#include <range/v3/view/cycle.hpp>
#include <range/v3/view/filter.hpp>
#include <range/v3/view/sliding.hpp>
#include <range/v3/view/take.hpp>
#include <range/v3/view/transform.hpp>
#include <range/v3/view/zip_with.hpp>

#include <optional>
#include <vector>

namespace views = ranges::views;

RILL_BENCH_KERNEL long long w21_rv3(std::vector<int> const& values, int) {
    // The type of the initial 0LL is the type accumulate adds in, so int elements are summed as
    // long long.
    auto const window_sum = [](auto window) { return ranges::accumulate(window, 0LL); };
    return ranges::accumulate(values | views::sliding(bench::window_size) |
                                  views::transform(window_sum),
                              0LL);
}

// range-v3 has no filter_map: its idiom maps to optionals, keeps the engaged ones and unwraps.
RILL_BENCH_KERNEL long long w22_rv3(std::vector<int> const& values, int) {
    auto const kept = [](int x) {
        return x % 2 == 0 ? std::optional<int>(bench::tripled_if_even(x)) : std::nullopt;
    };
    // The filter has to stand before the unwrapping, since *o on an empty optional is undefined.
    // The views are lazy and cache nothing, so kept runs twice for an even x: once for
    // has_value(), once for *o.
    return ranges::accumulate(values | views::transform(kept) |
                                  views::filter([](auto const& o) { return o.has_value(); }) |
                                  views::transform([](auto const& o) { return *o; }),
                              0LL);
}

RILL_BENCH_KERNEL long long w23_rv3(std::vector<int> const& values, int n) {
    // views::cycle requires a non-empty range, so the empty input is answered here.
    if (values.empty())
        return 0;
    // For values 1, 2, 3 and n = 5 this adds 1 + 2 + 3 + 1 + 2 = 9.
    return ranges::accumulate(values | views::cycle | views::take(n), 0LL);
}

RILL_BENCH_KERNEL long long w24_rv3(std::vector<int> const& a, std::vector<int> const& b) {
    auto const product = [](int x, int y) { return static_cast<long long>(x) * y; };
    // zip_with ends with the shorter input, matching the smaller size w24_loop picks.
    return ranges::accumulate(views::zip_with(product, a, b), 0LL);
}
