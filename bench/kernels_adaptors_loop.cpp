// The workloads of the windowing and repeating adaptors written as hand loops.
#include "workloads.hpp"

#include <cstddef>
#include <vector>

// A running window sum: each step adds the element entering the window and drops the one leaving.
RILL_BENCH_KERNEL long long w21_loop(std::vector<int> const& values, int) {
    std::size_t const width = bench::window_size;
    if (values.size() < width)
        return 0;
    long long window = 0;
    for (std::size_t i = 0; i != width; ++i)
        window += values[i];
    long long total = window;
    for (std::size_t i = width; i != values.size(); ++i) {
        window += values[i] - values[i - width];
        total += window;
    }
    return total;
}

RILL_BENCH_KERNEL long long w22_loop(std::vector<int> const& values, int) {
    long long total = 0;
    for (int const x : values) {
        if (x % 2 == 0)
            total += bench::tripled_if_even(x);
    }
    return total;
}

RILL_BENCH_KERNEL long long w23_loop(std::vector<int> const& values, int n) {
    long long total = 0;
    if (values.empty())
        return 0;
    std::size_t at = 0;
    for (int i = 0; i != n; ++i) {
        total += values[at];
        if (++at == values.size())
            at = 0;
    }
    return total;
}

RILL_BENCH_KERNEL long long w24_loop(std::vector<int> const& a, std::vector<int> const& b) {
    long long total = 0;
    std::size_t const count = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i != count; ++i)
        total += static_cast<long long>(a[i]) * b[i];
    return total;
}
