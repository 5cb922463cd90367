/*
 * Checks integer ranges with and without a step by comparing the values a walk visits with tables
 * written out by hand. Two walkers turn round past each end of a view, and a shared checker holds
 * a stepped range to one list of values through cursor calls, for_each, the internal backward walk
 * and the size. Typed suites repeat the boundary cases for four integer types, because the ends of
 * a type are where adding or subtracting a step could overflow or wrap. The walkers take their
 * view by value, so a test can walk one const view several times.
 */
#include <rill/count.hpp>
#include <rill/front.hpp>
#include <rill/match.hpp>
#include <rill/print.hpp>
#include <rill/range.hpp>
#include <rill/reverse.hpp>
#include <rill/skip.hpp>
#include <rill/take.hpp>

#include "test_support.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// Every value the view visits while it walks forwards past the end, back to in front of the
// front and forwards again; capped so that a walk that never ends fails instead of hanging.
template <class V>
test::element_vector<V> forth_back_forth(V view) {
    test::element_vector<V> out;
    // The longest walk expected here is three passes over three values, nine in all, so a walk
    // that reaches 64 fails the comparison.
    std::size_t const cap = 64;
    // An empty view makes this first() and both later first steps answer false, so the result is
    // empty too.
    for (bool on = view.first(); on && out.size() < cap; on = view.next())
        out.push_back(view.current());
    // This previous() is called from past the end and must land on the last element again, not on
    // the one before it. For two values a, b the whole result is a, b, b, a, a, b: each turn
    // repeats the element at that end.
    for (bool on = view.previous(); on && out.size() < cap; on = view.previous())
        out.push_back(view.current());
    for (bool on = view.next(); on && out.size() < cap; on = view.next())
        out.push_back(view.current());
    return out;
}

// The same, starting from the other end.
template <class V>
test::element_vector<V> back_forth_back(V view) {
    test::element_vector<V> out;
    std::size_t const cap = 64;
    for (bool on = view.last(); on && out.size() < cap; on = view.previous())
        out.push_back(view.current());
    // The view now stands in front of the first element, so this next() must give the first one
    // again.
    for (bool on = view.next(); on && out.size() < cap; on = view.next())
        out.push_back(view.current());
    for (bool on = view.previous(); on && out.size() < cap; on = view.previous())
        out.push_back(view.current());
    return out;
}

// Takes its vector by value, so the expected row it is called with stays in order for later
// checks.
template <class T>
std::vector<T> reversed(std::vector<T> values) {
    std::reverse(values.begin(), values.end());
    return values;
}

// Joins the three passes of a walk that turns twice. With empty parts the result is empty, which
// is what an empty range must give.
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
// The trailing comma passes an empty variadic argument, which avoids a pedantic warning before
// C++20.
TYPED_TEST_SUITE(RangeLimits, limit_types, );

} // namespace

TEST(Range, YieldsEveryIntegerBetweenTheBoundsBothIncluded) {
    struct row {
        int start, end;
        std::vector<int> expected;
    };
    // A start above the end means an empty range, not a walk downwards. The rows that touch
    // INT_MAX and INT_MIN matter because the end is included: a loop testing i <= INT_MAX could
    // stop only by overflowing i.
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
        // The expected values are reversed instead of listed twice, so both directions are held to
        // the same row.
        EXPECT_EQ(test::backward(view), reversed(r.expected));
        std::vector<int> visited;
        for_each(view, [&visited](int i) { visited.push_back(i); });
        EXPECT_EQ(visited, r.expected) << "for_each visits in order";
    }
}

