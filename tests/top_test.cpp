/*
 * Checks picking the n greatest elements of a pipeline, greatest first, by piping it into top. The
 * result is a vector and not another view, so the whole source is walked at once and has to end.
 * The rule behind the tests is that the result equals the first n elements of a stable sort from
 * greatest to least, with equal elements in view order. It is checked on a table of small cases,
 * against std::stable_sort, and by comparing the default order with an equivalent comparison
 * passed in.
 */
#include <rill/container.hpp>
#include <rill/generate.hpp>
#include <rill/range.hpp>
#include <rill/reverse.hpp>
#include <rill/split.hpp>
#include <rill/take.hpp>
#include <rill/top.hpp>
#include <rill/transform.hpp>
#include <rill/zip.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

using ints = std::vector<int>;
using tagged = std::pair<int, char>; // compared by the number; the letter tells equal ones apart

// Ignores the letter, so {2, 'a'} and {2, 'c'} are ties here, while the == of the pair still tells
// them apart in the checks.
auto const by_number = [](tagged const& a, tagged const& b) { return a.first < b.first; };

} // namespace

TEST(Top, KeepsTheGreatestGreatestFirst) {
    ints const v{3, 1, 4, 1, 5, 9, 2, 6};
    static_assert(std::is_same_v<decltype(v | top(3)), ints>);
    struct row {
        char const* what;
        ints found;
        ints expected;
    };
    // The pipelines run while the table is being built, so each row already holds a finished
    // vector when the loop compares it.
    row const table[] = {
        {"three", v | top(3), {9, 6, 5}},
        {"one", v | top(1), {9}},
        {"none", v | top(0), {}},
        {"more than there are", v | top(100), {9, 6, 5, 4, 3, 2, 1, 1}},
        {"all of them", v | top(8), {9, 6, 5, 4, 3, 2, 1, 1}},
        {"smallest, by a comparison", v | top(3, [](int a, int b) { return a > b; }), {1, 1, 2}},
        {"empty", ints{} | top(2), {}},
        {"reversed", v | reverse | top(2), {9, 6}},
        {"a range", range(1, 1000000) | top(2), {1000000, 999999}},
        {"an endless source, taken",
         generate([n = 0]() mutable { return n++ % 7; }) | take(20) | top(4),
         {6, 6, 5, 5}},
    };
    // Naming the row in the message matters because one assertion serves the whole table.
    for (auto const& r : table)
        EXPECT_EQ(r.found, r.expected) << r.what;
    // Pieces compare as strings, so "pear" and "kiwi" come out ahead of "fig" and "apple".
    EXPECT_EQ(std::string("pear,fig,apple,kiwi") | split(",") | top(2),
              (std::vector<std::string>{"pear", "kiwi"}))
        << "owned copies of a temporary text's pieces";
}

TEST(Top, IsTheStartOfAStableSortFromGreatest) {
    // Sorted from greatest, the letters read e, a, c, f, b, d, g. So top(3) must give e, a, c, and
    // giving f in place of c would break the tie rule.
    std::vector<tagged> const v{{2, 'a'}, {1, 'b'}, {2, 'c'}, {1, 'd'},
                                {3, 'e'}, {2, 'f'}, {1, 'g'}};
    std::vector<tagged> stable = v;
    std::stable_sort(stable.begin(), stable.end(),
                     [](tagged const& a, tagged const& b) { return a.first > b.first; });
    // Runs from 0 to 8 for seven elements, covering nothing, each partial count, the exact size
    // and one more than there is.
    for (std::uint64_t n = 0; n <= v.size() + 1; ++n) {
        SCOPED_TRACE(testing::Message() << "top(" << n << ")");
        // The count is capped because an iterator past the end of the sorted vector would be
        // undefined. The explicit template argument lets std::min accept two integer types that
        // may differ.
        std::vector<tagged> const expected(stable.begin(),
                                           stable.begin() + std::min<std::size_t>(n, v.size()));
        EXPECT_EQ(v | top(n, by_number), expected) << "ties in view order";
    }
}

