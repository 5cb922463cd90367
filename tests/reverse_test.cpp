/*
 * Checks reverse by building views over vectors, ranges, an array and a skip view, then comparing
 * what test::forward and test::backward collect with written-out lists. Static assertions pin the
 * exact view types, so a change in how adaptors nest stops the build. One test steps a view by
 * hand and reads current() only after a step has succeeded.
 */
#include <rill/container.hpp>
#include <rill/print.hpp>
#include <rill/range.hpp>
#include <rill/reverse.hpp>
#include <rill/skip.hpp>

#include "test_support.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using int_vector = std::vector<int>;
using int_vector_view = container_wrapper_view<int_vector const&, int_vector, true>;

} // namespace

TEST(Reverse, WalksTheInnerViewTheOtherWay) {
    static_assert(std::is_same_v<decltype(std::declval<int_vector const&>() | reverse),
                                 reverse_view<int_vector_view, true>>);
    static_assert(std::is_same_v<reverse_view<int_vector_view, true>::element_type, int>);
    // current() has to hand on the vector's own int const&, so that reversing copies no element.
    static_assert(
        std::is_same_v<decltype(std::declval<reverse_view<int_vector_view, true>&>().current()),
                       int const&>);

    struct {
        int_vector in;
        int_vector reversed;
    } const cases[] = {{{}, {}}, {{7}, {7}}, {{1, 2, 3}, {3, 2, 1}}};
    for (auto const& c : cases) {
        auto const view = c.in | reverse;
        EXPECT_EQ(test::forward(view), c.reversed) << c.in.size() << " elements";
        // Walking the reversed view backwards undoes the reversal and must give the input again.
        EXPECT_EQ(test::backward(view), c.in) << c.in.size() << " elements";
    }
}

TEST(Reverse, TwiceIsTwoReverseViews) {
    int_vector const v{1, 2, 3};
    auto const twice = v | reverse | reverse;
    static_assert(std::is_same_v<decltype(twice),
                                 reverse_view<reverse_view<int_vector_view, true>, true> const>);
    EXPECT_EQ(test::forward(twice), v);
    EXPECT_EQ(test::backward(twice), (int_vector{3, 2, 1}));
}

TEST(Reverse, DeductionWrapsEvenAReverseView) {
    int_vector const v{1, 2, 3};
    auto once = reverse_view(container_view(v));
    static_assert(std::is_same_v<decltype(once), reverse_view<int_vector_view, true>>);
    // With a single argument that is already a reverse_view, C++ by default deduces the same type
    // and copies it. That would make the walk below give 3, 2, 1 instead of v.
    auto twice = reverse_view(once);
    static_assert(
        std::is_same_v<decltype(twice), reverse_view<reverse_view<int_vector_view, true>, true>>,
        "reverse_view(r) reverses r rather than copying it");
    EXPECT_EQ(test::forward(once), (int_vector{3, 2, 1}));
    EXPECT_EQ(test::forward(twice), v);
}

TEST(Reverse, StepsBackOnFromEitherEnd) {
    int_vector const v{1, 2, 3};
    auto view = v | reverse;
    ASSERT_TRUE(view.last());
    EXPECT_EQ(view.current(), 1);
    // The failed step leaves the view one place behind the 1, so previous() returns to the 1 and
    // not to the 2. The front end mirrors this with the 3.
    EXPECT_FALSE(view.next()) << "past the end";
    ASSERT_TRUE(view.previous());
    EXPECT_EQ(view.current(), 1);

    ASSERT_TRUE(view.first());
    EXPECT_EQ(view.current(), 3);
    EXPECT_FALSE(view.previous()) << "in front of the front";
    ASSERT_TRUE(view.next());
    EXPECT_EQ(view.current(), 3);
}

TEST(Reverse, ReversedTwiceUsesOnlyTheForwardHalfOfTheInnerView) {
    int_vector const v{1, 2, 3, 4};
    // A skip view has no backward half, so once is walked only backwards here; a second reverse
    // turns that into a forward walk.
    auto const once = v | skip(1) | reverse;
    EXPECT_EQ(test::backward(once), (int_vector{2, 3, 4}))
        << "walked backwards, it walks skip forwards";
    auto const twice = v | skip(1) | reverse | reverse;
    EXPECT_EQ(test::forward(twice), (int_vector{2, 3, 4}));
}

TEST(Reverse, OwnsATemporaryAndViewsAnLvalueInPlace) {
    auto const owning = int_vector{1, 2, 3} | reverse;
    static_assert(std::is_same_v<
                  decltype(owning),
                  reverse_view<container_wrapper_view<int_vector, int_vector, true>, true> const>);
    EXPECT_EQ(test::forward(owning), (int_vector{3, 2, 1}));

    int_vector v{1, 2, 3};
    auto const in_place = v | reverse;
    EXPECT_EQ(test::forward(in_place), (int_vector{3, 2, 1}));
    // The vector becomes 10, 2, 3, 4, and push_back may move its storage. The view must therefore
    // find the elements anew on each walk.
    v[0] = 10;
    v.push_back(4);
    EXPECT_EQ(test::forward(in_place), (int_vector{4, 3, 2, 10}))
        << "the second walk sees the change";
}

TEST(Reverse, OverRanges) {
    auto const view = range(10, 15) | reverse;
    static_assert(std::is_same_v<decltype(view), reverse_view<range_view<int>, true> const>);
    EXPECT_EQ(test::forward(view), (int_vector{15, 14, 13, 12, 11, 10}));
    EXPECT_EQ(test::backward(view), (int_vector{10, 11, 12, 13, 14, 15}));
    // Both bounds belong to a range, so a low bound above the high one means empty, while equal
    // bounds give one element.
    EXPECT_EQ(test::forward(range(1, 0) | reverse), int_vector{});
    EXPECT_EQ(test::forward(range(4, 4) | reverse), int_vector{4});
}

TEST(Reverse, PrintsWords) {
    std::array<char const*, 5> const words{"one", "two", "three", "four", "five"};
    EXPECT_EQ(test::output_of([&] { words | reverse | print; }), "five,four,three,two,one\n");
}
