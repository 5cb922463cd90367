// The inputs, the checksums and the table of kernels shared by the benchmark binary and the
// kernel driver.
#include "workloads.hpp"

#include <algorithm> // std::stable_sort
#include <cstdint>
#include <string>
#include <vector>

namespace bench {

namespace {

/// A fixed pseudo-random sequence (a 64-bit LCG), so every run sees the same inputs.
class sequence {
public:
    sequence() = default;
    /// A sequence of its own, starting from another state.
    explicit sequence(std::uint64_t state) : state_(state) {}

    std::uint32_t next() {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::uint32_t>(state_ >> 33);
    }

private:
    std::uint64_t state_ = 0x2545F4914F6CDD1DULL;
};

std::vector<int> make_values(int n, sequence random = sequence()) {
    std::vector<int> values(static_cast<std::size_t>(n > 0 ? n : 0));
    for (int& x : values)
        x = static_cast<int>(random.next() % 1000);
    return values;
}

// Numbers of one to seven digits separated by single commas, with no empty piece anywhere, so
// every way of splitting agrees; at least one number even when n is tiny.
std::string make_text(int n) {
    sequence random;
    std::string text;
    text.reserve(static_cast<std::size_t>(n > 0 ? n : 0) + 16);
    do {
        if (!text.empty())
            text += ',';
        std::uint32_t const digits = 1 + random.next() % 7;
        std::uint32_t limit = 1;
        for (std::uint32_t i = 0; i != digits; ++i)
            limit *= 10;
        text += std::to_string(random.next() % limit);
    } while (text.size() < static_cast<std::size_t>(n));
    return text;
}

// Writes what at a random place of line, overwriting what was there.
void plant(std::string& line, std::string const& what, sequence& random) {
    std::size_t const at = random.next() % (line.size() - what.size() + 1);
    line.replace(at, what.size(), what);
}

// About n bytes of lines, 32 to 48 bytes each (40 on average): lower-case letters, spaces and
// lone digits, with one planted piece in a few of them: the literal of workload 10 in 3 lines of
// 100, and for workload 11 "NN-NN" in 2, "color" in 1 and "colour" in 1. At least one line.
std::vector<std::string> make_lines(int n) {
    static constexpr char alphabet[] = "abcdefghijklmnopqrstuvwxyz     0123";
    sequence random;
    std::vector<std::string> lines(static_cast<std::size_t>(n / 40 > 1 ? n / 40 : 1));
    for (std::string& line : lines) {
        line.resize(32 + random.next() % 17);
        for (char& c : line)
            c = alphabet[random.next() % (sizeof alphabet - 1)];
        std::uint32_t const kind = random.next() % 100;
        if (kind < 3) {
            plant(line, literal, random);
        } else if (kind < 5) {
            std::string digits = "00-00";
            for (std::size_t const i : {0u, 1u, 3u, 4u})
                digits[i] = static_cast<char>('0' + random.next() % 10);
            plant(line, digits, random);
        } else if (kind < 6) {
            plant(line, "color", random);
        } else if (kind < 7) {
            plant(line, "colour", random);
        }
    }
    return lines;
}

} // namespace

inputs make_inputs(int workload, int n) {
    inputs in;
    in.n = n;
    if (workload == 3 || workload == 7 || workload == 8 || workload == 12 ||
        (workload >= 14 && workload <= 16) || (workload >= 30 && workload <= 35))
        in.values = make_values(n);
    if (workload == 15 || workload == 32)
        in.others = make_values(n, sequence(0x9E3779B97F4A7C15ULL));
    // The windowing and repeating adaptors.
    if (workload == 21 || workload == 22 || workload == 24)
        in.values = make_values(n);
    if (workload == 23)
        in.values = make_values(n < cycle_length ? n : cycle_length);
    if (workload == 24)
        in.others = make_values(n, sequence(0x9E3779B97F4A7C15ULL));
    if (workload == 26)
        in.values = make_values(n);
    if (workload == 25) {
        in.values = make_values(n);
        for (int& x : in.values)
            x %= key_range;
    }
    if (workload == 6)
        in.text = make_text(n);
    if (workload == 10 || workload == 11)
        in.lines = make_lines(n);
    return in;
}

std::uint64_t string_checksum(std::string const& s) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (char const c : s) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return s.size() + hash;
}

