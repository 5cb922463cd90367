// Fuzz target: a fixed table of pipeline shapes, each run over a std::vector, a std::list or a
// range, compared with the same computation done by standard algorithms.
//
// Input layout (missing bytes read as zero):
//   byte 0        the shape, an index into the table (modulo its size)
//   byte 1        the source, byte % 3: a std::vector, a std::list or a range
//   byte 2, 3     counts n and k of the shape's take/skip/last (see read_count)
//   byte 4, 5     the predicate x % m == r: m = 1 + byte % 8, r = byte % (2m - 1) - (m - 1)
//   byte 6        the grep pattern, an index into grep_patterns
//   byte 7, 8     the range source: lo = (signed char)byte 7, hi = lo + byte 8 % 48 - 4
//   the rest      the container sources' elements, one signed char each, at most 64 of them
//
// The shapes with enumerate and zip end in a transform that turns their elements into one number,
// and those with chunk in one that joins each group, so that the elements print and join.
//
// Every result is walked forwards (first/next), backwards (last/previous) where the shape can
// walk backwards, and through join(","), print, for_each, apply, a callable on the right of |,
// range-based for and every other sink (to, count, sum, fold, minimum, maximum, minmax, sorted,
// top, count_by, group_by, any_of, all_of, none_of, find, front, back, print(os), <<).
#include <rill.hpp>

// The table of shapes is compiled in two parts, one fuzz target each, so that neither
// translation unit grows too large to compile quickly: part 1 (this file) holds the shapes of
// the first adaptors, part 2 (pipelines_adaptors.cpp) those of the later ones.
#if !defined(RILL_FUZZ_PIPELINES_PART)
#define RILL_FUZZ_PIPELINES_PART 1
#endif

#include "reader.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>  // the failure report
#include <cstdlib> // std::abort
#include <iostream>
#include <iterator>
#include <limits>
#include <list>
#include <map>
#include <numeric>
#include <optional>
#include <regex> // the model of grep
#include <sstream>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

// Each part of the shape table uses some of the models below and not the others.
#if defined(__clang__)
#pragma clang diagnostic ignored "-Wunused-function"
#elif defined(__GNUC__)
#pragma GCC diagnostic ignored "-Wunused-function"
#endif

namespace {

using ints = std::vector<int>;
using count_type = std::uint64_t;

using fuzz::reader;

/// Counts far beyond any length, to catch counts that are narrowed or added to.
constexpr count_type huge_counts[] = {
    std::numeric_limits<count_type>::max(),
    std::numeric_limits<count_type>::max() - 1,
    count_type(1) << 63,
    count_type(1) << 32,
    (count_type(1) << 32) + 1,
    std::numeric_limits<std::uint32_t>::max(),
    count_type(std::numeric_limits<int>::max()),
    count_type(std::numeric_limits<int>::max()) + 1,
};

/// A count: 0xf8 and up pick a huge count, 0xe0 to 0xf7 one near the length (length - 12 to
/// length + 11, at least 0), anything else is the byte itself.
count_type read_count(std::uint8_t b, std::size_t length) {
    // The eight values 0xf8 to 0xff index the eight entries of huge_counts, so the table's length
    // and this bound belong together. The byte 0xf9, for example, picks index 1, the largest
    // 64-bit value minus one.
    if (b >= 0xf8)
        return huge_counts[b - 0xf8];
    // The arithmetic is signed because the offset can take a short length below zero, where an
    // unsigned sum would wrap round to a huge count. The byte 0xec gives the length itself. With a
    // length of 5, 0xe0 gives 5 + 0 - 12 = -7, which becomes 0, and 0xf7 gives 5 + 23 - 12 = 16.
    if (b >= 0xe0) {
        long long const near = static_cast<long long>(length) + (b - 0xe0) - 12;
        return near < 0 ? 0 : static_cast<count_type>(near);
    }
    // The bytes left over reach 0xdf, which is 223. That is more than the 64 elements a container
    // source can hold, so plain bytes also cover counts past the end.
    return b;
}

// The position in this array is what params::pattern stores. The model in grepped and the holders
// in grep_holder are both built from it in the same order, so one index selects the same
// expression on both sides.
char const* const grep_patterns[] = {"1", "^-", "0$", "[27]", "^.$", "(.)\\1", "^-?[0-4]+$", ""};
// The entry point reduces the pattern byte modulo this count, so the index is in bounds and a
// pattern added to the array can be picked without further changes.
constexpr std::size_t grep_pattern_count = std::size(grep_patterns);

/// A shape's parameters, read from the input.
struct params {
    // The first count of a shape, already decoded by read_count. It can be as large as the type
    // allows, so a model has to compare it with a length before casting it or adding to it.
    count_type n = 0;
    // The second count, for shapes with two counted adaptors. A few shapes use it instead as a
    // start value or a stride, after reducing it or raising it to at least one.
    count_type k = 0;
    // The divisor of the predicate, from 1 to 8. It must not be zero, since keep, alike and chosen
    // take remainders by it.
    int m = 1;
    // The remainder looked for, from -(m - 1) to m - 1. Negative values are needed because in C++
    // a remainder takes the sign of the dividend.
    int r = 0;
    std::size_t pattern = 0;
};

// Writes the decoded parameters instead of the input bytes, so that a failure report shows the
// counts a shape was really given after the near-length and huge cases have been worked out.
std::string describe(params const& p) {
    std::ostringstream out;
    out << "n=" << p.n << " k=" << p.k << " m=" << p.m << " r=" << p.r << " pattern=\""
        << grep_patterns[p.pattern] << '"';
    return out.str();
}

/// An element as join writes it.
std::string text_of(int x) {
    return std::to_string(x);
}
// A stream writes 1.5 as "1.5", whereas std::to_string would write "1.500000". The expected text
// is compared with what join and print write, so the format matters.
std::string text_of(double x) {
    std::ostringstream out;
    out << x;
    return out.str();
}
// Returns the argument itself, not a copy, so the result may be used only while that string lives.
std::string const& text_of(std::string const& s) {
    return s;
}
// Without this overload a char would be promoted to int and written as a number, 'a' as "97".
std::string text_of(char c) {
    return std::string(1, c);
}

/// The elements as join(",") writes them.
template <class E>
std::string joined(std::vector<E> const& v) {
    // The separator goes before each element but the first, so {1, 2, 3} becomes "1,2,3" and no
    // elements give an empty text. The text_of overloads for int, double and char have to be
    // declared above this template, because argument-dependent lookup finds nothing for built-in
    // types at the point of use.
    std::string out;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (i != 0)
            out += ',';
        out += text_of(v[i]);
    }
    return out;
}

// Ends the run for a mismatch. The input elements are passed beside the two texts so that the case
// can be worked through by hand from the report alone.
[[noreturn]] void fail(char const* shape, char const* source, char const* how, params const& p,
                       ints const& in, std::string const& expected, std::string const& actual) {
    // The temporary strings behind the c_str() pointers live until the end of this whole call, so
    // the pointers are valid while the text is written.
    std::fprintf(stderr,
                 "pipelines: shape '%s' over %s, %s\n  %s\n  input:    [%s]\n  expected: [%s]\n"
                 "  actual:   [%s]\n",
                 shape, source, how, describe(p).c_str(), joined(in).c_str(), expected.c_str(),
                 actual.c_str());
    // Abnormal termination is how a fuzz target tells the fuzzing engine that the current input
    // failed. It also keeps the promise of [[noreturn]], on which callers rely when they carry on
    // without a return after a report.
    std::abort();
}

// --- the model: standard algorithms on a std::vector --------------------------------------------

bool keep(int x, params const& p) {
    // The sign of the remainder follows x: -7 % 3 is -1, so with m = 3 the value -7 is kept for r
    // = -1 and not for r = 2. The library side's predicate uses the same expression, and the two
    // must stay equal.
    return x % p.m == p.r;
}