// Repeats the boundary rows for each type of the suite and adds walks that leave the range at both
// ends and come back.
TYPED_TEST(RangeLimits, WalksToEitherLimitAndStepsBackOn) {
    using T = TypeParam;
    using limits = std::numeric_limits<T>;
    T const max = limits::max();
    T const min = limits::min();
    struct row {
        T start, end;
        std::vector<T> expected;
    };
    // For the unsigned types min is 0, so a step in front of the front would wrap to the largest
    // value, and one past max would wrap to 0. Either would show up as extra elements in the walks
    // below.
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
        // For max - 2 to max this expects nine values: up to max, down from max to max - 2, then
        // up again.
        EXPECT_EQ(forth_back_forth(view), concat(r.expected, reversed(r.expected), r.expected))
            << "next() past the end, previous() back onto the last element and in front of the "
               "first, next() back onto the first";
        EXPECT_EQ(back_forth_back(view),
                  concat(reversed(r.expected), r.expected, reversed(r.expected)));
    }
}

// Steps by hand through the turns that the walkers above cover in loops, so a failure names the
// exact call.
TEST(Range, StepsOffEitherEndAndBackOneElementAtATime) {
    // The last element is INT_MAX, so the place past the end has no int value of its own and must
    // be told apart from standing on INT_MAX.
    auto view = range(INT_MAX - 1, INT_MAX);
    ASSERT_TRUE(view.last());
    EXPECT_FALSE(view.next()) << "past the end";
    // After the failed next() this returns to INT_MAX. The step to INT_MAX - 1 takes a second
    // call.
    ASSERT_TRUE(view.previous());
    EXPECT_EQ(view.current(), INT_MAX);
    ASSERT_TRUE(view.previous());
    EXPECT_EQ(view.current(), INT_MAX - 1);
    EXPECT_FALSE(view.previous()) << "in front of the front";
    // The mirror case: one step on from in front of the front gives the first element, not the
    // second.
    ASSERT_TRUE(view.next());
    EXPECT_EQ(view.current(), INT_MAX - 1);
    ASSERT_TRUE(view.next());
    EXPECT_EQ(view.current(), INT_MAX);
}

TEST(Range, IsASmallValueWithItsOwnPosition) {
    static_assert(std::is_same_v<decltype(range(1, 2)), range_view<int>>);
    // The element type stays unsigned char even though arithmetic on it promotes to int.
    static_assert(std::is_same_v<range_view<unsigned char>::element_type, unsigned char>);
    // Trivially copyable means a copy is a plain copy of the bytes, with no shared state behind
    // it.
    static_assert(std::is_trivially_copyable_v<range_view<long long>>);

    auto a = range(1, 4);
    ASSERT_TRUE(a.first());
    ASSERT_TRUE(a.next());
    // Copied while standing on 2. The copy then takes two steps to 4 while the source must still
    // stand on 2.
    auto b = a;
    ASSERT_TRUE(b.next());
    ASSERT_TRUE(b.next());
    EXPECT_EQ(b.current(), 4);
    EXPECT_EQ(a.current(), 2) << "the copy walked on its own";
    // Running the copy past its end must not move the source either, which goes on to 3 next.
    EXPECT_FALSE(b.next());
    ASSERT_TRUE(a.next());
    EXPECT_EQ(a.current(), 3);
}

TEST(Range, PrintsLikeAnyView) {
    EXPECT_EQ(test::output_of([] { range(10, 15) | print; }), "10,11,12,13,14,15\n");
    // An empty range still prints its line end, so the output is a lone line feed.
    EXPECT_EQ(test::output_of([] { range(6, 5) | print; }), "\n");
}

// --- range(a, b, step) ---------------------------------------------------------------------------

