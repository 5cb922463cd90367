#include <rill/print.hpp>
#include <rill/range.hpp>

#include "test_support.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <limits>
#include <type_traits>
#include <vector>

namespace {

// Every value the view visits while it walks forwards past the end, back to in front of the
// front and forwards again; capped so that a walk that never ends fails instead of hanging.
template <class T>
std::vector<T> forth_back_forth(range_view<T> view) {
    std::vector<T> out;
    std::size_t const cap = 64;
    for (bool on = view.first(); on && out.size() < cap; on = view.next())
        out.push_back(view.current());
    for (bool on = view.previous(); on && out.size() < cap; on = view.previous())
        out.push_back(view.current());
    for (bool on = view.next(); on && out.size() < cap; on = view.next())
        out.push_back(view.current());
    return out;
}

// The same, starting from the other end.
template <class T>
std::vector<T> back_forth_back(range_view<T> view) {
    std::vector<T> out;
    std::size_t const cap = 64;
    for (bool on = view.last(); on && out.size() < cap; on = view.previous())
        out.push_back(view.current());
    for (bool on = view.next(); on && out.size() < cap; on = view.next())
        out.push_back(view.current());
    for (bool on = view.previous(); on && out.size() < cap; on = view.previous())
        out.push_back(view.current());
    return out;
}

template <class T>
std::vector<T> reversed(std::vector<T> values) {
    std::reverse(values.begin(), values.end());
    return values;
}

template <class T>
std::vector<T> concat(std::vector<T> const& a, std::vector<T> const& b, std::vector<T> const& c) {
    std::vector<T> out(a);
    out.insert(out.end(), b.begin(), b.end());
    out.insert(out.end(), c.begin(), c.end());
    return out;
}

// Walking at the limits of T must neither overflow (UBSan checks the signed types) nor wrap
// around into a walk that never ends (the unsigned ones).
template <class T>
class RangeLimits : public ::testing::Test {};

using limit_types = ::testing::Types<int, long long, unsigned, unsigned long long>;
TYPED_TEST_SUITE(RangeLimits, limit_types, );

} // namespace

TEST(Range, YieldsEveryIntegerBetweenTheBoundsBothIncluded) {
    struct row {
        int start, end;
        std::vector<int> expected;
    };
    std::vector<row> const table{
        {10, 15, {10, 11, 12, 13, 14, 15}},
        {5, 5, {5}},
        {6, 5, {}},
        {-2, 1, {-2, -1, 0, 1}},
        {INT_MAX - 2, INT_MAX, {INT_MAX - 2, INT_MAX - 1, INT_MAX}},
        {INT_MIN, INT_MIN + 2, {INT_MIN, INT_MIN + 1, INT_MIN + 2}},
        {INT_MAX, INT_MAX, {INT_MAX}},
        {INT_MIN, INT_MIN, {INT_MIN}},
        {INT_MAX, INT_MIN, {}},
    };
    for (auto const& r : table) {
        SCOPED_TRACE(testing::Message() << "range(" << r.start << ", " << r.end << ")");
        auto const view = range(r.start, r.end);
        EXPECT_EQ(test::forward(view), r.expected);
        EXPECT_EQ(test::backward(view), reversed(r.expected));
        std::vector<int> visited;
        for_each(view, [&visited](int i) { visited.push_back(i); });
        EXPECT_EQ(visited, r.expected) << "for_each visits in order";
    }
}

TYPED_TEST(RangeLimits, WalksToEitherLimitAndStepsBackOn) {
    using T = TypeParam;
    using limits = std::numeric_limits<T>;
    T const max = limits::max();
    T const min = limits::min();
    struct row {
        T start, end;
        std::vector<T> expected;
    };
    std::vector<row> const table{
        {T(max - 2), max, {T(max - 2), T(max - 1), max}},
        {min, T(min + 2), {min, T(min + 1), T(min + 2)}},
        {max, max, {max}},
        {min, min, {min}},
        {max, min, {}},
    };
    for (auto const& r : table) {
        SCOPED_TRACE(testing::Message() << "range(" << r.start << ", " << r.end << ")");
        auto const view = range(r.start, r.end);
        EXPECT_EQ(test::forward(view), r.expected);
        EXPECT_EQ(test::backward(view), reversed(r.expected));
        EXPECT_EQ(forth_back_forth(view), concat(r.expected, reversed(r.expected), r.expected))
            << "next() past the end, previous() back onto the last element and in front of the "
               "first, next() back onto the first";
        EXPECT_EQ(back_forth_back(view),
                  concat(reversed(r.expected), r.expected, reversed(r.expected)));
    }
}

TEST(Range, StepsOffEitherEndAndBackOneElementAtATime) {
    auto view = range(INT_MAX - 1, INT_MAX);
    ASSERT_TRUE(view.last());
    EXPECT_FALSE(view.next()) << "past the end";
    ASSERT_TRUE(view.previous());
    EXPECT_EQ(view.current(), INT_MAX);
    ASSERT_TRUE(view.previous());
    EXPECT_EQ(view.current(), INT_MAX - 1);
    EXPECT_FALSE(view.previous()) << "in front of the front";
    ASSERT_TRUE(view.next());
    EXPECT_EQ(view.current(), INT_MAX - 1);
    ASSERT_TRUE(view.next());
    EXPECT_EQ(view.current(), INT_MAX);
}

TEST(Range, IsASmallValueWithItsOwnPosition) {
    static_assert(std::is_same_v<decltype(range(1, 2)), range_view<int>>);
    static_assert(std::is_same_v<range_view<unsigned char>::element_type, unsigned char>);
    static_assert(std::is_trivially_copyable_v<range_view<long long>>);

    auto a = range(1, 4);
    ASSERT_TRUE(a.first());
    ASSERT_TRUE(a.next());
    auto b = a;
    ASSERT_TRUE(b.next());
    ASSERT_TRUE(b.next());
    EXPECT_EQ(b.current(), 4);
    EXPECT_EQ(a.current(), 2) << "the copy walked on its own";
    EXPECT_FALSE(b.next());
    ASSERT_TRUE(a.next());
    EXPECT_EQ(a.current(), 3);
}

TEST(Range, PrintsLikeAnyView) {
    EXPECT_EQ(test::output_of([] { range(10, 15) | print; }), "10,11,12,13,14,15\n");
    EXPECT_EQ(test::output_of([] { range(6, 5) | print; }), "\n");
}
