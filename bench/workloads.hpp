// The benchmark workloads: their shared pieces, and the kernels that compute each one in four
// ways (a hand-written loop, rill, std::views and range-v3).
//
// Every kernel is a non-inlined function with C linkage, so that its name is stable and a
// profiler can count exactly its instructions (callgrind --toggle-collect=w3_rill). Inputs are
// built outside the kernels; a kernel only walks them and returns what it computed.
#ifndef RILL_BENCH_WORKLOADS_HPP
#define RILL_BENCH_WORKLOADS_HPP

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

/// Declares or defines a kernel: C linkage for a stable symbol, never inlined into its caller.
#define RILL_BENCH_KERNEL extern "C" __attribute__((noinline))

namespace bench {

/// The element functions every implementation uses, so that only the plumbing differs.
inline constexpr auto is_odd = [](int x) { return x % 2 != 0; };
inline constexpr auto is_even = [](int x) { return x % 2 == 0; };
inline constexpr auto square = [](int x) { return static_cast<long long>(x) * x; };
inline constexpr auto times_three = [](int x) { return 3 * x; };
inline constexpr auto plus = [](long long total, long long x) { return total + x; };

/// How many elements workload 4 keeps from the end.
inline constexpr int last_count = 1000;

/// How many elements workload 9 keeps from the end of its take.
inline constexpr int tail_count = 10;

/// What workload 9 skips so that tail_count elements are left (all of them when n is smaller).
inline int tail_skip(int n) {
    return n > tail_count ? n - tail_count : 0;
}

/// The literal that workload 10 searches for, and the alternation that workload 11 searches for.
inline constexpr char literal[] = "Software";
inline constexpr char alternation[] = "[0-9]{2}-[0-9]{2}|colou?r";

/// The size of workload 16's groups, and of workload 35's.
inline constexpr int group_size = 8;
inline constexpr int long_group_size = 16;

/// The window of workload 21's moving sum.
inline constexpr int window_size = 24;

/// How many values workload 23 cycles through (all of them when n is smaller).
inline constexpr int cycle_length = 1000;

/// What workload 22 keeps of x: 3x for an even x, nothing for an odd one.
inline constexpr auto tripled_if_even = [](int x) { return 3 * x; };

/// What workload 34 searches for: an element that is not there (every value is in [0, 1000)), so
/// the search walks the whole vector.
inline constexpr auto is_negative = [](int x) { return x < 0; };

/// The tests of workload 33: the first always holds, the second only for the first few values.
inline constexpr auto below_1000 = [](int x) { return x < 1000; };
inline constexpr auto below_500 = [](int x) { return x < 500; };

/// The largest workload number, numbered from 1 (13 and 14 are each written two ways, a and b);
/// 21 to 24 are those of the windowing and repeating adaptors, 25 and 26 those of the sorting
/// and counting sinks, 30 to 35 the walks of single adaptors and sinks, 36 and 37 the standard
/// algorithms over rill's random-access iterators, and numbers without a workload have no kernel.
inline constexpr int workload_count = 37;

/// How many binary searches workload 36 makes, at targets spread evenly over the values.
inline constexpr int search_count = 64;

// --- the sorting and counting sinks (workloads 25 and 26) ---------------------------------------

/// The keys of workload 25 lie in [0, key_range).
inline constexpr int key_range = 16;

/// How many elements workload 26 keeps.
inline constexpr int top_count = 5;

/// Workload 25's checksum: each key weighted by how often it occurs.
template <class Map>
long long counts_checksum(Map const& counts) {
    long long sum = 0;
    for (auto const& entry : counts)
        sum += (entry.first + 1) * static_cast<long long>(entry.second);
    return sum * 64 + static_cast<long long>(counts.size());
}

/// Workload 26's checksum: each value weighted by its rank, so that the order counts.
inline long long ranked_checksum(std::vector<int> const& best) {
    long long sum = 0;
    long long weight = 1;
    for (int const x : best) {
        sum += weight * x;
        weight *= 1000;
    }
    return sum;
}

/// The inputs of one workload at size n; only the members that workload reads are filled.
struct inputs {
    int n = 0;
    std::vector<int> values; // workloads 3, 7, 8, 12, 14, 15, 16, 21, 22, 24, 30-35: n
                             // values in [0, 1000), 26 too; workload 23: min(n, cycle_length);
                             // workload 25: n keys in [0, key_range)
    std::vector<int> others; // workloads 15, 24, 32: n more values in [0, 1000)
    std::string text;               // workload 6: decimal numbers and commas, about n bytes
    std::vector<std::string> lines; // workloads 10 and 11: n / 40 lines of 32 to 48 bytes
};

/// Builds the inputs of workload w (1 to workload_count) at size n, the same for every
/// implementation.
inputs make_inputs(int workload, int n);

/// Size plus an FNV-1a hash: the checksum of workload 6's resulting string.
std::uint64_t string_checksum(std::string const& s);

/// The size (in the high bits) plus the sum: the checksum of workload 12's resulting vector.
std::uint64_t vector_checksum(std::vector<int> const& v);

/// One kernel as the drivers see it: its symbol, its workload (and the way it is written, as "13a",
/// where a workload has two), its implementation, a runner that calls it on prepared inputs and
/// returns its checksum, and one that only calls it (for timing, where hashing workload 6's string
/// would blur the comparison) and returns something cheap.
struct kernel {
    char const* name;
    int workload;
    char const* label;
    char const* implementation;
    std::uint64_t (*run)(inputs const&);
    std::uint64_t (*time)(inputs const&);
};

/// Every kernel built into this binary, by workload, the hand loop first in each workload.
std::vector<kernel> const& kernels();

} // namespace bench