namespace {

// Short name for the internal interface to a view. The tests use it to call walk_back, size,
// advance, retreat and same_position directly, without going through an adaptor.
template <class V>
using walk_of = detail::walker<V>;

// What every walk of a stepped range must agree on: the values forwards and backwards, what the
// internal walk hands on, and the size it knows without walking.
template <class T>
void expect_stepped(stepped_range_view<T> const& view, std::vector<T> const& expected) {
    // T comes from the view alone, because a braced list takes no part in template deduction. That
    // is what lets callers write {} for an empty result.
    EXPECT_EQ(test::forward(view), expected);
    EXPECT_EQ(test::backward(view), reversed(expected));
    std::vector<T> visited;
    for_each(view, [&visited](T i) { visited.push_back(i); });
    EXPECT_EQ(visited, expected) << "for_each";
    std::vector<T> walked_back;
    // The parameter is const and the walk moves the view's position, so it needs a copy of its
    // own.
    auto walk = view;
    // The callback answers true for every value, and with no limit set the walk is expected to go
    // on right to the front.
    walk_of<stepped_range_view<T>>::walk_back(walk, detail::no_limit{}, [&](T i) {
        walked_back.push_back(i);
        return true;
    });
    EXPECT_EQ(walked_back, reversed(expected)) << "the internal walk backwards";
    // The size is compared with the number of values listed, so a rounding mistake shows here: 1
    // to 9 by 3 must count 3, not 4.
    EXPECT_EQ(walk_of<stepped_range_view<T>>::size(view), expected.size());
}

} // namespace

TEST(SteppedRange, YieldsEveryStepFromATowardsB) {
    struct row {
        int start, end, step;
        std::vector<int> expected;
    };
    // The end is a bound that need not be hit: 1 to 9 by 3 stops at 7 because 10 lies beyond.
    // Equal bounds give the one value whatever the sign of the step, and a step that points away
    // from the end gives nothing. A step of INT_MAX from 1 yields just 1, since adding it would
    // overflow.
    std::vector<row> const table{
        {1, 10, 3, {1, 4, 7, 10}},
        {1, 9, 3, {1, 4, 7}},
        {10, 1, -3, {10, 7, 4, 1}},
        {10, 2, -3, {10, 7, 4}},
        {1, 5, 1, {1, 2, 3, 4, 5}},
        {5, 1, -1, {5, 4, 3, 2, 1}},
        {-5, 5, 5, {-5, 0, 5}},
        {1, 10, 9, {1, 10}},
        {1, 10, 10, {1}},
        {1, 10, INT_MAX, {1}},
        {5, 5, 1, {5}},
        {5, 5, -1, {5}},
        {5, 5, INT_MIN, {5}},
        {1, 10, -1, {}},
        {10, 1, 2, {}},
        {6, 5, 1, {}},
        {5, 6, -1, {}},
    };
    for (auto const& r : table) {
        SCOPED_TRACE(testing::Message()
                     << "range(" << r.start << ", " << r.end << ", " << r.step << ")");
        expect_stepped(range(r.start, r.end, r.step), r.expected);
    }
}