TEST(Top, MatchesASortOverManyShapes) {
    // Pseudo-random values with many ties, against a stable sort of all of them.
    std::uint32_t state = 12345;
    // The sizes cycle through 0 to 16 and the counts through 0 to 5, so the rounds include empty
    // input and counts above the size: round 17 asks for 5 of 0 elements.
    for (int round = 0; round != 50; ++round) {
        std::vector<tagged> v;
        int const size = round % 17;
        for (int i = 0; i != size; ++i) {
            // Unsigned arithmetic wraps around, which is well defined, and the fixed start makes
            // every run see the same values.
            state = state * 1664525u + 1013904223u;
            // The top four bits give a number from 0 to 15, so ties are common. The letter records
            // the position, from 'a' to 'p'.
            v.push_back({int(state >> 28), char('a' + i)});
        }
        std::vector<tagged> stable = v;
        std::stable_sort(stable.begin(), stable.end(),
                         [](tagged const& a, tagged const& b) { return a.first > b.first; });
        std::uint64_t const n = std::uint64_t(round % 6);
        // Without the cap, resize would pad a short vector with default pairs that top never
        // returns.
        stable.resize(std::min<std::size_t>(n, stable.size()));
        EXPECT_EQ(v | top(n, by_number), stable) << "round " << round;
    }
}

// Numbers by < take a walk of their own, which must keep exactly what a comparison given keeps,
// also at the lowest values of their type, and ties.
TEST(Top, KeepsOfNumbersWhatAComparisonGivenKeeps) {
    // Orders exactly as < does, but arrives as a comparison passed by the caller, so both results
    // below must agree.
    auto const given = [](auto a, auto b) { return a < b; };
    int const low = std::numeric_limits<int>::lowest();
    int const high = std::numeric_limits<int>::max();
    double const infinity = std::numeric_limits<double>::infinity();
    // The lowest finite double still lies above -infinity, so a walk that took it for the smallest
    // possible value would lose elements.
    double const lowest = std::numeric_limits<double>::lowest();
    // The lowest int appears as a real element, alone and repeated. It must be counted like any
    // other: top(5) of the fourth case is high, 3, 3, 0, low.
    std::vector<ints> const int_cases{
        {},           {low},           {low, low, low}, {3, low, 3, high, low, 0},
        {7, 7, 7, 7}, {5, 4, 3, 2, 1}, {1, 2, 3, 4, 5}, {0, low, -1, low, high, high, -1}};
    std::vector<std::vector<double>> const double_cases{
        {-infinity, lowest, -infinity}, {lowest, -0.0, 0.0, -infinity, infinity, 1.5, lowest}};
    // The longest case has seven elements, so 8 also asks for more than any of them has.
    for (std::uint64_t n = 1; n <= 8; ++n) {
        SCOPED_TRACE(testing::Message() << "top(" << n << ")");
        for (ints const& v : int_cases)
            EXPECT_EQ(v | top(n), v | top(n, given));
        for (std::vector<double> const& v : double_cases)
            EXPECT_EQ(v | top(n), v | top(n, given));
    }
    // The squares are 9, 4, 1, 0, 1, 4, 9, so both nines are kept and one four follows.
    EXPECT_EQ(range(-3, 3) | transform([](int x) { return x * x; }) | top(3), (ints{9, 9, 4}))
        << "computed elements";
}

// Long strings live on the heap, so that reading one after its view is gone reads freed memory.
TEST(Top, OwnsWhatItKeepsFromAViewThatOwnsIt) {
    std::string const a = "the first string, too long to be kept inside std::string";
    std::string const b = "the second string, also too long for the small buffer";
    using words = std::vector<std::string>;
    // The pairs are {a, 1}, {b, 2}, {a, 3}. They compare by string first and b is the greater,
    // then the number decides between the two with a.
    auto const kept = zip(words{a, b, a}, range(1, 9)) | top(2);
    static_assert(std::is_same_v<decltype(kept), std::vector<std::pair<std::string, int>> const>);
    EXPECT_EQ(kept, (std::vector<std::pair<std::string, int>>{{b, 2}, {a, 3}}));
}