// Takes its argument by value, as do several models here, so it can rearrange its own copy while
// the caller's elements stay as they were for the next comparison.
ints reversed(ints v) {
    std::reverse(v.begin(), v.end());
    return v;
}
// The model of match: elements for which the predicate holds stay, in their order.
ints kept(ints const& v, params const& p) {
    ints out;
    std::copy_if(v.begin(), v.end(), std::back_inserter(out), [&](int x) { return keep(x, p); });
    return out;
}
// The model of filter, which in this library drops the elements for which the predicate holds.
// With m = 2 and r = 0, {1, 2, 3, 4} becomes {1, 3} here and {2, 4} in kept. remove_if moves the
// survivors forward in order, and erase cuts off the rest.
ints removed(ints v, params const& p) {
    v.erase(std::remove_if(v.begin(), v.end(), [&](int x) { return keep(x, p); }), v.end());
    return v;
}
template <class E>
std::vector<E> front(std::vector<E> v, count_type n) {
    // Comparing before casting matters: a count such as 2^64 - 1 does not fit std::ptrdiff_t, and
    // it gets no further than this test. A count at or beyond the length leaves the elements
    // unchanged.
    if (n < v.size())
        v.erase(v.begin() + static_cast<std::ptrdiff_t>(n), v.end());
    return v;
}
// The model of last: it erases everything before the final n elements. A count of 0 erases all of
// them, and one at or above the length erases none.
ints back(ints v, count_type n) {
    if (n < v.size())
        v.erase(v.begin(), v.end() - static_cast<std::ptrdiff_t>(n));
    return v;
}
ints dropped(ints v, count_type n) {
    // The conditional picks the end for counts at or beyond the length, so a huge count is not
    // turned into an iterator offset and the result is empty.
    v.erase(v.begin(), n < v.size() ? v.begin() + static_cast<std::ptrdiff_t>(n) : v.end());
    return v;
}
// The source elements lie between -128 and 170, so the results stay far inside int. The same
// function serves the model and the library's callables, which leaves the adaptor as the thing
// under test.
int tripled(int x) {
    return 3 * x - 1;
}
ints tripled(ints v) {
    // The lambda is needed because tripled is overloaded for an int and for a vector, and an
    // overloaded name cannot be deduced as a template argument.
    std::transform(v.begin(), v.end(), v.begin(), [](int x) { return tripled(x); });
    return v;
}
// Halves of small integers are exact in binary floating point, and so are their sums here. That is
// why the results can be compared with == and need no tolerance.
double halved(int x) {
    return x / 2.0;
}
std::vector<double> halved(ints const& v) {
    std::vector<double> out;
    std::transform(v.begin(), v.end(), std::back_inserter(out), [](int x) { return halved(x); });
    return out;
}
std::vector<std::string> grepped(ints const& v, params const& p) {
    // Built on the first call and kept, since compiling these expressions for each input would be
    // slow. The order is that of grep_patterns, so p.pattern indexes both.
    static std::vector<std::regex> const regexes(std::begin(grep_patterns),
                                                 std::end(grep_patterns));
    std::vector<std::string> out;
    for (int x : v) {
        std::string s = std::to_string(x);
        // regex_search accepts a match anywhere in the text, so unanchored patterns act as a
        // substring search. The string is moved into the result only after the test, when it is no
        // longer needed here.
        if (std::regex_search(s, regexes[p.pattern]))
            out.push_back(std::move(s));
    }
    return out;
}

/// A step or group length for stride and chunk, which take no zero.
count_type at_least_one(count_type n) {
    // Both sides of a shape must apply this to the same count. The models rely on it too:
    // groups_of and group_texts divide by the count, and strided would not advance with a step of
    // zero.
    return n == 0 ? 1 : n;
}
ints strided(ints const& v, count_type step) {
    ints out;
    // The step is clipped to the length before it is added, so a huge step ends the loop where an
    // unclipped sum could wrap round. With five elements a step of 2 visits indices 0, 2 and 4,
    // and a step of 2^64 - 1 is clipped to 5 and visits index 0 alone.
    for (std::size_t i = 0; i < v.size();
         i += static_cast<std::size_t>(std::min<count_type>(step, v.size())))
        out.push_back(v[i]);
    return out;
}
/// The groups of n elements, each written with a space between its elements.
std::vector<std::string> group_texts(ints const& v, count_type n) {
    std::vector<std::string> out;
    // A new text begins at each multiple of n, which must not be zero. Index 0 is such a multiple,
    // so out.back() has an element to refer to by the time it is used. {1, 2, 3, 4, 5} with n = 2
    // gives "1 2", "3 4" and "5".
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (i % n == 0)
            out.emplace_back();
        else
            out.back() += ' ';
        out.back() += std::to_string(v[i]);
    }
    return out;
}
/// The groups in the other order, each written last element first.
std::vector<std::string> mirrored_group_texts(ints const& v, count_type n) {
    // Groups are cut from the front and only then turned round, so a short last group comes out
    // first. {1, 2, 3, 4, 5} with n = 2 is written as "2 1", "4 3", "5" and then reversed to "5",
    // "4 3", "2 1".
    std::vector<std::string> out;
    for (std::size_t start = 0; start < v.size();
         start += static_cast<std::size_t>(std::min<count_type>(n, v.size()))) {
        // Both the step and the end are clipped to the length. That keeps a huge n from
        // overflowing the sum and lets the final group be shorter than n.
        std::size_t const end = std::min<std::size_t>(
            v.size(), start + static_cast<std::size_t>(std::min<count_type>(n, v.size())));
        std::string text;
        // The index is unsigned, so it is tested before it is lowered. The body then sees end - 1
        // down to start, and the loop also ends properly when start is 0.
        for (std::size_t i = end; i-- > start;)
            text += (i + 1 == end ? "" : " ") + std::to_string(v[i]);
        out.push_back(text);
    }
    std::reverse(out.begin(), out.end());
    return out;
}
/// An element and its index as one number.
int numbered(std::size_t index, int x) {
    // Source elements differ from one another by less than 1000, so two different pairs of index
    // and element cannot give the same number. Index 2 with the element -5 gives 1995.
    return static_cast<int>(index) * 1000 + x;
}
ints numbered(ints const& v) {
    ints out;
    for (std::size_t i = 0; i < v.size(); ++i)
        out.push_back(numbered(i, v[i]));
    return out;
}
/// Two or three elements side by side as one number.
int combined(int a, int b, int c = 0) {
    // The weights differ so that swapped operands show up: (5, 2) gives 1, while (2, 5) gives -8.
    // The default for c lets the same function serve pairs.
    return a - 2 * b + 3 * c;
}
// Stops at the shorter input, the rule that the zip shapes are checked against. The version for
// three inputs does the same with the shortest.
ints zipped(ints const& a, ints const& b) {
    ints out;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        out.push_back(combined(a[i], b[i]));
    return out;
}
ints zipped(ints const& a, ints const& b, ints const& c) {
    ints out;
    for (std::size_t i = 0; i < a.size() && i < b.size() && i < c.size(); ++i)
        out.push_back(combined(a[i], b[i], c[i]));
    return out;
}