TEST(SteppedRange, WalksToTheLimitsOfEveryTypeWithoutOverflow) {
    {
        SCOPED_TRACE("int");
        // INT_MIN + INT_MAX is -1, and another step gives INT_MAX - 1. Only 1 is left up to the
        // end, less than a step, so the walk must stop before adding again.
        expect_stepped(range(INT_MIN, INT_MAX, INT_MAX), {INT_MIN, -1, INT_MAX - 1});
        // INT_MIN has no positive counterpart in int, so its size cannot be had by negating it as
        // an int. INT_MAX + INT_MIN is -1, and a second step would fall below INT_MIN.
        expect_stepped(range(INT_MAX, INT_MIN, INT_MIN), {INT_MAX, -1});
        expect_stepped(range(INT_MIN, INT_MAX, 1ull << 32), {INT_MIN}); // wider than the span
        // The low 32 bits of LLONG_MIN are all zero, so a step cut down to int would become 0.
        expect_stepped(range(INT_MAX, INT_MIN, LLONG_MIN), {INT_MAX});
        expect_stepped(range(INT_MIN, INT_MAX, -1), {});
    }
    {
        SCOPED_TRACE("unsigned");
        expect_stepped(range(0u, UINT_MAX, UINT_MAX), {0u, UINT_MAX});
        // The step is a long long because its size, 2^32 - 1, does not fit an int. It goes from
        // UINT_MAX exactly to 0.
        expect_stepped(range(UINT_MAX, 0u, -4294967295LL), {UINT_MAX, 0u});
        // The second value is 2147483647, one less than the size of the step, so a further step
        // would wrap below 0.
        expect_stepped(range(UINT_MAX, 0u, INT_MIN), {UINT_MAX, UINT_MAX - 2147483648u});
        expect_stepped(range(10u, 1u, -3), {10u, 7u, 4u, 1u}); // counts down with a signed step
        expect_stepped(range(0u, 10u, 1ull << 40), {0u});
        expect_stepped(range(1u, 10u, -1), {});
    }
    {
        SCOPED_TRACE("long long");
        // The step 2^64 - 1 is exactly the distance between the two limits, which no long long can
        // hold.
        expect_stepped(range(LLONG_MIN, LLONG_MAX, ~0ull), {LLONG_MIN, LLONG_MAX});
        expect_stepped(range(LLONG_MAX, LLONG_MIN, LLONG_MIN), {LLONG_MAX, -1LL});
        expect_stepped(range(LLONG_MIN, LLONG_MAX, LLONG_MAX), {LLONG_MIN, -1LL, LLONG_MAX - 1});
    }
    {
        SCOPED_TRACE("unsigned long long");
        // Adding 2^63 twice gives 2^64, which wraps to 0, so an unchecked walk would start over.
        expect_stepped(range(0ull, ~0ull, 1ull << 63), {0ull, 1ull << 63});
        expect_stepped(range(~0ull, 0ull, LLONG_MIN), {~0ull, (1ull << 63) - 1});
        expect_stepped(range(0ull, ~0ull, ~0ull), {0ull, ~0ull});
        // One step of 2 from 2^64 - 2 would wrap to 0, which is below the end and would look like
        // a valid value.
        expect_stepped(range(~0ull - 1, ~0ull, 2), {~0ull - 1});
        expect_stepped(range(1ull, 0ull, -2), {1ull});
    }
    {
        SCOPED_TRACE("narrow types");
        expect_stepped(range<char>('a', 'e', 2), {'a', 'c', 'e'});
        // The element type is named because the literals are ints. 65535 - 32768 is 32767, and one
        // more step would be -1.
        expect_stepped(range<unsigned short>(65535, 0, -32768), {65535, 32767});
        expect_stepped(range<signed char>(-128, 127, 127), {-128, -1, 126});
    }
}

TYPED_TEST(RangeLimits, SteppedWalksToEitherLimitAndStepsBackOn) {
    using T = TypeParam;
    using limits = std::numeric_limits<T>;
    T const max = limits::max();
    T const min = limits::min();
    struct row {
        T start, end;
        // The step is an int for each T, so an unsigned range can count down as well.
        int step;
        std::vector<T> expected;
    };
    // Rows come in pairs: one lands on the limit, the other stops one short of it. From max - 5 by
    // 2 the last value is max - 1, and the next step would leave the type.
    std::vector<row> const table{
        {T(max - 4), max, 2, {T(max - 4), T(max - 2), max}},
        {T(max - 5), max, 2, {T(max - 5), T(max - 3), T(max - 1)}},
        {min, T(min + 4), 2, {min, T(min + 2), T(min + 4)}},
        {max, T(max - 4), -2, {max, T(max - 2), T(max - 4)}},
        {T(min + 4), min, -2, {T(min + 4), T(min + 2), min}},
        {T(min + 5), min, -2, {T(min + 5), T(min + 3), T(min + 1)}},
        {max, max, -1, {max}},
        {min, min, 1, {min}},
        {max, min, 1, {}},
        {min, max, -1, {}},
    };
    for (auto const& r : table) {
        SCOPED_TRACE(testing::Message()
                     << "range(" << r.start << ", " << r.end << ", " << r.step << ")");
        auto const view = range(r.start, r.end, r.step);
        expect_stepped(view, r.expected);
        // Turning back at the end must give the last value reached, not the bound: for the row
        // from max - 5 that is max - 1 again, not max.
        EXPECT_EQ(forth_back_forth(view), concat(r.expected, reversed(r.expected), r.expected))
            << "next() past the end, previous() back onto the last element and in front of the "
               "first, next() back onto the first";
        EXPECT_EQ(back_forth_back(view),
                  concat(reversed(r.expected), r.expected, reversed(r.expected)));
    }
}

