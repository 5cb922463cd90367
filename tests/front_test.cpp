/*
 * Checks that front() and back() read the first and last element of a view into a std::optional,
 * which is empty when the view is. A table compares both ends over many kinds of views, and a call
 * log then shows how much work a read costs: front() stops at the first element it finds, and
 * back() comes in from the end where the view can walk backwards and otherwise walks through it.
 * The last test checks that results from temporary views hold their own strings.
 */
#include <rill/container.hpp>
#include <rill/enumerate.hpp>
#include <rill/filter.hpp>
#include <rill/front.hpp>
#include <rill/match.hpp>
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
#include <vector>

namespace {

using ints = std::vector<int>;
using calls = std::vector<std::string>;

// match keeps what this accepts and filter drops it. That is why 2, 3, 4, 5, 6 has the ends 3 and
// 5 through match but 2 and 6 through filter.
auto const odd = [](int x) { return x % 2 != 0; };

} // namespace

TEST(Front, ReadsTheFirstAndLastElements) {
    static_assert(std::is_same_v<decltype(ints{} | front()), std::optional<int>>);
    static_assert(std::is_same_v<decltype(ints{} | back()), std::optional<int>>);
    ints const v{2, 3, 4, 5, 6};
    std::list<int> const l(v.begin(), v.end());
    // The reads happen while the table is built, so the temporary views in it are gone by the time
    // the loop compares the optionals. In the row that ends at INT_MAX there is no next int to
    // step to, so a walk must stop before incrementing.
    struct {
        char const* what;
        std::optional<int> front, back;
        std::optional<int> expected_front, expected_back;
    } const cases[] = {
        {"vector", v | front(), v | back(), 2, 6},
        {"empty", ints{} | front(), ints{} | back(), std::nullopt, std::nullopt},
        {"list", l | front(), l | back(), 2, 6},
        {"reverse", v | reverse | front(), v | reverse | back(), 6, 2},
        {"match", l | match(odd) | front(), l | match(odd) | back(), 3, 5},
        {"filter", v | filter(odd) | front(), v | filter(odd) | back(), 2, 6},
        {"take", v | take(3) | front(), v | take(3) | back(), 2, 4},
        {"last", l | last(2) | front(), l | last(2) | back(), 5, 6},
        {"skip", l | skip(1) | front(), l | skip(1) | back(), 3, 6},
        {"skip beyond the end", v | skip(5) | front(), v | skip(5) | back(), std::nullopt,
         std::nullopt},
        {"transform", v | transform([](int x) { return -x; }) | front(),
         v | transform([](int x) { return -x; }) | back(), -2, -6},
        {"range", range(1, 9) | front(), range(1, 9) | back(), 1, 9},
        {"range to the limit", range(INT_MAX - 1, INT_MAX) | front(),
         range(INT_MAX - 1, INT_MAX) | back(), INT_MAX - 1, INT_MAX},
        {"owning view", container_copy_view(v) | front(), container_copy_view(v) | back(), 2, 6},
        // Views that declare last() but cannot walk backwards through what lies below them.
        {"skip | take, shorter than its count", v | skip(1) | take(9) | front(),
         v | skip(1) | take(9) | back(), 3, 6},
        {"skip | match", l | skip(2) | match(odd) | front(), l | skip(2) | match(odd) | back(), 5,
         5},
        {"skip | reverse | reverse", v | skip(3) | reverse | reverse | front(),
         v | skip(3) | reverse | reverse | back(), 5, 6},
    };
    for (auto const& c : cases) {
        EXPECT_EQ(c.front, c.expected_front) << c.what;
        EXPECT_EQ(c.back, c.expected_back) << c.what;
    }
    auto const pieces = std::string("x,y,z") | split(",");
    EXPECT_EQ(pieces | front(), "x");
    EXPECT_EQ(pieces | back(), "z");
}

TEST(Front, ReadsOneElementAndBackPositionsWithLast) {
    calls log;
    auto const logged = [&log](int x) {
        log.push_back("p" + std::to_string(x));
        return x % 3 != 0;
    };
    auto const read = [&log](int x) {
        log.push_back("f" + std::to_string(x));
        return x;
    };
    ints const v{3, 1, 2, 6, 4, 9};
    // 3 is rejected as a multiple of 3 and 1 is accepted, so 2, 6, 4 and 9 never reach the
    // function.
    EXPECT_EQ(v | match(logged) | front(), 1);
    EXPECT_EQ(log, (calls{"p3", "p1"})) << "front stops at the first element";
    log.clear();
    EXPECT_EQ(v | match(logged) | back(), 4);
    EXPECT_EQ(log, (calls{"p9", "p4"})) << "back walks in from the end";
    log.clear();
    EXPECT_EQ(v | transform(read) | front(), 3);
    EXPECT_EQ(log, (calls{"f3"})) << "front reads one element";
    log.clear();
    // Skipping four leaves 4 and 9. The view offers no way in from the end, so the function runs
    // on both before 9 is known to be the last.
    EXPECT_EQ(v | skip(4) | transform(read) | back(), 9);
    EXPECT_EQ(log, (calls{"f4", "f9"})) << "a forward-only view is walked to its end";
}

// Long strings live on the heap, so that reading one after its view is gone reads freed memory.
TEST(Front, OwnsWhatItReadsFromAViewThatOwnsIt) {
    std::string const a = "the first string, too long to be kept inside std::string";
    std::string const b = "the second string, also too long for the small buffer";
    using words = std::vector<std::string>;
    auto const first = words{a, b} | enumerate() | front();
    static_assert(std::is_same_v<decltype(first), std::optional<indexed<std::string>> const>);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->value, a);
    auto const last = words{a, b} | enumerate() | back();
    ASSERT_TRUE(last);
    EXPECT_EQ(last->value, b);
    // zip ends with its shorter side, so the last pair is b with 2, not with 9.
    auto const zipped = zip(words{a, b}, range(1, 9)) | back();
    static_assert(
        std::is_same_v<decltype(zipped), std::optional<std::pair<std::string, int>> const>);
    EXPECT_EQ(zipped, (std::pair<std::string, int>(b, 2)));
    // skip(0) drops nothing, but it takes away the backward walk, so back() gets to b by going
    // forward and must still own the string it returns.
    auto const forward_only = words{a, b} | skip(0) | enumerate() | back();
    ASSERT_TRUE(forward_only);
    EXPECT_EQ(forward_only->value, b);
    words const named{a, b};
    static_assert(std::is_same_v<decltype(named | enumerate() | front()),
                                 std::optional<indexed<std::string const&>>>,
                  "over a named container the element refers to it");
}
