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

auto const by_number = [](tagged const& a, tagged const& b) { return a.first < b.first; };

} // namespace

TEST(Minimum, FindsTheSmallestAndLargestElements) {
    static_assert(std::is_same_v<decltype(ints{} | minimum()), std::optional<int>>);
    static_assert(std::is_same_v<decltype(range(1, 2) | maximum()), std::optional<int>>);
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
    EXPECT_EQ(std::string("pear,fig,apple") | split(",") | minimum(), "apple");
    EXPECT_EQ(std::string("pear,fig,apple") | split(",") | maximum(), "pear");
}

TEST(Minimum, BothReturnTheFirstOfEqualElements) {
    tagged_vector const v{{2, 'a'}, {1, 'b'}, {3, 'c'}, {1, 'd'}, {3, 'e'}};
    EXPECT_EQ(v | minimum(by_number), (tagged{1, 'b'}));
    EXPECT_EQ(v | maximum(by_number), (tagged{3, 'c'})) << "the first of the equal largest";
    EXPECT_EQ(v | reverse | minimum(by_number), (tagged{1, 'd'}));
    EXPECT_EQ(v | reverse | maximum(by_number), (tagged{3, 'e'}));
    auto const numbers = v | transform([](tagged const& t) { return t; });
    EXPECT_EQ(numbers | maximum(by_number), (tagged{3, 'c'})) << "over elements that are values";
}

TEST(Minimum, ComparesOncePerElementAfterTheFirst) {
    int comparisons = 0;
    auto const counted = [&comparisons](int a, int b) {
        ++comparisons;
        return a < b;
    };
    EXPECT_EQ(range(1, 10) | reverse | minimum(counted), 1);
    EXPECT_EQ(comparisons, 9);
}

// Long strings live on the heap, so that reading one after its view is gone reads freed memory.
TEST(Minimum, OwnsWhatItFindsInAViewThatOwnsIt) {
    std::string const a = "the first string, too long to be kept inside std::string";
    std::string const b = "the second string, also too long for the small buffer";
    using words = std::vector<std::string>;
    using scored = std::optional<std::pair<std::string, int>>;
    auto const smallest = zip(words{a, b}, range(1, 9)) | minimum();
    static_assert(std::is_same_v<decltype(smallest), scored const>);
    EXPECT_EQ(smallest, scored(std::pair(a, 1)));
    auto const largest = zip(words{a, b}, range(1, 9)) | maximum();
    EXPECT_EQ(largest, scored(std::pair(b, 2)));
}