std::uint64_t vector_checksum(std::vector<int> const& v) {
    std::uint64_t sum = 0;
    for (int const x : v)
        sum += static_cast<std::uint64_t>(x);
    return (static_cast<std::uint64_t>(v.size()) << 40) + sum;
}

namespace {

// The runners: each adapts one kernel's signature to the table's. Only workloads 6 and 12 time
// something other than what they check: hashing the result would blur the comparison.
template <long long (*kernel)(int)>
std::uint64_t over_size(inputs const& in) {
    return static_cast<std::uint64_t>(kernel(in.n));
}

template <long long (*kernel)(std::vector<int> const&, int)>
std::uint64_t over_values(inputs const& in) {
    return static_cast<std::uint64_t>(kernel(in.values, in.n));
}

template <long long (*kernel)(std::vector<std::string> const&)>
std::uint64_t over_lines(inputs const& in) {
    return static_cast<std::uint64_t>(kernel(in.lines));
}

template <long long (*kernel)(std::vector<int> const&, std::vector<int> const&)>
std::uint64_t over_pairs(inputs const& in) {
    return static_cast<std::uint64_t>(kernel(in.values, in.others));
}

template <void (*kernel)(std::vector<int> const&, std::vector<int>&)>
std::uint64_t kept_checksum(inputs const& in) {
    std::vector<int> out;
    kernel(in.values, out);
    return vector_checksum(out);
}

template <void (*kernel)(std::vector<int> const&, std::vector<int>&)>
std::uint64_t kept_size(inputs const& in) {
    std::vector<int> out;
    kernel(in.values, out);
    return out.size();
}

template <void (*kernel)(std::string const&, std::string&)>
std::uint64_t text_checksum(inputs const& in) {
    std::string out;
    kernel(in.text, out);
    return string_checksum(out);
}

template <void (*kernel)(std::string const&, std::string&)>
std::uint64_t text_size(inputs const& in) {
    std::string out;
    kernel(in.text, out);
    return out.size();
}

// The kernels that every implementation has, as table entries.
#define RILL_BENCH_ENTRIES(impl, label)                                                            \
    {"w1_" #impl, 1, "1", label, &over_size<w1_##impl>, &over_size<w1_##impl>},                    \
        {"w2_" #impl, 2, "2", label, &over_size<w2_##impl>, &over_size<w2_##impl>},                \
        {"w3_" #impl, 3, "3", label, &over_values<w3_##impl>, &over_values<w3_##impl>},            \
        {"w4_" #impl, 4, "4", label, &over_size<w4_##impl>, &over_size<w4_##impl>},                \
        {"w5_" #impl, 5, "5", label, &over_size<w5_##impl>, &over_size<w5_##impl>},                \
        {"w6_" #impl, 6, "6", label, &text_checksum<w6_##impl>, &text_size<w6_##impl>},            \
        {"w7_" #impl, 7, "7", label, &over_values<w7_##impl>, &over_values<w7_##impl>},            \
        {"w8_" #impl, 8, "8", label, &over_values<w8_##impl>, &over_values<w8_##impl>},            \
        {"w9_" #impl, 9, "9", label, &over_size<w9_##impl>, &over_size<w9_##impl>},                \
        {"w11_" #impl, 11, "11", label, &over_lines<w11_##impl>, &over_lines<w11_##impl>},         \
        {"w13a_" #impl, 13, "13a", label, &over_size<w13a_##impl>, &over_size<w13a_##impl>},       \
        {"w13b_" #impl, 13, "13b", label, &over_size<w13b_##impl>, &over_size<w13b_##impl>},

// The literal search, which only the hand loop and rill have (grep).
#define RILL_BENCH_LITERAL_ENTRY(impl, label)                                                      \
    {"w10_" #impl, 10, "10", label, &over_lines<w10_##impl>, &over_lines<w10_##impl>},

// The kernels that C++20's std::views cannot write (no ranges::to, enumerate, zip or chunk).
#define RILL_BENCH_NEWER_ENTRIES(impl, label)                                                      \
    {"w12_" #impl, 12, "12", label, &kept_checksum<w12_##impl>, &kept_size<w12_##impl>},           \
        {"w14a_" #impl, 14, "14a", label, &over_values<w14a_##impl>, &over_values<w14a_##impl>},   \
        {"w14b_" #impl, 14, "14b", label, &over_values<w14b_##impl>, &over_values<w14b_##impl>},   \
        {"w15_" #impl, 15, "15", label, &over_pairs<w15_##impl>, &over_pairs<w15_##impl>},         \
        {"w16_" #impl, 16, "16", label, &over_values<w16_##impl>, &over_values<w16_##impl>},

// The kernels of the windowing and repeating adaptors.
#define RILL_BENCH_ADAPTOR_ENTRIES(impl, label)                                                    \
    {"w21_" #impl, 21, "21", label, &over_values<w21_##impl>, &over_values<w21_##impl>},           \
        {"w22_" #impl, 22, "22", label, &over_values<w22_##impl>, &over_values<w22_##impl>},       \
        {"w23_" #impl, 23, "23", label, &over_values<w23_##impl>, &over_values<w23_##impl>},       \
        {"w24_" #impl, 24, "24", label, &over_pairs<w24_##impl>, &over_pairs<w24_##impl>},

// The sorting and counting sinks, which only the hand loop and rill have.
#define RILL_BENCH_SINK_ENTRIES(impl, label)                                                       \
    {"w25_" #impl, 25, "25", label, &over_values<w25_##impl>, &over_values<w25_##impl>},           \
        {"w26_" #impl, 26, "26", label, &over_values<w26_##impl>, &over_values<w26_##impl>},

// The walks of single adaptors and sinks, which only the hand loop and rill have.
#define RILL_BENCH_WALK_ENTRIES(impl, label)                                                       \
    {"w30_" #impl, 30, "30", label, &over_values<w30_##impl>, &over_values<w30_##impl>},           \
        {"w31_" #impl, 31, "31", label, &over_values<w31_##impl>, &over_values<w31_##impl>},       \
        {"w32_" #impl, 32, "32", label, &over_pairs<w32_##impl>, &over_pairs<w32_##impl>},         \
        {"w33_" #impl, 33, "33", label, &over_values<w33_##impl>, &over_values<w33_##impl>},       \
        {"w34_" #impl, 34, "34", label, &over_values<w34_##impl>, &over_values<w34_##impl>},       \
        {"w35_" #impl, 35, "35", label, &over_values<w35_##impl>, &over_values<w35_##impl>},       \
        {"w36_" #impl, 36, "36", label, &over_size<w36_##impl>, &over_size<w36_##impl>},           \
        {"w37_" #impl, 37, "37", label, &over_size<w37_##impl>, &over_size<w37_##impl>},

std::vector<kernel> make_table() {
    std::vector<kernel> table = {
        RILL_BENCH_ENTRIES(loop, "loop") RILL_BENCH_LITERAL_ENTRY(loop, "loop")
            RILL_BENCH_NEWER_ENTRIES(loop, "loop") RILL_BENCH_ENTRIES(rill, "rill")
                RILL_BENCH_LITERAL_ENTRY(rill, "rill") RILL_BENCH_NEWER_ENTRIES(rill, "rill")};
    table.insert(table.end(),
                 {RILL_BENCH_SINK_ENTRIES(loop, "loop") RILL_BENCH_SINK_ENTRIES(rill, "rill")});
    table.insert(table.end(), {RILL_BENCH_ADAPTOR_ENTRIES(loop, "loop")
                                   RILL_BENCH_ADAPTOR_ENTRIES(rill, "rill")});
#ifdef RILL_BENCH_HAVE_RANGE_V3
    table.insert(table.end(), {RILL_BENCH_ADAPTOR_ENTRIES(rv3, "range-v3")});
#endif
    table.insert(table.end(),
                 {RILL_BENCH_WALK_ENTRIES(loop, "loop") RILL_BENCH_WALK_ENTRIES(rill, "rill")});
#ifdef RILL_BENCH_HAVE_STD_VIEWS
    table.insert(table.end(), {RILL_BENCH_ENTRIES(std, "std::views")});
#endif
#ifdef RILL_BENCH_HAVE_RANGE_V3
    table.insert(table.end(),
                 {RILL_BENCH_ENTRIES(rv3, "range-v3") RILL_BENCH_NEWER_ENTRIES(rv3, "range-v3")});
#endif
    std::stable_sort(table.begin(), table.end(),
                     [](kernel const& a, kernel const& b) { return a.workload < b.workload; });
    return table;
}

} // namespace

std::vector<kernel> const& kernels() {
    static std::vector<kernel> const table = make_table();
    return table;
}

} // namespace bench