// Returns the part before the first element that fails the predicate. With m = 2 and r = 0, {2, 4,
// 5, 6} gives {2, 4}. The later 6 would pass, but it is no longer looked at.
ints taken_while(ints const& v, params const& p) {
    return ints(v.begin(), std::find_if_not(v.begin(), v.end(), [&](int x) { return keep(x, p); }));
}
// The counterpart of taken_while: it starts with the first element that fails and keeps what
// follows, matching or not. {2, 4, 5, 6} with m = 2 and r = 0 gives {5, 6}.
ints skipped_while(ints const& v, params const& p) {
    return ints(std::find_if_not(v.begin(), v.end(), [&](int x) { return keep(x, p); }), v.end());
}
template <class E>
std::vector<E> concatenated(std::vector<E> a, std::vector<E> const& b) {
    // The first argument is a copy, so a call such as concatenated(v, v) inserts from a different
    // vector. Inserting a vector's own range into itself is not allowed.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
/// The element that the flatten shapes turn x into: |x| % 4 copies of x.
ints repeated(int x) {
    // Parentheses choose the constructor that takes a count and a value, where braces would make a
    // list of two elements. The value -6 gives two copies of -6, and multiples of 4 give an empty
    // vector, so flatten also meets empty groups at the start, in the middle and at the end.
    return ints(static_cast<std::size_t>((x < 0 ? -x : x) % 4), x);
}
ints flattened_repeats(ints const& v) {
    ints out;
    for (int x : v)
        for (int y : repeated(x))
            out.push_back(y);
    return out;
}
/// The elements 0 to x % 5 - 1 that the flatten shapes turn x into: none for x <= 0.
range_view<int> counted(int x) {
    // The upper bound of range is inclusive. For x = 7 this is range(0, 1) with the elements 0 and
    // 1, while x = 0 gives range(0, -1), which has none.
    return range(0, x % 5 - 1);
}
ints flattened_counts(ints const& v) {
    ints out;
    for (int x : v)
        for (int y = 0; y < x % 5; ++y)
            out.push_back(y);
    return out;
}
template <class E>
std::vector<char> letters(std::vector<E> const& texts) {
    std::vector<char> out;
    for (auto const& t : texts)
        out.insert(out.end(), t.begin(), t.end());
    return out;
}

// The models of filter_map, slide, pairwise, chunk_by, dedup, scan, cycle, zip_with and
// flatten with a separator.

/// What the filter_map shapes answer for x: 3x - 1 where the predicate keeps x, nothing else.
std::optional<int> tripled_if_kept(int x, params const& p) {
    // The empty optional stands for an element to leave out, so one callable both selects and
    // maps. filter_mapped below computes the same in two separate steps.
    return keep(x, p) ? std::optional<int>(tripled(x)) : std::nullopt;
}
ints filter_mapped(ints const& v, params const& p) {
    ints out;
    for (int x : v)
        if (keep(x, p))
            out.push_back(tripled(x));
    return out;
}
/// The windows of n elements, one after another.
ints windows_flattened(ints const& v, count_type n) {
    ints out;
    // Only full windows count: when n exceeds the length the result is empty, not one short
    // window. Otherwise there are size - n + 1 windows, so {1, 2, 3} with n = 2 gives 1, 2, 2, 3.
    for (std::size_t i = 0; n <= v.size() && i + n <= v.size(); ++i)
        out.insert(out.end(), v.begin() + static_cast<std::ptrdiff_t>(i),
                   v.begin() + static_cast<std::ptrdiff_t>(i + n));
    return out;
}
ints window_sums(ints const& v, count_type n) {
    ints out;
    for (std::size_t i = 0; n <= v.size() && i + n <= v.size(); ++i)
        out.push_back(std::accumulate(v.begin() + static_cast<std::ptrdiff_t>(i),
                                      v.begin() + static_cast<std::ptrdiff_t>(i + n), 0));
    return out;
}
ints pairs_combined(ints const& v) {
    ints out;
    // Written as i + 1 < size because size - 1 would wrap round for an empty vector. A single
    // element has no neighbour and gives no pair.
    for (std::size_t i = 0; i + 1 < v.size(); ++i)
        out.push_back(combined(v[i], v[i + 1]));
    return out;
}
/// The relation of the chunk_by and dedup shapes: the same remainder modulo m.
bool alike(int a, int b, params const& p) {
    // Remainders keep their sign, so with m = 3 the values -1 and 2 are not alike, while 1 and 4
    // are. Being an equality of remainders, the relation is transitive, as std::unique requires of
    // its predicate.
    return a % p.m == b % p.m;
}
/// The runs of alike elements.
std::vector<ints> runs(ints const& v, params const& p) {
    std::vector<ints> out;
    for (std::size_t i = 0; i < v.size(); ++i) {
        // The test for index 0 comes first, since it opens the first run and keeps v[i - 1] from
        // reading before the start. An empty input leaves the list of runs empty.
        if (i == 0 || !alike(v[i - 1], v[i], p))
            out.emplace_back();
        out.back().push_back(v[i]);
    }
    return out;
}
std::vector<std::string> run_texts(ints const& v, params const& p) {
    std::vector<std::string> out;
    for (auto const& run : runs(v, p)) {
        std::string text;
        for (std::size_t i = 0; i < run.size(); ++i)
            text += (i == 0 ? "" : " ") + std::to_string(run[i]);
        out.push_back(text);
    }
    return out;
}
/// The groups of v, with the separator between every two of them.
ints joined_with(std::vector<ints> const& groups, ints const& separator) {
    ints out;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        // The separator is placed by position, whether or not the neighbouring groups are empty.
        // The groups {}, {5}, {} with the separator {9} give 9, 5, 9. An empty separator makes
        // this a plain flatten.
        if (i != 0)
            out.insert(out.end(), separator.begin(), separator.end());
        out.insert(out.end(), groups[i].begin(), groups[i].end());
    }
    return out;
}
std::vector<ints> groups_of(ints const& v, count_type n) {
    std::vector<ints> out;
    // Cuts the same groups as group_texts but keeps them as numbers, so that joined_with can put a
    // separator between them. The count must not be zero here either.
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (i % n == 0)
            out.emplace_back();
        out.back().push_back(v[i]);
    }
    return out;
}
ints deduped(ints v, params const& p) {
    // std::unique keeps the first element of each run of alike neighbours and moves the survivors
    // forward; erase then removes the leftover tail. With m = 3, {1, 4, 7, 2} becomes {1, 2}.
    // Equal elements that are not adjacent both stay.
    v.erase(std::unique(v.begin(), v.end(), [&](int a, int b) { return alike(a, b, p); }), v.end());
    return v;
}
ints deduped(ints v) {
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
}
// The initial value takes part in the first step but is not an element of the result, so the
// result is as long as the input. Starting from 1, {2, 5} gives -3 and then -13.
ints scanned(ints const& v, int init) {
    ints out;
    for (int x : v)
        out.push_back(init = init - 2 * x);
    return out;
}
/// How many elements of a cycle the cycle shapes take or skip: never without end, and never so
/// many that stepping through a view of unknown length takes long.
count_type cycle_count(count_type n) {
    // Both sides of the cycle shapes go through this reduction. The huge count 2^64 - 1, for
    // example, turns into 15, so a cycle is always cut off after at most 199 elements.
    return n % 200;
}
ints cycled(ints const& v, count_type n) {
    ints out;
    // The test for an empty vector ends the loop before the index is taken modulo a size of zero.
    // It also states the rule: a cycle of nothing has no elements, whatever n says.
    for (std::size_t i = 0; !v.empty() && i < n; ++i)
        out.push_back(v[i % v.size()]);
    return out;
}

/// The separators of the split shape: the digit m and the minus sign.
std::string separators(params const& p) {
    // Since m lies between 1 and 8, the sum is one of the digits '1' to '8'. The braces list two
    // characters, so the string has length two.
    return {static_cast<char>('0' + p.m), '-'};
}

/// The pieces of the elements' decimal text, cut before and after each separator by hand.
std::vector<std::string> pieces(ints const& v, params const& p);
std::vector<char> letters_of_pieces(ints const& v, params const& p) {
    return letters(pieces(v, p));
}