TEST(SteppedRange, StepsOffEitherEndAndBackOneElementAtATime) {
    // This range has two values, INT_MAX and -1. A step off either end would overflow an int, so
    // each false answer must come without doing that addition.
    auto view = range(INT_MAX, INT_MIN, INT_MIN);
    ASSERT_TRUE(view.first());
    EXPECT_FALSE(view.previous()) << "in front of the front";
    ASSERT_TRUE(view.next());
    EXPECT_EQ(view.current(), INT_MAX);
    ASSERT_TRUE(view.next());
    EXPECT_EQ(view.current(), -1);
    EXPECT_FALSE(view.next()) << "past the end";
    ASSERT_TRUE(view.previous());
    EXPECT_EQ(view.current(), -1);
    ASSERT_TRUE(view.previous());
    EXPECT_EQ(view.current(), INT_MAX);
}

TEST(SteppedRange, SkipAndLastJumpOverIt) {
    struct row {
        char const* what;
        std::vector<long long> actual, expected;
    };
    auto const up = range(1LL, 100LL, 7);    // 1, 8, ..., 99: 15 values
    auto const down = range(100LL, 1LL, -7); // 100, 93, ..., 2: 15 values
    // A jump of n lands on start + n * step: skip(12) on 1 by 7 gives 85, and skip(13) on 100 by
    // -7 gives 9. In the row with a skip of 2^64 - 1, multiplying that count by 7 would overflow
    // 64 bits, so the distance left has to be checked first. In the last row LLONG_MIN plus two
    // steps of 2^62 is 0.
    std::vector<row> const table{
        {"skip", test::forward(up | skip(12)), {85, 92, 99}},
        {"skip to the last", test::forward(up | skip(14)), {99}},
        {"skip past the end", test::forward(up | skip(15)), {}},
        {"skip far past the end", test::forward(up | skip(~std::uint64_t(0))), {}},
        {"skip, take", test::forward(up | skip(2) | take(2)), {15, 22}},
        {"last", test::forward(up | last(3)), {85, 92, 99}},
        {"last of more than there are", test::forward(up | last(100)),
         test::forward(range(1LL, 100LL, 7))},
        {"reverse, skip", test::forward(up | reverse | skip(13)), {8, 1}},
        {"counting down, skip", test::forward(down | skip(13)), {9, 2}},
        {"counting down, last", test::forward(down | last(2)), {9, 2}},
        {"counting down, reverse, skip, take",
         test::forward(down | reverse | skip(1) | take(2)),
         {9, 16}},
        {"the whole of long long by a huge step, skip",
         test::forward(range(LLONG_MIN, LLONG_MAX, 1ull << 62) | skip(2)),
         {0, 1LL << 62}},
    };
    for (auto const& r : table)
        EXPECT_EQ(r.actual, r.expected) << r.what;

    // 2^64 values: only jumps get to the far end.
    auto const everything = range(0ull, ~0ull, 1);
    // Skipping 2^64 - 1 of 2^64 values leaves one, the largest.
    EXPECT_EQ(test::forward(everything | skip(~std::uint64_t(0))), std::vector{~0ull});
    EXPECT_EQ(test::forward(everything | last(2)), (std::vector{~0ull - 1, ~0ull}));
    // Reversed, the value at index k is 2^64 - 1 - k, so skipping 2^64 - 2 of them leaves 1 and 0.
    EXPECT_EQ(test::forward(everything | reverse | skip(~std::uint64_t(0) - 1)),
              (std::vector{1ull, 0ull}));
}

