/*
 * Exercises the sinks minimum, maximum and minmax over containers, ranges and adapted views. A
 * pipeline ends in the sink, which hands back an optional: empty when nothing reaches it,
 * otherwise a value that no longer depends on the view. The tests pin down which of several equal
 * elements is chosen, how many comparisons a walk may make, and that results stay valid after an
 * owning view is destroyed. minmax is held to the answers of the two single sinks.
 */
#include <rill/container.hpp>
#include <rill/match.hpp>
#include <rill/minimum.hpp>
#include <rill/range.hpp>
#include <rill/reverse.hpp>
#include <rill/skip.hpp>
#include <rill/split.hpp>
#include <rill/take.hpp>
#include <rill/transform.hpp>
#include <rill/zip.hpp>

#include <gtest/gtest.h>

#include <climits>
#include <list>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

using ints = std::vector<int>;
using tagged = std::pair<int, char>; // compared by the number; the letter tells equal ones apart
using tagged_vector = std::vector<tagged>;

// Ignores the letter, while == on the pairs still compares it. So {1, 'b'} and {1, 'd'} tie in the
// search, yet an expectation can tell which of them came back.
auto const by_number = [](tagged const& a, tagged const& b) { return a.first < b.first; };

// A tagged number that is trivially copyable, which minimum keeps as a copy, not by reference.
struct plain_tagged {
    int number;
    char letter;
};
auto const by_plain_number = [](plain_tagged a, plain_tagged b) { return a.number < b.number; };

} // namespace

TEST(Minimum, FindsTheSmallestAndLargestElements) {
    // The vector's int elements must come out as optional<int>, a plain value and not a reference
    // or pointer into the container.
    static_assert(std::is_same_v<decltype(ints{} | minimum()), std::optional<int>>);
    static_assert(std::is_same_v<decltype(range(1, 2) | maximum()), std::optional<int>>);
    // Both extremes occur twice, and the smallest is not at either end of the part that skip and
    // take select: skip(3) | take(3) leaves 9, 2, 9, whose minimum is 2 and not the 1 of the whole
    // vector. The range case ending at INT_MAX includes that limit, so the walk must stop without
    // stepping past it.
    ints const v{4, 1, 3, 9, 2, 9, 1};
    std::list<int> const l(v.begin(), v.end());
    struct {
        char const* what;
        std::optional<int> found;
        std::optional<int> expected;
    } const cases[] = {
        {"minimum", v | minimum(), 1},
        {"maximum", v | maximum(), 9},
        {"minimum of a list, reversed", l | reverse | minimum(), 1},
        {"maximum after skip", v | skip(4) | maximum(), 9},
        {"minimum after skip", v | skip(3) | take(3) | minimum(), 2},
        {"minimum of one", ints{5} | minimum(), 5},
        {"empty", ints{} | minimum(), std::nullopt},
        {"empty maximum", ints{} | maximum(), std::nullopt},
        {"nothing matched", v | match([](int x) { return x > 10; }) | maximum(), std::nullopt},
        {"range", range(-5, 5) | minimum(), -5},
        {"range at the limit", range(INT_MAX - 3, INT_MAX) | maximum(), INT_MAX},
        {"transformed", v | transform([](int x) { return -x; }) | minimum(), -9},
        {"by a comparison: greater first", v | minimum([](int a, int b) { return a > b; }), 9},
        {"owning view", container_copy_view(v) | maximum(), 9},
    };
    for (auto const& c : cases)
        EXPECT_EQ(c.found, c.expected) << c.what;
    // The pieces compare as text, so apple < fig < pear, and the answer is neither the first piece
    // nor the shortest.
    EXPECT_EQ(std::string("pear,fig,apple") | split(",") | minimum(), "apple");
    EXPECT_EQ(std::string("pear,fig,apple") | split(",") | maximum(), "pear");
}

TEST(Minimum, BothReturnTheFirstOfEqualElements) {
    // The number 1 appears with b and d, and 3 with c and e. Forwards the winners are b and c;
    // reversed, the walk meets d and e first, so "first" means first in walking order, not in the
    // vector.
    tagged_vector const v{{2, 'a'}, {1, 'b'}, {3, 'c'}, {1, 'd'}, {3, 'e'}};
    EXPECT_EQ(v | minimum(by_number), (tagged{1, 'b'}));
    EXPECT_EQ(v | maximum(by_number), (tagged{3, 'c'})) << "the first of the equal largest";
    EXPECT_EQ(v | reverse | minimum(by_number), (tagged{1, 'd'}));
    EXPECT_EQ(v | reverse | maximum(by_number), (tagged{3, 'e'}));
    // The callable returns a copy, so the sink sees temporaries and cannot remember the best one
    // by its address.
    auto const numbers = v | transform([](tagged const& t) { return t; });
    EXPECT_EQ(numbers | maximum(by_number), (tagged{3, 'c'})) << "over elements that are values";

    std::vector<plain_tagged> const plain{{2, 'a'}, {1, 'b'}, {3, 'c'}, {1, 'd'}, {3, 'e'}};
    struct {
        char const* what;
        // plain_tagged has no operator==, so the rows store the expected letter and the check
        // compares that member alone.
        std::optional<plain_tagged> found;
        char expected;
    } const cases[] = {
        {"minimum", plain | minimum(by_plain_number), 'b'},
        {"maximum", plain | maximum(by_plain_number), 'c'},
        {"minimum, reversed", plain | reverse | minimum(by_plain_number), 'd'},
        {"maximum, reversed", plain | reverse | maximum(by_plain_number), 'e'},
        {"maximum of values",
         plain | transform([](plain_tagged t) { return t; }) | maximum(by_plain_number), 'c'},
    };
    for (auto const& c : cases) {
        // ASSERT leaves the test here if nothing was found, because the next line dereferences the
        // optional.
        ASSERT_TRUE(c.found) << c.what;
        EXPECT_EQ(c.found->letter, c.expected) << c.what;
    }
}

