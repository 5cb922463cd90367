/*
 * Checks a view that hands out one stored value over and over, either endlessly or a given number
 * of times. Compile-time assertions fix the view types and walking directions, then the views are
 * collected into vectors and compared. The endless form is cut by a take before it is collected,
 * since such a walk has no end of its own.
 */
#include <rill/count.hpp>
#include <rill/repeat.hpp>
#include <rill/reverse.hpp>
#include <rill/skip.hpp>
#include <rill/take.hpp>
#include <rill/transform.hpp>

#include "test_support.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using strings = std::vector<std::string>;

} // namespace

TEST(Repeat, EndlessOneWalksForwardsOnly) {
    static_assert(std::is_same_v<decltype(repeat(7)), repeat_view<int>>);
    static_assert(!walks_backward_v<repeat_view<int>>);
    static_assert(std::is_same_v<decltype(repeat("ab")), repeat_view<char const*>>);
    static_assert(std::is_same_v<detail::reference_t<repeat_view<int>>, int const&>);
    static_assert(std::is_base_of_v<std::forward_iterator_tag,
                                    decltype(repeat(1).begin())::iterator_concept>);
    // An endless view has room for a skip of 10^12, so the take after it still yields two
    // elements.
    test::row<std::vector<int>> const table[] = {
        {"take", test::forward(repeat(7) | take(3)), {7, 7, 7}},
        {"take none", test::forward(repeat(7) | take(0)), {}},
        {"skip far, then take", test::forward(repeat(4) | skip(1000000000000) | take(2)), {4, 4}},
        {"transformed",
         test::forward(repeat(2) | transform([](int x) { return x * 3; }) | take(2)),
         {6, 6}},
    };
    for (auto const& r : table)
        EXPECT_EQ(r.found, r.expected) << r.what;
    EXPECT_EQ(test::forward(repeat(std::string("ab")) | take(2)), (strings{"ab", "ab"}));
}

TEST(Repeat, CountedOneWalksEitherWayAndTurnsAround) {
    static_assert(std::is_same_v<decltype(repeat(7, 3)), repeat_n_view<int>>);
    static_assert(walks_backward_v<repeat_n_view<int>>);
    struct row {
        std::uint64_t n;
        std::vector<int> expected;
    };
    row const table[] = {{0, {}}, {1, {5}}, {3, {5, 5, 5}}};
    for (auto const& r : table) {
        SCOPED_TRACE(testing::Message() << "repeat(5, " << r.n << ")");
        auto const view = repeat(5, r.n);
        EXPECT_EQ(test::forward(view), r.expected);
        EXPECT_EQ(test::backward(view), r.expected);
        EXPECT_EQ(view | count(), r.n);
        // A take past the end stops at the end: n = 1 gives 1 element, n = 3 gives 2.
        EXPECT_EQ(test::forward(view | reverse | take(2)).size(), r.n < 2 ? r.n : 2);
        EXPECT_EQ(test::jumps_against_steps(view, r.n + 2), "");
    }
    // The calls build on each other's position, so their order matters. A failed next() or
    // previous() leaves the view just outside the sequence, and one step the other way lands on
    // the end element again.
    auto view = repeat(std::string("x"), 2);
    ASSERT_TRUE(view.last());
    EXPECT_FALSE(view.next()) << "past the end";
    EXPECT_TRUE(view.previous()) << "back onto the last element";
    EXPECT_TRUE(view.previous());
    EXPECT_FALSE(view.previous()) << "in front of the first";
    EXPECT_TRUE(view.next()) << "back onto the first";
    EXPECT_EQ(view.current(), "x");
}

TEST(Repeat, KnowsItsSizeAndJumpsWithoutWalking) {
    std::uint64_t const huge = std::uint64_t(1) << 62;
    auto const view = repeat('-', huge);
    EXPECT_EQ(view | count(), huge);
    EXPECT_EQ(test::forward(view | skip(huge - 2)), (std::vector<char>{'-', '-'}))
        << "a skip of 2^62 elements must be a jump, or this test would not end";
    EXPECT_EQ(test::forward(view | last(1)), (std::vector<char>{'-'}));
}

TEST(Repeat, OwnsItsValue) {
    // The local string dies when the lambda returns, so the view must hold its own copy; a
    // reference kept inside it would dangle by the time it is walked.
    auto make = [] {
        std::string local = "kept";
        return repeat(local, 2);
    };
    auto const view = make();
    EXPECT_EQ(test::forward(view), (strings{"kept", "kept"}));
}
