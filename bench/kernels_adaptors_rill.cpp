// The workloads of the windowing and repeating adaptors written with rill.
#include "workloads.hpp"

#include <rill/container.hpp>
#include <rill/core.hpp>
#include <rill/cycle.hpp>
#include <rill/filter_map.hpp>
#include <rill/slide.hpp>
#include <rill/sum.hpp>
#include <rill/take.hpp>
#include <rill/transform.hpp>
#include <rill/zip_with.hpp>

#include <optional>
#include <vector>

// Each window is added up from its own elements, whereas w21_loop carries one running sum from
// window to window.
RILL_BENCH_KERNEL long long w21_rill(std::vector<int> const& values, int) {
    auto const window_sum = [](auto window) { return window | sum<long long>(); };
    return values | slide(bench::window_size) | transform(window_sum) | sum();
}

RILL_BENCH_KERNEL long long w22_rill(std::vector<int> const& values, int) {
    // An odd x such as 3 becomes nullopt and adds nothing; 4 adds tripled_if_even(4).
    auto const kept = [](int x) {
        return x % 2 == 0 ? std::optional<int>(bench::tripled_if_even(x)) : std::nullopt;
    };
    return values | filter_map(kept) | sum<long long>();
}

RILL_BENCH_KERNEL long long w23_rill(std::vector<int> const& values, int n) {
    // take() bounds the endless repetition, so n must not be negative: the cast would turn -1 into
    // 2^64 - 1.
    return values | cycle() | take(static_cast<std::uint64_t>(n)) | sum<long long>();
}

RILL_BENCH_KERNEL long long w24_rill(std::vector<int> const& a, std::vector<int> const& b) {
    // Widened before multiplying, as 100000 * 100000 does not fit a 32-bit int.
    auto const product = [](int x, int y) { return static_cast<long long>(x) * y; };
    return a | zip_with(product, b) | sum();
}