TEST(Minimum, ComparesOncePerElementAfterTheFirst) {
    int comparisons = 0;
    auto const counted = [&comparisons](int a, int b) {
        ++comparisons;
        return a < b;
    };
    // The walk runs 10, 9, ... 1, so each later element replaces the best so far. Ten elements
    // still need only nine comparisons, as the first is taken without one.
    EXPECT_EQ(range(1, 10) | reverse | minimum(counted), 1);
    EXPECT_EQ(comparisons, 9);

    // Each element is read once and tested once, as a loop over them does.
    ints const v{5, 3, 8, 1, 9, 2};
    int reads = 0;
    int tests = 0;
    auto const read = [&reads](int x) {
        ++reads;
        return x;
    };
    auto const odd = [&tests](int x) {
        ++tests;
        return x % 2 != 0;
    };
    // The counter still holds 9 from the walk above.
    comparisons = 0;
    // The filter accepts 5, 3, 1 and 9. The 5 becomes the first candidate, and the other three
    // cost one comparison each.
    EXPECT_EQ(v | transform(read) | match(odd) | maximum(counted), 9);
    EXPECT_EQ(reads, 6);
    EXPECT_EQ(tests, 6);
    EXPECT_EQ(comparisons, 3) << "one comparison per accepted element after the first";
}

TEST(Minmax, FindsBothAsMinimumAndMaximumDo) {
    using both = std::optional<std::pair<int, int>>;
    static_assert(std::is_same_v<decltype(ints{} | minmax()), both>);
    ints const v{4, 1, 3, 9, 2, 9, 1};
    struct row {
        char const* what;
        both found;
        both expected;
    };
    // A single element fills both halves of the pair. With a greater-first comparison the halves
    // swap to (9, 1), since first means smallest under the given order. The computed row reduces
    // the values to 0, 1, 3, 1, 2, 1, 1.
    row const table[] = {
        {"both", v | minmax(), std::pair(1, 9)},
        {"one element", ints{5} | minmax(), std::pair(5, 5)},
        {"empty", ints{} | minmax(), std::nullopt},
        {"a range", range(-3, 3) | minmax(), std::pair(-3, 3)},
        {"by a comparison", v | minmax([](int a, int b) { return a > b; }), std::pair(9, 1)},
        {"computed", v | transform([](int x) { return x % 4; }) | minmax(), std::pair(0, 3)},
    };
    for (auto const& r : table)
        EXPECT_EQ(r.found, r.expected) << r.what;
    EXPECT_EQ(std::string("pear,fig,apple") | split(",") | minmax(),
              std::pair(std::string("apple"), std::string("pear")))
        << "owned copies of a temporary text's pieces";
}

// Ties go to the first largest element, unlike std::minmax_element, which returns the last one.
TEST(Minmax, ChoosesAmongEqualOnesAsMinimumAndMaximumDo) {
    tagged_vector const v{{2, 'a'}, {1, 'b'}, {3, 'c'}, {1, 'd'}, {3, 'e'}};
    // Forwards the pair is b and c, and over the reversed copy d and e. The single-element vector
    // checks that one element serves as both.
    for (auto const& walked : {v, tagged_vector(v.rbegin(), v.rend()), tagged_vector{{1, 'x'}}}) {
        auto const both = walked | minmax(by_number);
        ASSERT_TRUE(both);
        EXPECT_EQ(both->first, *(walked | minimum(by_number)));
        EXPECT_EQ(both->second, *(walked | maximum(by_number)));
    }
    int comparisons = 0;
    auto const counted = [&comparisons](int a, int b) {
        ++comparisons;
        return a < b;
    };
    // Nine elements follow the first and each is compared twice, which gives 18.
    EXPECT_EQ(range(1, 10) | minmax(counted), std::pair(1, 10));
    EXPECT_EQ(comparisons, 18) << "minimum's and maximum's comparison per element after the first";
}

// Long strings live on the heap, so that reading one after its view is gone reads freed memory.
TEST(Minimum, OwnsWhatItFindsInAViewThatOwnsIt) {
    std::string const a = "the first string, too long to be kept inside std::string";
    std::string const b = "the second string, also too long for the small buffer";
    using words = std::vector<std::string>;
    using scored = std::optional<std::pair<std::string, int>>;
    // zip stops after two pairs, when the words run out. The view and its vector die at the end of
    // this statement, so the string in the result must be a copy.
    auto const smallest = zip(words{a, b}, range(1, 9)) | minimum();
    static_assert(std::is_same_v<decltype(smallest), scored const>);
    EXPECT_EQ(smallest, scored(std::pair(a, 1)));
    auto const largest = zip(words{a, b}, range(1, 9)) | maximum();
    EXPECT_EQ(largest, scored(std::pair(b, 2)));
}

TEST(Minmax, OwnsWhatItFindsInAViewThatOwnsIt) {
    std::string const a = "the first string, too long to be kept inside std::string";
    std::string const b = "the second string, also too long for the small buffer";
    using words = std::vector<std::string>;
    using entry = std::pair<std::string, int>;
    // The words are given in reverse order, so a is paired with 2 and b with 1. The pairs are
    // ordered by string first, which makes {a, 2} the smallest although its number is larger.
    auto const both = zip(words{b, a}, range(1, 9)) | minmax();
    static_assert(std::is_same_v<decltype(both), std::optional<std::pair<entry, entry>> const>);
    EXPECT_EQ(both, (std::optional<std::pair<entry, entry>>({{a, 2}, {b, 1}})));
}
