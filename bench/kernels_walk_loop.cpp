// The walks of single adaptors and sinks (workloads 30 to 37), written as the loops a careful
// engineer would write by hand.
#include "workloads.hpp"

#include <algorithm> // std::min
#include <vector>

// Each function boils its input down to one number and keeps no state between calls, so the result
// depends on the arguments alone. The vector kernels walk their input front to back, w36_loop runs
// independent binary searches, and w37_loop adds up computed values. The smoke run compares these
// results with the rill kernels, so edge cases such as -1 for an empty vector must match on both
// sides.
RILL_BENCH_KERNEL long long w30_loop(std::vector<int> const& values, int) {
    if (values.empty())
        return -1;
    int smallest = values[0];
    for (std::size_t i = 1; i != values.size(); ++i) {
        if (values[i] < smallest)
            smallest = values[i];
    }
    return smallest;
}

RILL_BENCH_KERNEL long long w31_loop(std::vector<int> const& values, int) {
    long long sum = 0;
    // The test is < because i can jump past the end: with 4 values it goes 0, 3, 6.
    for (std::size_t i = 0; i < values.size(); i += 3)
        sum += values[i];
    return sum;
}

RILL_BENCH_KERNEL long long w32_loop(std::vector<int> const& a, std::vector<int> const& b) {
    long long count = 0;
    for (int const x : a) {
        if (bench::is_odd(x))
            ++count;
    }
    for (int const x : b) {
        if (bench::is_odd(x))
            ++count;
    }
    return count;
}

RILL_BENCH_KERNEL long long w33_loop(std::vector<int> const& values, int) {
    long long sum = 0;
    std::size_t const size = values.size();
    std::size_t i = 0;
    // below_1000 is tested here too, so a value of 1000 or more ends the whole walk even during
    // the skip.
    while (i != size && bench::below_1000(values[i]) && bench::below_500(values[i]))
        ++i;
    // below_500 no longer matters once the skip has ended: 20, 700, 30 sums to 730.
    for (; i != size && bench::below_1000(values[i]); ++i)
        sum += values[i];
    return sum;
}

RILL_BENCH_KERNEL long long w34_loop(std::vector<int> const& values, int) {
    for (int const x : values) {
        if (bench::is_negative(x))
            return x;
    }
    return -1;
}

RILL_BENCH_KERNEL long long w35_loop(std::vector<int> const& values, int) {
    long long sum = 0;
    std::size_t const size = values.size();
    for (std::size_t start = 0; start < size; start += bench::long_group_size) {
        // The last group may be short: 20 values give groups of 16 and 4.
        std::size_t const end = std::min(size, start + bench::long_group_size);
        int largest = values[start];
        for (std::size_t i = start + 1; i != end; ++i) {
            if (largest < values[i])
                largest = values[i];
        }
        sum += largest;
    }
    return sum;
}

RILL_BENCH_KERNEL long long w36_loop(int n) {
    long long found = 0;
    for (int k = 0; k != bench::search_count; ++k) {
        // 3LL keeps the product in long long; for n = 100 and k = 1 the target is 300 / 64 = 4,
        // found at position 2.
        int const wanted = static_cast<int>(3LL * n * k / bench::search_count);
        int low = 0;
        int high = n;
        // Positions below low triple to less than wanted and those from high on do not, so low
        // ends at the first match, or at n.
        while (low < high) {
            int const middle = low + (high - low) / 2;
            if (bench::times_three(middle) < wanted)
                low = middle + 1;
            else
                high = middle;
        }
        found += low;
    }
    return found;
}

RILL_BENCH_KERNEL long long w37_loop(int n) {
    long long total = 0;
    for (int i = 1; i <= n; ++i)
        total += bench::square(i);
    return total;
}
