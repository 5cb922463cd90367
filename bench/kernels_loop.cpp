// The workloads written as the loops a careful engineer would write by hand: the baseline that
// every other implementation is measured against.
#include "workloads.hpp"

#include <algorithm> // std::min
#include <string>
#include <utility>
#include <vector>

// Walks the integers from 1 to n, or a prepared input, with plain loops and gives back a long long
// sum, or a string or vector stored through out. The functions share no state; suite.cpp wraps
// each in a runner that turns its result into a checksum. Loop entries come first in that table
// and the stable sort keeps them first within a workload, so the first one's checksum is the
// reference. Changing what it computes makes the other kernels of that workload count as
// mismatches.
RILL_BENCH_KERNEL long long w1_loop(int n) {
    long long sum = 0;
    for (int i = 1; i <= n; ++i) {
        // The cast in the next line comes before the multiplication because i * i no longer fits
        // an int from i = 46341 on.
        if (i % 2 != 0)
            sum += static_cast<long long>(i) * i;
    }
    return sum;
}

// Workload 2 computes what workload 1 does; only the library side spells it differently.
RILL_BENCH_KERNEL long long w2_loop(int n) {
    long long sum = 0;
    for (int i = 1; i <= n; ++i) {
        if (i % 2 != 0)
            sum += static_cast<long long>(i) * i;
    }
    return sum;
}

// Sums the last n / 10 even values, walking from the back. Below n = 10 the quota is 0 and no
// element is read.
RILL_BENCH_KERNEL long long w3_loop(std::vector<int> const& values, int n) {
    long long sum = 0;
    int const wanted = n / 10;
    int found = 0;
    // i stays one past the element it reads, so the unsigned counter can stop at 0 without
    // wrapping and an empty vector ends the loop at once.
    for (std::size_t i = values.size(); i != 0 && found < wanted; --i) {
        int const x = values[i - 1];
        if (x % 2 == 0) {
            sum += x;
            ++found;
        }
    }
    return sum;
}

RILL_BENCH_KERNEL long long w4_loop(int n) {
    long long sum = 0;
    // The clamp to 1 covers ranges shorter than last_count. If that is 1000, n = 4321 starts at
    // 3322, while n = 999 would start at 0 and is raised to 1.
    int const start = n - bench::last_count + 1 > 1 ? n - bench::last_count + 1 : 1;
    for (int i = start; i <= n; ++i)
        sum += i;
    return sum;
}

RILL_BENCH_KERNEL long long w5_loop(int n) {
    long long sum = 0;
    // n / 2 rounds down, so n = 5 leaves out 1 and 2 and sums 3 + 4 + 5 = 12.
    for (int i = n / 2 + 1; i <= n; ++i)
        sum += i;
    return sum;
}

RILL_BENCH_KERNEL void w6_loop(std::string const& text, std::string& out) {
    std::string result;
    // One separator character replaces another, so the result is exactly as long as text and never
    // outgrows this reservation.
    result.reserve(text.size());
    std::size_t start = 0;
    for (;;) {
        // After a trailing comma start equals text.size(). The search then finds nothing and the
        // append below adds an empty piece, which is valid at that position.
        std::size_t const end = text.find_first_of(',', start);
        if (end == std::string::npos) {
            result.append(text, start, std::string::npos);
            break;
        }
        result.append(text, start, end - start);
        result += '.';
        start = end + 1;
    }
    out = std::move(result);
}

RILL_BENCH_KERNEL long long w7_loop(std::vector<int> const& values, int n) {
    long long sum = 0;
    // The minimum keeps the index in bounds when values holds fewer than n / 2 elements.
    std::size_t const count = std::min(values.size(), static_cast<std::size_t>(n / 2));
    for (std::size_t i = 0; i != count; ++i)
        sum += 3 * values[i];
    return sum;
}

RILL_BENCH_KERNEL long long w8_loop(std::vector<int> const& values, int) {
    long long sum = 0;
    for (int const x : values) {
        // Comparing with 0 rather than 1 also accepts negative odd numbers, since -3 % 2 is -1.
        if (x % 2 != 0)
            sum += static_cast<long long>(x) * x;
    }
    return sum;
}

RILL_BENCH_KERNEL long long w9_loop(int n) {
    long long sum = 0;
    for (int i = bench::tail_skip(n) + 1; i <= n; ++i)
        sum += i;
    return sum;
}

// The count is not known before the walk, so the loop does not reserve (nor can rill's to).
RILL_BENCH_KERNEL void w12_loop(std::vector<int> const& values, std::vector<int>& out) {
    std::vector<int> result;
    for (int const x : values) {
        if (bench::is_even(x))
            result.push_back(x);
    }
    out = std::move(result);
}

RILL_BENCH_KERNEL long long w13a_loop(int n) {
    long long sum = 0;
    for (int i = 1; i <= n; ++i)
        sum += static_cast<long long>(i) * i;
    return sum;
}

// Workload 13 written the second way computes the same; only the library side differs.
RILL_BENCH_KERNEL long long w13b_loop(int n) {
    long long sum = 0;
    for (int i = 1; i <= n; ++i)
        sum += static_cast<long long>(i) * i;
    return sum;
}

// Weights each value by its zero-based position: {5, 7, 2} gives 0 + 7 + 4 = 11.
RILL_BENCH_KERNEL long long w14a_loop(std::vector<int> const& values, int) {
    long long sum = 0;
    for (std::size_t i = 0; i != values.size(); ++i)
        sum += static_cast<long long>(i) * values[i];
    return sum;
}

// Workload 14 written the second way computes the same; only the library side differs.
RILL_BENCH_KERNEL long long w14b_loop(std::vector<int> const& values, int) {
    long long sum = 0;
    for (std::size_t i = 0; i != values.size(); ++i)
        sum += static_cast<long long>(i) * values[i];
    return sum;
}

RILL_BENCH_KERNEL long long w15_loop(std::vector<int> const& a, std::vector<int> const& b) {
    long long sum = 0;
    std::size_t const count = std::min(a.size(), b.size());
    for (std::size_t i = 0; i != count; ++i)
        sum += static_cast<long long>(a[i]) * b[i];
    return sum;
}

RILL_BENCH_KERNEL long long w16_loop(std::vector<int> const& values, int) {
    long long sum = 0;
    std::size_t const size = values.size();
    // Needs a group_size of at least 1, or start would not advance. With groups of 4, ten values
    // start groups at 0, 4 and 8, and the last holds two.
    for (std::size_t start = 0; start < size; start += bench::group_size) {
        std::size_t const end = std::min(size, start + bench::group_size);
        // start < size guarantees a first element to seed from, so groups of negative values also
        // get their true maximum.
        int largest = values[start];
        for (std::size_t i = start + 1; i != end; ++i) {
            if (largest < values[i])
                largest = values[i];
        }
        sum += largest;
    }
    return sum;
}
