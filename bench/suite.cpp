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
    std::uint32_t next() {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::uint32_t>(state_ >> 33);
    }

private:
    std::uint64_t state_ = 0x2545F4914F6CDD1DULL;
};

std::vector<int> make_values(int n) {
    sequence random;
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

} // namespace

inputs make_inputs(int workload, int n) {
    inputs in;
    in.n = n;
    if (workload == 3 || workload == 7)
        in.values = make_values(n);
    if (workload == 6)
        in.text = make_text(n);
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

namespace {

// The runners: each adapts one kernel's signature to the table's. Only workload 6 times something
// other than what it checks: hashing the string would blur the comparison.
template <long long (*kernel)(int)>
std::uint64_t over_size(inputs const& in) {
    return static_cast<std::uint64_t>(kernel(in.n));
}

template <long long (*kernel)(std::vector<int> const&, int)>
std::uint64_t over_values(inputs const& in) {
    return static_cast<std::uint64_t>(kernel(in.values, in.n));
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

// The seven kernels of one implementation, as table entries.
#define RILL_BENCH_ENTRIES(impl, label)                                                            \
    {"w1_" #impl, 1, label, &over_size<w1_##impl>, &over_size<w1_##impl>},                         \
        {"w2_" #impl, 2, label, &over_size<w2_##impl>, &over_size<w2_##impl>},                     \
        {"w3_" #impl, 3, label, &over_values<w3_##impl>, &over_values<w3_##impl>},                 \
        {"w4_" #impl, 4, label, &over_size<w4_##impl>, &over_size<w4_##impl>},                     \
        {"w5_" #impl, 5, label, &over_size<w5_##impl>, &over_size<w5_##impl>},                     \
        {"w6_" #impl, 6, label, &text_checksum<w6_##impl>, &text_size<w6_##impl>},                 \
        {"w7_" #impl, 7, label, &over_values<w7_##impl>, &over_values<w7_##impl>},

std::vector<kernel> make_table() {
    std::vector<kernel> table = {RILL_BENCH_ENTRIES(loop, "loop") RILL_BENCH_ENTRIES(rill, "rill")};
#ifdef RILL_BENCH_HAVE_STD_VIEWS
    table.insert(table.end(), {RILL_BENCH_ENTRIES(std, "std::views")});
#endif
#ifdef RILL_BENCH_HAVE_RANGE_V3
    table.insert(table.end(), {RILL_BENCH_ENTRIES(rv3, "range-v3")});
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