// One declaration per kernel: w<workload>_<implementation>. All implementations of a workload
// share a signature; workloads 6 and 12 write their result to out; workload 15 walks two vectors.
// Workloads 10 and 11 search lines of text: they live in translation units of their own
// (kernels_grep_<implementation>.cpp), so that <regex> does not weigh on the compile cost of the
// others.
#define RILL_BENCH_DECLARE_KERNELS(impl)                                                           \
    RILL_BENCH_KERNEL long long w1_##impl(int n);                                                  \
    RILL_BENCH_KERNEL long long w2_##impl(int n);                                                  \
    RILL_BENCH_KERNEL long long w3_##impl(std::vector<int> const& values, int n);                  \
    RILL_BENCH_KERNEL long long w4_##impl(int n);                                                  \
    RILL_BENCH_KERNEL long long w5_##impl(int n);                                                  \
    RILL_BENCH_KERNEL void w6_##impl(std::string const& text, std::string& out);                   \
    RILL_BENCH_KERNEL long long w7_##impl(std::vector<int> const& values, int n);                  \
    RILL_BENCH_KERNEL long long w8_##impl(std::vector<int> const& values, int n);                  \
    RILL_BENCH_KERNEL long long w9_##impl(int n);                                                  \
    RILL_BENCH_KERNEL long long w10_##impl(std::vector<std::string> const& lines);                 \
    RILL_BENCH_KERNEL long long w11_##impl(std::vector<std::string> const& lines);                 \
    RILL_BENCH_KERNEL void w12_##impl(std::vector<int> const& values, std::vector<int>& out);      \
    RILL_BENCH_KERNEL long long w13a_##impl(int n);                                                \
    RILL_BENCH_KERNEL long long w13b_##impl(int n);                                                \
    RILL_BENCH_KERNEL long long w14a_##impl(std::vector<int> const& values, int n);                \
    RILL_BENCH_KERNEL long long w14b_##impl(std::vector<int> const& values, int n);                \
    RILL_BENCH_KERNEL long long w15_##impl(std::vector<int> const& a, std::vector<int> const& b);  \
    RILL_BENCH_KERNEL long long w16_##impl(std::vector<int> const& values, int n);

// The sorting and counting sinks, which only the hand loop and rill have: no peer offers a
// count per key or a "top n" stage (std::ranges and range-v3 have partial_sort_copy itself).
#define RILL_BENCH_DECLARE_SINK_KERNELS(impl)                                                      \
    RILL_BENCH_KERNEL long long w25_##impl(std::vector<int> const& keys, int n);                   \
    RILL_BENCH_KERNEL long long w26_##impl(std::vector<int> const& values, int n);

RILL_BENCH_DECLARE_SINK_KERNELS(loop)
RILL_BENCH_DECLARE_SINK_KERNELS(rill)

RILL_BENCH_DECLARE_KERNELS(loop)
RILL_BENCH_DECLARE_KERNELS(rill)
RILL_BENCH_DECLARE_KERNELS(std)
RILL_BENCH_DECLARE_KERNELS(rv3)

// The workloads of the windowing and repeating adaptors, in translation units of their own
// (bench/kernels_adaptors_<implementation>.cpp): 21 a moving sum over windows of window_size,
// 22 filter_map, 23 the first n elements of a cycle, 24 zip_with. Neither C++20 nor GCC 12's
// std::views has slide, cycle or zip_transform, so these have no std::views column.
#define RILL_BENCH_DECLARE_ADAPTOR_KERNELS(impl)                                                   \
    RILL_BENCH_KERNEL long long w21_##impl(std::vector<int> const& values, int n);                 \
    RILL_BENCH_KERNEL long long w22_##impl(std::vector<int> const& values, int n);                 \
    RILL_BENCH_KERNEL long long w23_##impl(std::vector<int> const& values, int n);                 \
    RILL_BENCH_KERNEL long long w24_##impl(std::vector<int> const& a, std::vector<int> const& b);

RILL_BENCH_DECLARE_ADAPTOR_KERNELS(loop)
RILL_BENCH_DECLARE_ADAPTOR_KERNELS(rill)
RILL_BENCH_DECLARE_ADAPTOR_KERNELS(rv3)

// The walks of single adaptors and sinks over vectors, which only the hand loop and rill have
// (bench/kernels_walk_<implementation>.cpp, apart from the compile-cost translation units):
// 30 minimum, 31 stride(3) | sum, 32 concat | match | count, 33 take_while | skip_while | sum,
// 34 find of an absent element, 35 chunk(16) and each group's maximum; over the iterators,
// 36 binary searches over range(0, n - 1) | transform(3x), 37 std::reduce of the squares of 1 to n.
#define RILL_BENCH_DECLARE_WALK_KERNELS(impl)                                                      \
    RILL_BENCH_KERNEL long long w30_##impl(std::vector<int> const& values, int n);                 \
    RILL_BENCH_KERNEL long long w31_##impl(std::vector<int> const& values, int n);                 \
    RILL_BENCH_KERNEL long long w32_##impl(std::vector<int> const& a, std::vector<int> const& b);  \
    RILL_BENCH_KERNEL long long w33_##impl(std::vector<int> const& values, int n);                 \
    RILL_BENCH_KERNEL long long w34_##impl(std::vector<int> const& values, int n);                 \
    RILL_BENCH_KERNEL long long w35_##impl(std::vector<int> const& values, int n);                 \
    RILL_BENCH_KERNEL long long w36_##impl(int n);                                                 \
    RILL_BENCH_KERNEL long long w37_##impl(int n);

RILL_BENCH_DECLARE_WALK_KERNELS(loop)
RILL_BENCH_DECLARE_WALK_KERNELS(rill)

#endif // RILL_BENCH_WORKLOADS_HPP