TEST(SteppedRange, KnowsItsSizeAndPositionWithoutWalking) {
    using everything = walk_of<stepped_range_view<unsigned long long>>;
    // One in the high word and zero in the low word: one more than a 64-bit count can hold.
    detail::exact_size const two_to_the_64(1, 0);
    EXPECT_EQ(everything::size(range(0ull, ~0ull, 1)), two_to_the_64) << "exact, beyond 2^64 - 1";
    EXPECT_EQ(everything::size(range(0ull, ~0ull, 2)), std::uint64_t(1) << 63);
    EXPECT_EQ(everything::size(range(~0ull, 0ull, -1)), two_to_the_64);
    // Leaving out 0 gives 2^64 - 1 values, the largest count that still fits 64 bits.
    EXPECT_EQ(everything::size(range(~0ull, 1ull, -1)), ~std::uint64_t(0));
    EXPECT_EQ(everything::size(range(1ull, 0ull, 1)), 0u);

    using walker = walk_of<stepped_range_view<int>>;
    // Seven values: -9, -6, -3, 0, 3, 6, 9.
    auto a = range(-9, 9, 3);
    ASSERT_TRUE(a.first());
    auto b = a;
    EXPECT_TRUE(walker::same_position(a, b));
    // advance and retreat answer how many of the requested steps could not be made, so 0 means the
    // whole jump succeeded.
    EXPECT_EQ(walker::advance(b, 2), 0u);
    EXPECT_EQ(b.current(), -3);
    EXPECT_FALSE(walker::same_position(a, b));
    ASSERT_TRUE(a.next());
    ASSERT_TRUE(a.next());
    // Two single steps and one jump of two must count as the same position.
    EXPECT_TRUE(walker::same_position(a, b));
    EXPECT_EQ(walker::retreat(b, 3), 1u) << "two steps back reach the first, the third is missing";
    // The failed retreat left b in front of the first element. Another previous() stays there, and
    // one next() brings back -9.
    EXPECT_FALSE(b.previous());
    ASSERT_TRUE(b.next());
    EXPECT_EQ(b.current(), -9);
    // From -9 six steps reach 9 and the seventh is left over, which puts b past the end.
    EXPECT_EQ(walker::advance(b, 7), 1u);
    ASSERT_TRUE(b.previous());
    EXPECT_EQ(b.current(), 9);
}

TEST(SteppedRange, RefusesAStepOfZero) {
    // Takes a callable so that the range is made inside the try. If nothing is thrown, the
    // returned text differs from the expected message and the comparison shows it.
    auto const message_of = [](auto make) -> std::string {
        try {
            static_cast<void>(make());
        } catch (std::invalid_argument const& e) {
            return e.what();
        }
        return "no exception";
    };
    EXPECT_EQ(message_of([] { return range(1, 10, 0); }),
              "range(a, b, step): the step must not be zero");
    // A zero step is refused even where equal bounds would give one value whatever the step.
    EXPECT_THROW(static_cast<void>(range(0ull, 0ull, 0u)), std::invalid_argument);
    EXPECT_THROW(static_cast<void>(range(10u, 1u, 0LL)), std::invalid_argument);
}

TEST(SteppedRange, IsASmallValueWithItsOwnPosition) {
    static_assert(std::is_same_v<decltype(range(1, 2, 3)), stepped_range_view<int>>);
    // The bounds alone decide the element type. A signed or wider step leaves it unchanged.
    static_assert(std::is_same_v<decltype(range(10u, 1u, -1)), stepped_range_view<unsigned>>);
    static_assert(std::is_same_v<decltype(range(0ull, 1ull, 1ull << 63)),
                                 stepped_range_view<unsigned long long>>);
    static_assert(std::is_trivially_copyable_v<stepped_range_view<long long>>);
    static_assert(walks_backward_v<stepped_range_view<int>>);

    auto a = range(1, 10, 3);
    ASSERT_TRUE(a.first());
    auto b = a;
    ASSERT_TRUE(b.next());
    ASSERT_TRUE(b.next());
    EXPECT_EQ(b.current(), 7);
    EXPECT_EQ(a.current(), 1) << "the copy walked on its own";
}