std::vector<std::string> pieces(ints const& v, params const& p) {
    // The elements' texts are run together without a gap, so a piece can span several elements.
    // For {12, -3, 4} and m = 3 the text is "12-34", and cutting at '-' and '3' gives "12", "" and
    // "4".
    std::string text;
    for (int x : v)
        text += std::to_string(x);
    std::string const set = separators(p);
    std::vector<std::string> out;
    // No text means no pieces at all. Any other text gives one piece more than it has separators,
    // including empty pieces at the ends and between neighbouring separators.
    if (text.empty())
        return out;
    out.emplace_back();
    for (char c : text) {
        if (set.find(c) != std::string::npos)
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

// --- the models of the endless sources, as loops ---------------------------------------------

ints appended(ints v, ints const& tail) {
    v.insert(v.end(), tail.begin(), tail.end());
    return v;
}
ints repeated_value(int x, count_type n) {
    return ints(static_cast<std::size_t>(n), x);
}
ints iterated(int x, count_type n) {
    ints out;
    // After i steps the value is (x - 1) * 2^i + 1, so 8 is followed by 15 and 29. The shape that
    // uses this starts at 8 or below and takes at most 23 elements, which keeps the doubling
    // inside int.
    for (count_type i = 0; i != n; ++i, x = x * 2 - 1)
        out.push_back(x);
    return out;
}
ints counted_from(int x, count_type n) {
    ints out;
    for (count_type i = 0; i != n; ++i)
        out.push_back(x++);
    return out;
}

/// The sinks' predicate: a multiple of m, or for text, a length that is.
bool chosen(int x, params const& p) {
    // Used as the grouping key, for the composed sink and as the predicate of any_of and the like.
    // Elements of type char also arrive here, by promotion to int. The remainder is compared with
    // zero, so the sign of x makes no difference.
    return x % p.m == 0;
}
// The fraction is cut off before the remainder is taken, so with m = 2 the value 2.5 counts as 2
// and is chosen.
bool chosen(double x, params const& p) {
    return static_cast<long long>(x) % p.m == 0;
}
bool chosen(std::string const& s, params const& p) {
    return s.size() % static_cast<std::size_t>(p.m) == 0;
}

/// How many elements a loop tests before it stops at the first one whose answer is `stop_at`.
template <class E>
std::size_t tested_until(std::vector<E> const& v, bool stop_at, params const& p) {
    // The element that stops the loop has been tested as well, hence i + 1. For {3, 4, 6} with m =
    // 2 and stop_at true the answer is 2. If nothing stops the loop, every element has been tested
    // and the answer is the size.
    for (std::size_t i = 0; i != v.size(); ++i)
        if (chosen(v[i], p) == stop_at)
            return i + 1;
    return v.size();
}

template <class E>
std::string text_of(std::optional<E> const& e) {
    // The word in brackets keeps a missing element apart from an element whose text is empty.
    return e ? text_of(*e) : std::string("(nothing)");
}

// --- the library's side --------------------------------------------------------------------------

/// grep holders built once: compiling a regular expression per input would dominate the run.
auto const& grep_holder(std::size_t pattern) {
    // The holders sit in a vector of the type that grep returns, in the order of grep_patterns.
    // The static keeps them for the whole run, so the returned reference stays valid.
    static auto const holders = [] {
        std::vector<decltype(grep(""))> out;
        for (char const* pattern : grep_patterns)
            out.push_back(grep(pattern));
        return out;
    }();
    return holders[pattern];
}

/// The predicate handed to match and filter, a temporary in each pipeline.
auto predicate(params const& p) {
    // Copies m and r into the lambda, so the predicate does not depend on the params object after
    // this function returns. The test has to agree with keep, which the models use.
    return [m = p.m, r = p.r](int x) { return x % m == r; };
}

/// Which walks a shape is checked with.
enum class walks {
    both_ways, ///< forwards and backwards
    forwards,  ///< forwards only: skip and transform views cannot walk backwards
};

template <walks Walks, class Build, class Model>
struct shape {
    // Tested by check before any walk. It is true for both kinds of shape.
    static constexpr bool forward = true;
    // A compile-time constant, so that check_walks can leave the backward walk uninstantiated for
    // views that do not support it.
    static constexpr bool backward = Walks == walks::both_ways;
    char const* name;
    // Called with a source and the parameters. It returns the view to be checked, which may refer
    // to that source.
    Build build;
    // Called with the source's elements as a vector and the same parameters. It returns the
    // expected elements in forward order, in a vector of exactly the view's element type.
    Model model;
};

template <walks Walks, class Build, class Model>
shape<Walks, Build, Model> make_shape(char const* name, Build build, Model model) {
    return {name, build, model};
}

/// A shape walked both ways.
template <class Build, class Model>
auto both_ways(char const* name, Build build, Model model) {
    return make_shape<walks::both_ways>(name, build, model);
}

/// A shape that can walk forwards only (skip or transform).
template <class Build, class Model>
auto forwards(char const* name, Build build, Model model) {
    return make_shape<walks::forwards>(name, build, model);
}

// The table. Each entry builds the view from a source (a container or a view) and computes the
// expected elements from the source's elements.
auto const& shapes() {
    using P = params const&;
    // A tuple is used because each entry has lambdas, and so a type, of its own. An entry's
    // position is what the shape byte selects: adding one or changing the order makes saved inputs
    // run other shapes. The empty tuple at the end absorbs the comma after the last group.
    static auto const table = std::tuple_cat(
#if RILL_FUZZ_PIPELINES_PART == 1
        std::make_tuple(
            both_ways(
                "reverse", [](auto const& s, P) { return s | reverse; },
                [](ints v, P) { return reversed(v); }),
            both_ways(
                "reverse | reverse", [](auto const& s, P) { return s | reverse | reverse; },
                [](ints v, P) { return v; }),
            both_ways(
                "match", [](auto const& s, P p) { return s | match(predicate(p)); },
                [](ints v, P p) { return kept(v, p); }),
            both_ways(
                "filter", [](auto const& s, P p) { return s | filter(predicate(p)); },
                [](ints v, P p) { return removed(v, p); }),
            both_ways(
                "reverse | filter | reverse",
                [](auto const& s, P p) { return s | reverse | filter(predicate(p)) | reverse; },
                [](ints v, P p) { return removed(v, p); }),
            both_ways(
                "match | reverse",
                [](auto const& s, P p) { return s | match(predicate(p)) | reverse; },
                [](ints v, P p) { return reversed(kept(v, p)); }),
            both_ways(
                "take", [](auto const& s, P p) { return s | take(p.n); },
                [](ints v, P p) { return front(v, p.n); }),
            both_ways(
                "take | reverse", [](auto const& s, P p) { return s | take(p.n) | reverse; },
                [](ints v, P p) { return reversed(front(v, p.n)); }),
            both_ways(
                "reverse | take", [](auto const& s, P p) { return s | reverse | take(p.n); },
                [](ints v, P p) { return front(reversed(v), p.n); }),
            both_ways(
                "reverse | take | reverse",
                [](auto const& s, P p) { return s | reverse | take(p.n) | reverse; },
                [](ints v, P p) { return back(v, p.n); }),
            both_ways(
                "last", [](auto const& s, P p) { return s | last(p.n); },
                [](ints v, P p) { return back(v, p.n); }),
            both_ways(
                "last | reverse", [](auto const& s, P p) { return s | last(p.n) | reverse; },
                [](ints v, P p) { return reversed(back(v, p.n)); }),
            both_ways(
                "last | last", [](auto const& s, P p) { return s | last(p.n) | last(p.k); },
                [](ints v, P p) { return back(back(v, p.n), p.k); }),
            both_ways(
                "take | last", [](auto const& s, P p) { return s | take(p.n) | last(p.k); },
                [](ints v, P p) { return back(front(v, p.n), p.k); }),
            both_ways(
                "last | take", [](auto const& s, P p) { return s | last(p.n) | take(p.k); },
                [](ints v, P p) { return front(back(v, p.n), p.k); }),
            both_ways(
                "filter | take",
                [](auto const& s, P p) { return s | filter(predicate(p)) | take(p.n); },
                [](ints v, P p) { return front(removed(v, p), p.n); }),
            both_ways(
                "match | take | reverse",
                [](auto const& s, P p) { return s | match(predicate(p)) | take(p.n) | reverse; },
                [](ints v, P p) { return reversed(front(kept(v, p), p.n)); }),
            both_ways(
                "take | reverse | take",
                [](auto const& s, P p) { return s | take(p.n) | reverse | take(p.k); },
                [](ints v, P p) { return front(reversed(front(v, p.n)), p.k); }),
            both_ways(
                "take | take", [](auto const& s, P p) { return s | take(p.n) | take(p.k); },
                [](ints v, P p) { return front(front(v, p.n), p.k); }),
            forwards(
                "skip", [](auto const& s, P p) { return s | skip(p.n); },
                [](ints v, P p) { return dropped(v, p.n); }),
            forwards(
                "filter | skip",
                [](auto const& s, P p) { return s | filter(predicate(p)) | skip(p.n); },
                [](ints v, P p) { return dropped(removed(v, p), p.n); }),
            forwards(
                "reverse | skip", [](auto const& s, P p) { return s | reverse | skip(p.n); },
                [](ints v, P p) { return dropped(reversed(v), p.n); }),
            forwards(
                "skip | take", [](auto const& s, P p) { return s | skip(p.n) | take(p.k); },
                [](ints v, P p) { return front(dropped(v, p.n), p.k); }),
            forwards(
                "skip | reverse | reverse",
                [](auto const& s, P p) { return s | skip(p.n) | reverse | reverse; },
                [](ints v, P p) { return dropped(v, p.n); }),
            forwards(
                "transform",
                [](auto const& s, P) { return s | transform([](int x) { return tripled(x); }); },
                [](ints v, P) { return tripled(v); }),
            forwards(
                "transform | take",
                [](auto const& s, P p) {
                    return s | transform([](int x) { return tripled(x); }) | take(p.n);
                },
                [](ints v, P p) { return front(tripled(v), p.n); }),
            forwards(
                "last | convert | skip",
                [](auto const& s, P p) {
                    // convert is held to the same model as transform. Two different counts are
                    // used, n for last and k for skip, so a mix-up between the two adaptors shows
                    // in the result.
                    return s | last(p.n) | convert([](int x) { return tripled(x); }) | skip(p.k);
                },
                [](ints v, P p) { return dropped(tripled(back(v, p.n)), p.k); }),
            forwards(
                "transform to double | take",
                [](auto const& s, P p) {
                    // Changes the element type from int to double, so this shape also drives the
                    // sinks and the text output with floating-point elements.
                    return s | transform([](int x) { return halved(x); }) | take(p.n);
                },
                [](ints v, P p) { return front(halved(v), p.n); }),
            forwards(
                "convert to_string | grep",
                [](auto const& s, P p) {
                    return s | convert([](int x) { return std::to_string(x); }) |
                           grep_holder(p.pattern);
                },
                [](ints v, P p) { return grepped(v, p); }),
            forwards(
                "reverse | transform to_string | grep | take",
                [](auto const& s, P p) {
                    // The final take counts the texts that matched, not the source elements, so
                    // the model cuts its list only after the search.
                    return s | reverse | transform([](int x) { return std::to_string(x); }) |
                           grep_holder(p.pattern) | take(p.n);
                },
                [](ints v, P p) { return front(grepped(reversed(v), p), p.n); }),
            both_ways(
                "filter | split",
                [](auto const& s, P p) { return s | filter(predicate(p)) | split(separators(p)); },
                [](ints v, P p) { return pieces(removed(v, p), p); })),
        // Composed holders, and the sources without an end bound behind a container.
        std::make_tuple(
            both_ways(
                "(take | reverse)", [](auto const& s, P p) { return s | (take(p.n) | reverse); },
                [](ints v, P p) { return reversed(front(v, p.n)); }),
            forwards(
                "(match | skip)",
                [](auto const& s, P p) { return s | (match(predicate(p)) | skip(p.n)); },
                [](ints v, P p) { return dropped(kept(v, p), p.n); }),
            both_ways(
                "concat repeat(x, n)",
                [](auto const& s, P p) { return s | concat(repeat(int(p.k % 7) - 3, p.n % 24)); },
                [](ints v, P p) {
                    // The value lies between -3 and 3 and the length is at most 23. Both lambdas
                    // must reduce k and n in the same way. A huge n such as 2^32 becomes 16 here.
                    return appended(v, repeated_value(int(p.k % 7) - 3, p.n % 24));
                }),
            forwards(
                "concat repeat(x) | take",
                [](auto const& s, P p) {
                    // A repeat without a count does not end, so the take belongs inside the
                    // argument of concat, where it bounds the second half alone and leaves the
                    // source elements untouched.
                    return s | concat(repeat(int(p.k % 5)) | take(p.n % 24));
                },
                [](ints v, P p) { return appended(v, repeated_value(int(p.k % 5), p.n % 24)); }),
            forwards(
                "concat iterate | take",
                [](auto const& s, P p) {
                    return s | concat(iterate(int(p.k % 9), [](int x) { return x * 2 - 1; }) |
                                      take(p.n % 24));
                },
                [](ints v, P p) { return appended(v, iterated(int(p.k % 9), p.n % 24)); }),
            forwards(
                "concat generate | take",
                [](auto const& s, P p) {
                    // The lambda is mutable and counts in its own copy of n. check_walks walks the
                    // view many times and expects the same numbers on each occasion, so this shape
                    // also checks that the counter starts again from k % 9.
                    return s | concat(generate([n = int(p.k % 9)]() mutable { return n++; }) |
                                      take(p.n % 24));
                },
                [](ints v, P p) { return appended(v, counted_from(int(p.k % 9), p.n % 24)); }),
            both_ways(
                "concat range(a) | take",
                [](auto const& s, P p) {
                    // A range given only its start has no upper bound and is cut by take. The
                    // start lies between -4 and 4, so the numbers can cross zero.
                    return s | concat(range(int(p.k % 9) - 4) | take(p.n % 24));
                },
                [](ints v, P p) { return appended(v, counted_from(int(p.k % 9) - 4, p.n % 24)); })),
#else
        std::make_tuple(
            both_ways(
                "stride", [](auto const& s, P p) { return s | stride(at_least_one(p.n)); },
                [](ints v, P p) { return strided(v, at_least_one(p.n)); }),
            both_ways(
                "stride | reverse | take",
                [](auto const& s, P p) {
                    // Turning round after the stride visits the same elements in the other order:
                    // {1, 2, 3, 4} with a step of 2 gives 3, 1.
                    return s | stride(at_least_one(p.n)) | reverse | take(p.k);
                },
                [](ints v, P p) { return front(reversed(strided(v, at_least_one(p.n))), p.k); }),
            both_ways(
                "reverse | stride | last",
                [](auto const& s, P p) {
                    // Here the stride counts from the last element: {1, 2, 3, 4} with a step of 2
                    // gives 4, 2, where the shape above gives 3, 1.
                    return s | reverse | stride(at_least_one(p.n)) | last(p.k);
                },
                [](ints v, P p) { return back(strided(reversed(v), at_least_one(p.n)), p.k); }),
            forwards(
                "filter | stride",
                [](auto const& s, P p) {
                    return s | filter(predicate(p)) | stride(at_least_one(p.n));
                },
                [](ints v, P p) { return strided(removed(v, p), at_least_one(p.n)); }),
            forwards(
                "chunk | transform join",
                [](auto const& s, P p) {
                    // Each group is a view itself. Joining it into a string gives an element that
                    // can be compared, sorted and printed like the others.
                    return s | chunk(at_least_one(p.n)) |
                           transform([](auto group) { return group | join(" "); });
                },
                [](ints v, P p) { return group_texts(v, at_least_one(p.n)); }),
            forwards(
                "chunk | reverse | transform reverse join",
                [](auto const& s, P p) {
                    return s | chunk(at_least_one(p.n)) | reverse |
                           transform([](auto group) { return group | reverse | join(" "); });
                },
                [](ints v, P p) { return mirrored_group_texts(v, at_least_one(p.n)); }),
            forwards(
                "match | chunk | take | transform join",
                [](auto const& s, P p) {
                    return s | match(predicate(p)) | chunk(at_least_one(p.n)) | take(p.k) |
                           transform([](auto group) { return group | join(" "); });
                },
                [](ints v, P p) { return front(group_texts(kept(v, p), at_least_one(p.n)), p.k); }),
            forwards(
                "take | enumerate | reverse | transform",
                [](auto const& s, P p) {
                    // The numbering happens before the reversal, so the indices count down. {7, 8}
                    // gives 1008 and then 7. To walk this, enumerate has to know the index of the
                    // last element.
                    return s | take(p.n) | enumerate() | reverse |
                           transform([](auto e) { return numbered(e.index, e.value); });
                },
                [](ints v, P p) { return reversed(numbered(front(v, p.n))); }),
            forwards(
                "match | enumerate | skip | transform",
                [](auto const& s, P p) {
                    // The index counts matched elements, not source positions, and skip comes
                    // afterwards, so the first number left carries the index k and not 0.
                    return s | match(predicate(p)) | enumerate() | skip(p.k) |
                           transform([](auto e) { return numbered(e.index, e.value); });
                },
                [](ints v, P p) { return dropped(numbered(kept(v, p)), p.k); }),
            forwards(
                "zip take | reverse | transform",
                [](auto const& s, P p) {
                    // Two views walk the same source at once, one of them cut to n elements. The
                    // reversed walk has to start at the last common pair: {1, 2, 3} with n = 2
                    // gives -2 and then -1.
                    return s | zip(s | take(p.n)) | reverse |
                           transform([](auto const& e) { return combined(e.first, e.second); });
                },
                [](ints v, P p) { return reversed(zipped(v, front(v, p.n))); }),
            forwards(
                "zip(reverse, filter) | transform",
                [](auto const& s, P p) {
                    return zip(s | reverse, s | filter(predicate(p))) |
                           transform([](auto const& e) { return combined(e.first, e.second); });
                },
                [](ints v, P p) { return zipped(reversed(v), removed(v, p)); }),
            forwards(
                "zip(stride, last, reverse) | reverse | transform",
                [](auto const& s, P p) {
                    // The three inputs have different lengths for most counts, and the reversed
                    // walk must line them up at the end of the shortest. Three inputs arrive as a
                    // tuple, while two arrive as a pair.
                    return zip(s | stride(at_least_one(p.k)), s | last(p.n), s | reverse) |
                           reverse | transform([](auto const& e) {
                               return combined(std::get<0>(e), std::get<1>(e), std::get<2>(e));
                           });
                },
                [](ints v, P p) {
                    return reversed(
                        zipped(strided(v, at_least_one(p.k)), back(v, p.n), reversed(v)));
                }),
            forwards(
                "take_while", [](auto const& s, P p) { return s | take_while(predicate(p)); },
                [](ints v, P p) { return taken_while(v, p); }),
            forwards(
                "reverse | take_while | take",
                [](auto const& s, P p) {
                    return s | reverse | take_while(predicate(p)) | take(p.n);
                },
                [](ints v, P p) { return front(taken_while(reversed(v), p), p.n); }),
            both_ways(
                "skip_while", [](auto const& s, P p) { return s | skip_while(predicate(p)); },
                [](ints v, P p) { return skipped_while(v, p); }),
            both_ways(
                "skip_while | reverse",
                [](auto const& s, P p) { return s | skip_while(predicate(p)) | reverse; },
                [](ints v, P p) { return reversed(skipped_while(v, p)); }),
            both_ways(
                "skip_while | last | take",
                [](auto const& s, P p) {
                    return s | skip_while(predicate(p)) | last(p.n) | take(p.k);
                },
                [](ints v, P p) { return front(back(skipped_while(v, p), p.n), p.k); }),
            forwards(
                "match | skip_while",
                [](auto const& s, P p) {
                    // A fixed test on 3 is used in front because elements that had passed match
                    // with the same predicate would all be skipped afterwards, leaving nothing to
                    // compare.
                    return s | match([](int x) { return x % 3 != 0; }) | skip_while(predicate(p));
                },
                [](ints v, P p) {
                    // Erasing the multiples of 3 is the same as matching the others. It holds for
                    // negative elements too, since -3 % 3 is 0.
                    v.erase(std::remove_if(v.begin(), v.end(), [](int x) { return x % 3 == 0; }),
                            v.end());
                    return skipped_while(v, p);
                }),
            both_ways(
                "concat", [](auto const& s, P) { return s | concat(s); },
                [](ints v, P) { return concatenated(v, v); }),
            both_ways(
                "concat reversed | take",
                [](auto const& s, P p) { return s | concat(s | reverse) | take(p.n); },
                [](ints v, P p) { return front(concatenated(v, reversed(v)), p.n); }),
            both_ways(
                "take | concat temporary | last",
                [](auto const& s, P p) {
                    // The vector is a temporary, while the view is returned and walked later. The
                    // shape therefore relies on concat keeping these two elements itself.
                    return s | take(p.n) | concat(ints{p.m, p.r}) | last(p.k);
                },
                [](ints v, P p) {
                    return back(concatenated(front(v, p.n), ints{p.m, p.r}), p.k);
                }),
            forwards(
                "concat | skip", [](auto const& s, P p) { return s | concat(s) | skip(p.n); },
                [](ints v, P p) { return dropped(concatenated(v, v), p.n); }),
            forwards(
                "skip | concat | take_while",
                [](auto const& s, P p) {
                    // The elements of the second half all satisfy the predicate. If those of the
                    // first half do too, the walk runs on to the very end; otherwise it stops
                    // inside the first half.
                    return s | skip(p.n) | concat(s | match(predicate(p))) |
                           take_while(predicate(p));
                },
                [](ints v, P p) {
                    return taken_while(concatenated(dropped(v, p.n), kept(v, p)), p);
                }),
            both_ways(
                "filter | split | flatten",
                [](auto const& s, P p) {
                    // The pieces are texts, so flattening them gives single characters, and the
                    // model's vector holds char to match. Empty pieces add nothing.
                    return s | filter(predicate(p)) | split(separators(p)) | flatten();
                },
                [](ints v, P p) { return letters_of_pieces(removed(v, p), p); }),
            both_ways(
                "split | concat | flatten | take",
                [](auto const& s, P p) {
                    // The reversal applies to the elements, not to their digits: {12, 3} reads
                    // "123" in the first half and "312" in the second.
                    return s | split(separators(p)) | concat(s | reverse | split(separators(p))) |
                           flatten() | take(p.n);
                },
                [](ints v, P p) {
                    return front(
                        concatenated(letters_of_pieces(v, p), letters_of_pieces(reversed(v), p)),
                        p.n);
                }),
            forwards(
                "transform to vector | flatten",
                [](auto const& s, P) {
                    // The callable returns a new vector for each element, which nothing else owns.
                    // The walk depends on flatten holding it until its copies have been visited.
                    return s | transform([](int x) { return repeated(x); }) | flatten();
                },
                [](ints v, P) { return flattened_repeats(v); }),
            forwards(
                "transform to range | flatten | skip",
                [](auto const& s, P p) {
                    return s | transform([](int x) { return counted(x); }) | flatten() | skip(p.n);
                },
                [](ints v, P p) { return dropped(flattened_counts(v), p.n); })),
        // filter_map, slide, pairwise, chunk_by, dedup, scan, cycle, zip_with, flatten(separator)
        std::make_tuple(
            both_ways(
                "filter_map",
                [](auto const& s, P p) {
                    // The parameters are captured by value, so the callable stored in the view
                    // does not hold on to the reference that build was given.
                    return s | filter_map([p](int x) { return tripled_if_kept(x, p); });
                },
                [](ints v, P p) { return filter_mapped(v, p); }),
            both_ways(
                "reverse | filter_map | take",
                [](auto const& s, P p) {
                    return s | reverse | filter_map([p](int x) { return tripled_if_kept(x, p); }) |
                           take(p.n);
                },
                [](ints v, P p) { return front(filter_mapped(reversed(v), p), p.n); }),
            both_ways(
                "slide | flatten",
                [](auto const& s, P p) { return s | slide(at_least_one(p.n)) | flatten(); },
                [](ints v, P p) { return windows_flattened(v, at_least_one(p.n)); }),
            both_ways(
                "slide | reverse | take | flatten",
                [](auto const& s, P p) {
                    return s | slide(at_least_one(p.n)) | reverse | take(p.k) | flatten();
                },
                [](ints v, P p) {
                    auto const n = at_least_one(p.n);
                    ints out;
                    auto const all = windows_flattened(v, n);
                    // Windows are all exactly n long, so the division gives their number. When n
                    // is larger than the length there are none, the loop below is not entered, and
                    // w * n is not computed for a huge n.
                    std::size_t const count = all.size() / static_cast<std::size_t>(n);
                    // After the decrement, count - w is the number of windows written so far
                    // including this one. With {1, 2, 3, 4}, n = 2 and k = 2 there are three
                    // windows: w = 2 writes 3, 4, then w = 1 writes 2, 3, and w = 0 stops the loop
                    // as 3 > 2. The order inside a window stays forward.
                    for (std::size_t w = count; w-- > 0 && count - w <= p.k;)
                        out.insert(out.end(), all.begin() + static_cast<std::ptrdiff_t>(w * n),
                                   all.begin() + static_cast<std::ptrdiff_t>((w + 1) * n));
                    return out;
                }),
            forwards(
                "match | slide | transform(sum)",
                [](auto const& s, P p) {
                    return s | match(predicate(p)) | slide(at_least_one(p.n)) |
                           transform([](auto w) { return w | sum(); });
                },
                [](ints v, P p) { return window_sums(kept(v, p), at_least_one(p.n)); }),
            both_ways(
                "pairwise | filter_map",
                [](auto const& s, P) {
                    // The optional is always filled, so filter_map acts as a plain mapping here.
                    // Unlike the transform shapes, this one is also walked backwards.
                    return s | pairwise() | filter_map([](auto const& e) {
                               return std::optional<int>(combined(e.first, e.second));
                           });
                },
                [](ints v, P) { return pairs_combined(v); }),
            forwards(
                "filter | pairwise | transform",
                [](auto const& s, P p) {
                    return s | filter(predicate(p)) | pairwise() |
                           transform([](auto const& e) { return combined(e.first, e.second); });
                },
                [](ints v, P p) { return pairs_combined(removed(v, p)); }),
            both_ways(
                "chunk_by | flatten(m)",
                [](auto const& s, P p) {
                    return s | chunk_by([p](int a, int b) { return alike(a, b, p); }) |
                           flatten(p.m);
                },
                [](ints v, P p) { return joined_with(runs(v, p), ints{p.m}); }),
            both_ways(
                "match | chunk_by | reverse | flatten",
                [](auto const& s, P p) {
                    return s | match([](int x) { return x % 3 != 0; }) |
                           chunk_by([p](int a, int b) { return alike(a, b, p); }) | reverse |
                           flatten();
                },
                [](ints v, P p) {
                    v.erase(std::remove_if(v.begin(), v.end(), [](int x) { return x % 3 == 0; }),
                            v.end());
                    ints out;
                    // The order of the runs is reversed but not the elements inside them, hence
                    // the reverse iterators outside and the forward ones inside.
                    auto const r = runs(v, p);
                    for (auto it = r.rbegin(); it != r.rend(); ++it)
                        out.insert(out.end(), it->begin(), it->end());
                    return out;
                }),
            forwards(
                "chunk_by | transform(join)",
                [](auto const& s, P p) {
                    return s | chunk_by([p](int a, int b) { return alike(a, b, p); }) |
                           transform([](auto run) { return run | join(" "); });
                },
                [](ints v, P p) { return run_texts(v, p); }),
            both_ways(
                "dedup", [](auto const& s, P) { return s | dedup(); },
                [](ints v, P) { return deduped(v); }),
            both_ways(
                "dedup(eq) | take",
                [](auto const& s, P p) {
                    return s | dedup([p](int a, int b) { return alike(a, b, p); }) | take(p.n);
                },
                [](ints v, P p) { return front(deduped(v, p), p.n); }),
            both_ways(
                "reverse | dedup(eq) | last",
                [](auto const& s, P p) {
                    // Reversing first changes which element of a run survives: now the last one in
                    // source order does. With m = 3, {1, 4, 2} is read as 2, 4, 1 and gives 2, 4.
                    return s | reverse | dedup([p](int a, int b) { return alike(a, b, p); }) |
                           last(p.n);
                },
                [](ints v, P p) { return back(deduped(reversed(v), p), p.n); }),
            forwards(
                "scan",
                [](auto const& s, P p) {
                    // The step is not symmetric in its arguments, so swapping the accumulator and
                    // the element would show. A repeated walk has to start from p.r again to pass.
                    return s | scan(p.r, [](int acc, int x) { return acc - 2 * x; });
                },
                [](ints v, P p) { return scanned(v, p.r); }),
            forwards(
                "filter | scan | take",
                [](auto const& s, P p) {
                    return s | filter(predicate(p)) |
                           scan(p.r, [](int acc, int x) { return acc - 2 * x; }) | take(p.n);
                },
                [](ints v, P p) { return front(scanned(removed(v, p), p.r), p.n); }),
            forwards(
                "cycle | take",
                [](auto const& s, P p) { return s | cycle() | take(cycle_count(p.n)); },
                [](ints v, P p) { return cycled(v, cycle_count(p.n)); }),
            forwards(
                "match | cycle | skip | take",
                [](auto const& s, P p) {
                    return s | match(predicate(p)) | cycle() | skip(cycle_count(p.k)) |
                           take(cycle_count(p.n));
                },
                [](ints v, P p) {
                    // Takes k more elements than needed and drops the first k, which leaves n. For
                    // {5, 6} with n = 3 and k = 2 the cycle 5, 6, 5, 6, 5 becomes 5, 6, 5. Both
                    // counts are reduced, so the sum is at most 398.
                    return dropped(cycled(kept(v, p), cycle_count(p.n) + cycle_count(p.k)),
                                   cycle_count(p.k));
                }),
            both_ways(
                "zip_with(reverse, take)",
                [](auto const& s, P p) {
                    // The first two inputs are equally long, so the result has min(n, size)
                    // elements. Going backwards, the reversed input must be entered at that length
                    // and not at its own end.
                    return zip_with([](int a, int b, int c) { return combined(a, b, c); }, s,
                                    s | reverse, s | take(p.n));
                },
                [](ints v, P p) { return zipped(v, reversed(v), front(v, p.n)); }),
            both_ways(
                "zip_with(last) | reverse",
                [](auto const& s, P p) {
                    return s |
                           zip_with([](int a, int b) { return combined(a, b); }, s | last(p.n)) |
                           reverse;
                },
                [](ints v, P p) { return reversed(zipped(v, back(v, p.n))); }),
            forwards(
                "zip_with(match)",
                [](auto const& s, P p) {
                    return s | zip_with([](int a, int b) { return combined(a, b); },
                                        s | match(predicate(p)));
                },
                [](ints v, P p) { return zipped(v, kept(v, p)); }),
            both_ways(
                "chunk | flatten(m, r)",
                [](auto const& s, P p) {
                    return s | chunk(at_least_one(p.n)) | flatten(ints{p.m, p.r});
                },
                [](ints v, P p) {
                    return joined_with(groups_of(v, at_least_one(p.n)), ints{p.m, p.r});
                }),
            both_ways(
                "chunk | flatten(range) | reverse | take",
                [](auto const& s, P p) {
                    // For m = 1 this is range(1, 0), an empty separator, so the groups follow one
                    // another directly. For m = 4 the separator is 1, 2, 3.
                    return s | chunk(at_least_one(p.n)) | flatten(range(1, p.m - 1)) | reverse |
                           take(p.k);
                },
                [](ints v, P p) {
                    ints separator;
                    for (int x = 1; x <= p.m - 1; ++x)
                        separator.push_back(x);
                    return front(reversed(joined_with(groups_of(v, at_least_one(p.n)), separator)),
                                 p.k);
                }),
            forwards(
                "transform to vector | flatten(m) | skip",
                [](auto const& s, P p) {
                    return s | transform([](int x) { return repeated(x); }) | flatten(p.m) |
                           skip(p.k);
                },
                [](ints v, P p) {
                    // Empty groups are kept in this list because the separator is still due beside
                    // them. For {4, 1} and m = 2 the groups are {} and {1}, and the result is 2,
                    // 1.
                    std::vector<ints> groups;
                    for (int x : v)
                        groups.push_back(repeated(x));
                    return dropped(joined_with(groups, ints{p.m}), p.k);
                })),
#endif
        std::tuple<>());

    return table;
}

// current() may return a reference. Decaying its type gives a plain value type that a std::vector
// can hold and that can be compared with the model's.
template <class V>
using element_of = std::decay_t<decltype(std::declval<V&>().current())>;

/// Walks a copy with first/next; stops after limit elements, since a correct walk is shorter.
template <class V>
std::vector<element_of<V>> walk_forwards(V const& view, std::size_t limit) {
    std::vector<element_of<V>> out;
    // Walking moves the view's own position, so the work is done on a copy and the const view can
    // be used again by later checks.
    V walk(view);
    // first() and next() report whether there is a current element, and current() is read only
    // after a true answer. The size test lets one element beyond the limit in and then stops, so a
    // walk that does not end turns into a mismatch, not a hang.
    for (bool on = walk.first(); on && out.size() <= limit; on = walk.next())
        out.push_back(walk.current());
    return out;
}

/// Walks a copy with last/previous, with the same limit.
template <class V>
std::vector<element_of<V>> walk_backwards(V const& view, std::size_t limit) {
    std::vector<element_of<V>> out;
    V walk(view);
    // The mirror of the forward loop: last() moves to the final element and previous() steps back
    // until it answers false. The elements come out in reverse order, and the caller compares them
    // with the reversed model.
    for (bool on = walk.last(); on && out.size() <= limit; on = walk.previous())
        out.push_back(walk.current());
    return out;
}

/// What print writes for the view.
template <class V>
std::string printed(V const& view) {
    std::ostringstream buffer;
    // print writes to std::cout, so its buffer is swapped for the time of the call. The old one
    // must be put back before this function returns, because the local buffer is destroyed then
    // and std::cout would be left pointing at it.
    std::streambuf* const old = std::cout.rdbuf(buffer.rdbuf());
    view | print;
    std::cout.rdbuf(old);
    return buffer.str();
}

/// Checks the sinks other than join and print against the model's elements.
template <class V, class E, class Report>
void checks_sinks(V const& view, std::vector<E> const& expected, params const& p,
                  Report const& report) {
    // Counts first, since a wrong length would make most of the later checks fail too and the
    // report names only the first one that does.
    if ((view | count()) != expected.size())
        report("through count()", std::to_string(view | count()) + " elements");
    if ((view | to<std::vector>()) != expected)
        report("through to<std::vector>()", joined(view | to<std::vector>()));
    auto const as_list = view | to<std::list>();
    if (std::vector<E>(as_list.begin(), as_list.end()) != expected)
        report("through to<std::list>()", joined(std::vector<E>(as_list.begin(), as_list.end())));
    // The fold builds the sequence itself, so it checks the order in which elements are passed on
    // and not just a total. The accumulator is passed and returned by value.
    auto const push = [](std::vector<E> acc, E const& e) {
        acc.push_back(e);
        return acc;
    };
    if ((view | fold(std::vector<E>(), push)) != expected)
        report("through fold", joined(view | fold(std::vector<E>(), push)));
    // Adds up in the element type, starting from its default value: for texts this joins them, and
    // for char the running total is converted back to char after every addition.
    E const total = std::accumulate(expected.begin(), expected.end(), E{});
    if (!((view | sum()) == total))
        report("through sum()", text_of(view | sum()) + ", expected the sum " + text_of(total));

    // Turns an iterator into an optional element. The end iterator, which the standard searches
    // return for empty input or no match, becomes an empty optional and is not dereferenced.
    auto const at = [&](auto i) {
        return i == expected.end() ? std::optional<E>() : std::optional<E>(*i);
    };
    auto const expect_element = [&](char const* how, std::optional<E> const& actual,
                                    std::optional<E> const& model) {
        // Two empty optionals compare equal and an empty one differs from any value, so this also
        // checks that a sink gives nothing for an empty view.
        if (actual != model)
            report(how, text_of(actual) + ", expected " + text_of(model));
    };
    expect_element("through minimum()", view | minimum(),
                   at(std::min_element(expected.begin(), expected.end())));
    expect_element("through maximum()", view | maximum(),
                   at(std::max_element(expected.begin(), expected.end())));
    // This file has front and back of its own, the models of take and last.
    expect_element("through front()", view | ::front(), at(expected.begin()));
    // back() must not be called on an empty vector, hence the test. The other expectations avoid
    // this by going through iterators.
    expect_element("through back()", view | ::back(),
                   expected.empty() ? std::optional<E>() : std::optional<E>(expected.back()));

    // The sorting, counting and printing sinks, and a composed one.
    std::optional<std::pair<E, E>> const bounds =
        expected.empty() ? std::nullopt
                         : std::optional<std::pair<E, E>>(std::pair<E, E>(
                               *std::min_element(expected.begin(), expected.end()),
                               *std::max_element(expected.begin(), expected.end())));
    if ((view | minmax()) != bounds)
        report("through minmax()", "another pair");
    std::vector<E> ascending = expected;
    std::stable_sort(ascending.begin(), ascending.end());
    if ((view | sorted()) != ascending)
        report("through sorted()", joined(view | sorted()));
    std::vector<E> descending = expected;
    // Sorted by the turned-round comparison and not by reversing the ascending list, which keeps
    // equal elements in their original order.
    std::stable_sort(descending.begin(), descending.end(),
                     [](E const& a, E const& b) { return b < a; });
    // Between 0 and 7, so both an empty answer and a count above a short length occur. With {3, 1,
    // 2} and a count of 2, the expected result is {3, 2}, largest first.
    count_type const best = p.k % 8;
    if ((view | top(best)) != front(descending, best))
        report("through top()", joined(view | top(best)));
    std::map<E, std::uint64_t> tally;
    std::map<bool, std::vector<E>> groups;
    // Keys appear in the two maps only when an element has them. If all elements are chosen,
    // groups has no entry for false, so group_by must not add an empty group.
    for (E const& e : expected) {
        ++tally[e];
        groups[chosen(e, p)].push_back(e);
    }
    if ((view | count_by()) != tally)
        report("through count_by()", "other counts");
    auto const by_choice = [&p](E const& e) { return chosen(e, p); };
    if ((view | group_by(by_choice)) != groups)
        report("through group_by()", "other groups");
    // check_walks has already compared this text with the model, so it can serve as the reference
    // for the other two ways of writing.
    std::string const line = printed(view);
    std::ostringstream to_stream;
    view | print(to_stream);
    if (to_stream.str() != line)
        report("through print(os)", to_stream.str());
    std::ostringstream shifted;
    shifted << view;
    // The operator writes the same text as print but without the newline at the end, which is
    // added here for the comparison.
    if (shifted.str() + "\n" != line)
        report("through <<", shifted.str());
    std::vector<E> chosen_ones;
    std::copy_if(expected.begin(), expected.end(), std::back_inserter(chosen_ones), by_choice);
    // The parentheses join the adaptor and the sink into one object before the view is involved,
    // so this tests the composition and not a chain of two steps.
    if ((view | (match(by_choice) | to<std::vector>())) != chosen_ones)
        report("through (match | to<std::vector>())", "other elements");

    std::size_t calls = 0;
    // Counts its calls to show that a sink stops as early as it can. It captures the counter by
    // reference, so the count survives even if the sink copies the callable.
    auto const predicate = [&calls, &p](E const& e) {
        ++calls;
        return chosen(e, p);
    };
    auto const answers = [&](char const* how, bool actual, bool model, bool stop_at) {
        if (actual != model)
            report(how, actual ? "true" : "false");
        // stop_at is the answer that settles the question: true for any_of and none_of, false for
        // all_of. For {3, 4, 6} with m = 2, any_of must call the predicate twice and all_of once.
        if (calls != tested_until(expected, stop_at, p))
            report(how, "the predicate called " + std::to_string(calls) + " times");
        // Each check must start from zero. The next sink runs while the arguments of the next call
        // are evaluated, so the counter has to be cleared here, after the comparison.
        calls = 0;
    };
    // The same test without the counter, for the standard algorithms. Using the counting one there
    // would add the model's own calls to the total.
    auto const by = [&p](E const& e) { return chosen(e, p); };
    answers("through any_of", view | any_of(predicate),
            std::any_of(expected.begin(), expected.end(), by), true);
    answers("through all_of", view | all_of(predicate),
            std::all_of(expected.begin(), expected.end(), by), false);
    answers("through none_of", view | none_of(predicate),
            std::none_of(expected.begin(), expected.end(), by), true);
    auto const found = view | find(predicate);
    expect_element("through find", found, at(std::find_if(expected.begin(), expected.end(), by)));
    if (calls != tested_until(expected, true, p))
        report("through find", "the predicate called " + std::to_string(calls) + " times");
}

/// Checks one shape over one source: its walks, then the sinks and drivers.
template <class Shape, class Source>
void check_walks(Shape const& s, char const* source_name, Source const& source,
                 ints const& elements, params const& p) {
    // The view may refer to the source and not copy it, so the source has to outlive this
    // function. The callers pass it by reference for the whole call.
    auto const view = s.build(source, p);
    using V = std::decay_t<decltype(view)>;
    using E = element_of<V>;
    // Without this check an int compared with a double, for example, could agree by conversion and
    // hide a wrong element type.
    static_assert(std::is_same_v<E, typename decltype(s.model(elements, p))::value_type>,
                  "a shape's model must produce the view's element type");
    auto const expected = s.model(elements, p);
    std::string const expected_text = joined(expected);
    // One more than the right length. The loops that use it can thus collect surplus elements,
    // enough to show in the report, before they give up.
    std::size_t const limit = expected.size() + 1;
    // Does not return, because fail aborts. The checks below can therefore follow one another
    // without an else, and the report names the first one that failed.
    auto report = [&](char const* how, std::string const& actual) {
        fail(s.name, source_name, how, p, elements, expected_text, actual);
    };

    auto const forward = walk_forwards(view, limit);
    if (forward != expected)
        report("walked forwards", joined(forward));
    // A second walk from the same view finds state that the copies share and that the first walk
    // left changed.
    if (walk_forwards(view, limit) != expected)
        report("walked forwards a second time", joined(walk_forwards(view, limit)));
    // Decided at compile time, so walk_backwards is not instantiated for shapes marked as forward
    // only.
    if constexpr (Shape::backward) {
        auto const backward = walk_backwards(view, limit);
        // The expected elements turned round. The report lambda always prints the forward text, so
        // this branch calls fail itself with the reversed one.
        std::vector<E> const expected_backward(expected.rbegin(), expected.rend());
        if (backward != expected_backward)
            fail(s.name, source_name, "walked backwards", p, elements, joined(expected_backward),
                 joined(backward));
    }

    std::string const text = view | join(",");
    if (text != expected_text)
        report("through join(\",\")", text);
    // print ends its line with a newline that join does not write, so it is added to the expected
    // text.
    if (printed(view) != expected_text + "\n")
        report("through print", printed(view));

    std::vector<E> seen;
    for_each(view, [&](E const& e) { seen.push_back(e); });
    if (seen != expected)
        report("through for_each", joined(seen));
    // The vector is shared by several checks and must be emptied before each one, or the elements
    // of the previous check would be counted again.
    seen.clear();
    view | [&](E const& e) { seen.push_back(e); };
    if (seen != expected)
        report("through a callable on the right of |", joined(seen));
    seen.clear();
    for (auto&& e : view) {
        // The loop is driven by the view's own iterators, so it needs a limit of its own to get
        // out if they do not reach the end.
        if (seen.size() > limit)
            break;
        seen.push_back(e);
    }
    if (seen != expected)
        report("through range-based for", joined(seen));

    checks_sinks(view, expected, p, report);

    seen.clear();
    // Collects the verdict on the two flags over all calls, since the callable cannot stop the
    // walk. With no elements there is no call and the value stays true.
    bool flags_right = true;
    ::apply(view, [&](E const& e, bool is_first, bool is_last) {
        // Both tests use the number of elements seen so far, so they must come before the
        // push_back. With three expected elements the third call has seen.size() == 2, and 2 + 1
        // == 3 makes it the last. A single element is first and last at once.
        flags_right = flags_right && is_first == seen.empty() &&
                      is_last == (seen.size() + 1 == expected.size());
        seen.push_back(e);
    });
    if (seen != expected || !flags_right)
        report(flags_right ? "through apply" : "through apply, with wrong is_first or is_last",
               joined(seen));
}

/// Checks one shape over one source, with the walks the shape allows.
template <class Shape, class Source>
void check(Shape const& s, char const* source_name, Source const& source, ints const& elements,
           params const& p) {
    if constexpr (Shape::forward)
        check_walks(s, source_name, source, elements, p);
}

} // namespace

// Called by the fuzzing engine once per input. It decodes the fixed bytes, builds the elements of
// both kinds of source, and then runs the one selected shape over the one selected source. Apart
// from the static tables nothing is kept between calls, so an input gives the same result when
// repeated.
extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    reader in(data, size);
    std::uint8_t const shape_byte = in.byte();
    std::uint8_t const source = in.byte();
    // Elements of a braced list are evaluated from left to right, so the first count really is
    // byte 2 and the second byte 3.
    std::uint8_t const count_bytes[] = {in.byte(), in.byte()};
    std::uint8_t const m_byte = in.byte();
    std::uint8_t const r_byte = in.byte();
    std::uint8_t const pattern_byte = in.byte();
    int const lo = static_cast<signed char>(in.byte());
    // The offset runs from -4 to 43. The remainders 0 to 3 put hi below lo and make the range
    // empty, 4 gives a single element, and 47 gives the longest range with 44.
    int const hi = lo + in.byte() % 48 - 4;

    ints elements;
    // Bytes after the 64th element are ignored. The limit bounds the cost of the shapes, whose
    // results can be much longer than the input.
    while (in.left() != 0 && elements.size() < 64)
        elements.push_back(static_cast<signed char>(in.byte()));
    ints range_elements;
    // Includes hi, as range does. With hi below lo the loop does not run and the model starts from
    // an empty vector.
    for (int x = lo; x <= hi; ++x)
        range_elements.push_back(x);

    params p;
    p.m = 1 + m_byte % 8;
    // The modulus 2m - 1 is the number of possible remainders. For m = 3 the byte is reduced to 0
    // to 4 and shifted to -2 to 2. For m = 1 the only result is 0.
    p.r = r_byte % (2 * p.m - 1) - (p.m - 1);
    p.pattern = pattern_byte % grep_pattern_count;

    // Unpacks the table into a parameter pack, because its entries differ in type and cannot be
    // reached with an index known only at run time.
    std::apply(
        [&](auto const&... s) {
            auto run = [&](auto const& one) {
                // The length of the source actually used, so that counts near the length fall just
                // before, at and just after its real end. This is why the counts are decoded here
                // and not with the other parameters.
                std::size_t const length =
                    source % 3 == 2 ? range_elements.size() : elements.size();
                p.n = read_count(count_bytes[0], length);
                p.k = read_count(count_bytes[1], length);
                // The list and the range are temporaries in the call to check. They live until it
                // returns, which covers every use of the view built over them.
                if (source % 3 == 0)
                    check(one, "std::vector", elements, elements, p);
                else if (source % 3 == 1)
                    check(one, "std::list", std::list<int>(elements.begin(), elements.end()),
                          elements, p);
                else
                    check(one, "range", range(lo, hi), range_elements, p);
            };
            // The divisor is the number of entries in the compiled table, so the choice stays in
            // bounds when shapes are added.
            std::size_t const chosen = shape_byte % sizeof...(s);
            // The fold below goes through the entries from left to right and raises the index at
            // each, so exactly one comparison succeeds and one shape runs. The others cost no more
            // than that comparison.
            std::size_t index = 0;
            ((index++ == chosen ? run(s) : void()), ...);
        },
        shapes());
    // The usual answer for an input that was processed. A mismatch does not get this far, as fail
    // ends the process first.
    return 0;
}