TEST(SteppedRange, PrintsLikeAnyView) {
    EXPECT_EQ(test::output_of([] { range(1, 10, 3) | print; }), "1,4,7,10\n");
    EXPECT_EQ(test::output_of([] { range(10, 1, -3) | reverse | print; }), "1,4,7,10\n");
    // A step that points away from the end is an empty range, not an error, and prints as an empty
    // line.
    EXPECT_EQ(test::output_of([] { range(1, 10, -3) | print; }), "\n");
}

TYPED_TEST(RangeLimits, FromAStartRunsToTheLargestValueOfItsType) {
    using T = TypeParam;
    T const max = std::numeric_limits<T>::max();
    // Without an end the view has the same type as with one.
    static_assert(std::is_same_v<decltype(range(T(1))), range_view<T>>);
    struct row {
        T start;
        std::vector<T> expected_last_three; // walked backwards
        std::uint64_t expected_count;       // 0: more than a std::uint64_t holds
    };
    // From the smallest value there are 2^bits of them, which count() refuses for 64 bits.
    int const bits = std::numeric_limits<T>::digits + std::is_signed_v<T>;
    // digits leaves out the sign bit, so signed types add one: 32 bits give 2^32 values. The
    // remainder keeps the shift count below 64 even in the branch not taken, as a shift by 64 is
    // undefined for this type.
    std::uint64_t const from_min = bits == 64 ? 0 : std::uint64_t(1) << (bits % 64);
    std::vector<row> const table{
        {T(max - 2), {max, T(max - 1), T(max - 2)}, 3},
        {max, {max}, 1},
        {std::numeric_limits<T>::min(), {max, T(max - 1), T(max - 2)}, from_min},
    };
    for (auto const& r : table) {
        SCOPED_TRACE(testing::Message() << "range(" << r.start << ")");
        auto const view = range(r.start);
        // Only the front is compared, because a range from max has one value and take(3) cannot
        // deliver three.
        EXPECT_EQ(test::forward(view | take(3)).front(), r.start);
        EXPECT_EQ(test::forward(view | reverse | take(3)), r.expected_last_three);
        if (r.expected_count != 0)
            EXPECT_EQ(view | count(), r.expected_count) << "known without walking";
        else
            EXPECT_THROW((void)(view | count()), std::overflow_error);
        EXPECT_EQ(view | last(1) | front(), max);
    }
    auto const near_end = range(T(max - 1));
    EXPECT_EQ(forth_back_forth(near_end),
              (std::vector<T>{T(max - 1), max, max, T(max - 1), T(max - 1), max}))
        << "past the end at the limit and back on, without wrapping around";
}

TEST(Range, FromAStartTakesAsAnyRangeDoes) {
    EXPECT_EQ(test::forward(range(1) | take(5)), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(test::forward(range(-2) | skip(1) | take(3)), (std::vector<int>{-1, 0, 1}));
    // The range has no end within reach, and the walk stops once take has its two matches, 12 and
    // 16.
    EXPECT_EQ(test::forward(range(10u) | match([](unsigned n) { return n % 4 == 0; }) | take(2)),
              (std::vector<unsigned>{12, 16}));
    // max - 6 is computed as an int, so the cast is what makes this a range of short. It holds
    // seven values up to the limit.
    EXPECT_EQ(test::jumps_against_steps(range(short(std::numeric_limits<short>::max() - 6)), 9),
              "");
}
