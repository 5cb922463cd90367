/*
 * Checks that stride(n) keeps the first element and each nth one after it, walked forward,
 * backward, by single steps and by jumps. Small tables compare the walks with lists written by
 * hand, over vectors, lists, ranges and stacked adaptors. Helpers from the test support then
 * compare jumps and whole walks with single steps. The last test works at the edge of
 * std::uint64_t, where multiplying a step by a count can overflow. Walking backward needs the size
 * of the source, since the last element kept depends on it.
 */
#include <rill/container.hpp>
#include <rill/count.hpp>
#include <rill/filter.hpp>
#include <rill/front.hpp>
#include <rill/join.hpp>
#include <rill/match.hpp>
#include <rill/print.hpp>
#include <rill/range.hpp>
#include <rill/reverse.hpp>
#include <rill/skip.hpp>
#include <rill/stride.hpp>
#include <rill/take.hpp>

#include "test_support.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>
#include <list>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using int_vector = std::vector<int>;
using int_vector_view = container_wrapper_view<int_vector const&, int_vector, true>;

// Turns the expected elements of a forward walk into those of a backward one, so the tables state
// each result once.
int_vector reversed(int_vector const& v) {
    return int_vector(v.rbegin(), v.rend());
}

// With match this keeps the odd numbers, with filter it drops them; hence the filter row further
// down expects even ones.
auto const odd = [](int x) { return x % 2 != 0; };

} // namespace

TEST(Stride, KeepsEveryNthElementFromTheFirst) {
    static_assert(std::is_same_v<decltype(std::declval<int_vector const&>() | stride(2)),
                                 stride_view<int_vector_view, true>>);
    static_assert(walks_backward_v<stride_view<int_vector_view, true>>);
    static_assert(walks_backward_v<decltype(range(1, 2) | stride(2))>);
    static_assert(!walks_backward_v<decltype(int_vector() | match(odd) | stride(2))>,
                  "where the last element is cannot be known without the size");
    // Over skip(1) a stride goes forward only as well, so the table of stacked views walks that
    // combination in no other direction.
    static_assert(!walks_backward_v<decltype(int_vector() | skip(1) | stride(2))>);
    // Elements pass through as references into the vector, not as copies.
    static_assert(
        std::is_same_v<detail::reference_t<stride_view<int_vector_view, true>>, int const&>);

    constexpr auto all = std::numeric_limits<std::uint64_t>::max();
    int_vector const six{1, 2, 3, 4, 5, 6};
    // For n elements the last one kept has index (n - 1) / step * step: six elements at step 4
    // give 5 / 4 * 4 = 4, the element 5. The step 2^63 + 1 is there because twice it wraps around
    // to 2, an index that would wrongly look valid in six elements.
    struct {
        std::uint64_t step;
        int_vector in;
        int_vector expected;
    } const cases[] = {
        {1, {}, {}},
        {3, {}, {}},
        {1, {1}, {1}},
        {2, {1}, {1}},
        {1, six, six},
        {2, six, {1, 3, 5}},
        {3, six, {1, 4}},
        {4, six, {1, 5}},
        {5, six, {1, 6}},
        {6, six, {1}},
        {7, six, {1}},
        {all, six, {1}},
        {2, {1, 2, 3, 4, 5}, {1, 3, 5}},
        {(std::uint64_t(1) << 63) + 1, six, {1}},
    };
    for (auto const& c : cases) {
        std::list<int> const list(c.in.begin(), c.in.end());
        // For an empty input this is 0, and range(1, 0) must then be empty too.
        int const hi = static_cast<int>(c.in.size()); // each input is 1 to hi
        auto const strided = c.in | stride(c.step);
        EXPECT_EQ(test::forward(strided), c.expected) << "stride(" << c.step << ") over " << hi;
        // A backward walk starts at the last kept element, not at the last of the input: stride(4)
        // over six starts at 5, not 6.
        EXPECT_EQ(test::backward(strided), reversed(c.expected))
            << "stride(" << c.step << ") over " << hi;
        EXPECT_EQ(test::forward(strided | reverse), reversed(c.expected));
        EXPECT_EQ(test::forward(list | stride(c.step)), c.expected) << "over a list";
        EXPECT_EQ(test::backward(list | stride(c.step)), reversed(c.expected)) << "over a list";
        EXPECT_EQ(test::forward(range(1, hi) | stride(c.step)), c.expected) << "over a range";
        EXPECT_EQ(test::backward(range(1, hi) | stride(c.step)), reversed(c.expected))
            << "over a range";
        // The size is the element count divided by the step, rounded up: five elements at step 2
        // make 3.
        EXPECT_EQ(detail::known_size(strided), c.expected.size());
    }
}

TEST(Stride, OverOtherViews) {
    int_vector const ten{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // The order of reverse and stride matters unless the step divides the size less one. With ten
    // elements step 3 gives 10, 7, 4, 1 either way, but stride(4) | reverse gives 9, 5, 1, where
    // reverse | stride(4) would start at 10.
    struct {
        char const* what;
        int_vector actual;
        int_vector expected;
    } const cases[] = {
        {"reverse | stride(3)", test::forward(ten | reverse | stride(3)), {10, 7, 4, 1}},
        {"stride(3) | reverse", test::forward(ten | stride(3) | reverse), {10, 7, 4, 1}},
        {"stride(4) | reverse", test::forward(ten | stride(4) | reverse), {9, 5, 1}},
        {"match | stride(2)", test::forward(ten | match(odd) | stride(2)), {1, 5, 9}},
        {"filter | stride(2)", test::forward(ten | filter(odd) | stride(2)), {2, 6, 10}},
        {"skip(1) | stride(4)", test::forward(ten | skip(1) | stride(4)), {2, 6, 10}},
        {"take(7) | stride(3) backwards", test::backward(ten | take(7) | stride(3)), {7, 4, 1}},
        {"stride(2) | take(3)", test::forward(ten | stride(2) | take(3)), {1, 3, 5}},
        {"stride(2) | last(2)", test::forward(ten | stride(2) | last(2)), {7, 9}},
        {"stride(2) | stride(2)", test::forward(ten | stride(2) | stride(2)), {1, 5, 9}},
        {"stride(2) | stride(2) backwards", test::backward(ten | stride(2) | stride(2)), {9, 5, 1}},
        {"range stride(3) | reverse",
         test::forward(range(0, 10) | stride(3) | reverse),
         {9, 6, 3, 0}},
    };
    for (auto const& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.what;
    EXPECT_EQ(ten | stride(3) | join(","), "1,4,7,10");
    EXPECT_EQ(test::output_of([&] { ten | stride(5) | print; }), "1,6\n");
}

TEST(Stride, TurnsAroundAtEitherEnd) {
    int_vector const v{1, 2, 3, 4, 5};
    // The kept elements are 1, 3 and 5. Stepping off either end returns false but leaves the view
    // just outside, so that one step the other way lands on the end element again and not on its
    // neighbour.
    auto view = v | stride(2);
    ASSERT_TRUE(view.last());
    EXPECT_EQ(view.current(), 5);
    ASSERT_TRUE(view.previous());
    EXPECT_EQ(view.current(), 3);
    ASSERT_TRUE(view.previous());
    EXPECT_FALSE(view.previous()) << "in front of the front";
    ASSERT_TRUE(view.next()) << "back onto the first element";
    EXPECT_EQ(view.current(), 1);
    ASSERT_TRUE(view.next());
    ASSERT_TRUE(view.next());
    EXPECT_FALSE(view.next()) << "past the end";
    ASSERT_TRUE(view.previous()) << "back onto the last element";
    EXPECT_EQ(view.current(), 5);
    // Called while the view stands on 5, so first() must reset whatever position the earlier steps
    // left behind.
    EXPECT_TRUE(view.first()) << "a second walk of the same object starts afresh";
    EXPECT_EQ(test::forward(view), (int_vector{1, 3, 5}));
}

TEST(Stride, JumpsLandWhereStepsDo) {
    int_vector const v{1, 2, 3, 4, 5, 6, 7, 8};
    std::list<int> const l(v.begin(), v.end());
    // The steps lie around the size of 8: 7 still keeps two elements, 1 and 8, while 8 and 9 keep
    // the first alone.
    for (std::uint64_t step : {1, 2, 3, 7, 8, 9}) {
        EXPECT_EQ(test::jumps_against_steps(v | stride(step), 10), "") << "vector, " << step;
        EXPECT_EQ(test::jumps_against_steps(l | stride(step), 10), "") << "list, " << step;
        EXPECT_EQ(test::jumps_against_steps(range(1, 8) | reverse | stride(step), 10), "");
        EXPECT_EQ(test::jumps_against_steps(v | match(odd) | stride(step), 10), "");
    }
    // The view holds 0, 10, up to 100, so ten steps are possible after first(). advance returns
    // the steps it could not make, here the maximum less 10. Multiplying the full count by the
    // step of 10 would overflow, so the distance cannot simply be passed on to the range.
    auto far = range(0, 100) | stride(10);
    far.first();
    EXPECT_EQ(
        detail::walker<decltype(far)>::advance(far, std::numeric_limits<std::uint64_t>::max()),
        std::numeric_limits<std::uint64_t>::max() - 10)
        << "a jump whose inner distance does not fit steps to the end";
}

TEST(Stride, WalksAsItSteps) {
    int_vector const ten{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    std::list<int> const list(ten.begin(), ten.end());
    // Around the size of ten: 9 keeps the first and last elements, 10 and 11 just the first. The
    // sources with fewer elements, seven after take and five after match, meet these limits at
    // smaller steps.
    for (std::uint64_t const step : {1, 2, 3, 4, 9, 10, 11}) {
        std::string const where = "stride(" + std::to_string(step) + ")";
        EXPECT_EQ(test::walks_against_steps(ten | stride(step)), "") << where;
        EXPECT_EQ(test::walks_against_steps(ten | take(7) | stride(step)), "") << where;
        EXPECT_EQ(test::walks_against_steps(ten | reverse | stride(step)), "") << where;
        EXPECT_EQ(test::walks_against_steps(list | stride(step)), "") << where << " of a list";
        EXPECT_EQ(test::walks_against_steps(ten | match(odd) | stride(step)), "") << where;
        EXPECT_EQ(test::walks_against_steps(range(1, 10) | stride(step)), "") << where;
    }
    EXPECT_EQ(test::walks_against_steps(int_vector{7} | stride(3)), "");
}

TEST(Stride, RejectsAStepOfZero) {
#if defined(__cpp_exceptions)
    // One message, whichever way the zero comes in.
    EXPECT_EQ(test::invalid_argument_of([] { return stride(0); }),
              "stride needs a step of at least 1");
    // Builds the view directly, without going through stride(), so the constructor has to reject
    // the zero as well.
    EXPECT_EQ(test::invalid_argument_of(
                  [] { return stride_view<range_view<int>, true>(range(1, 3), 0); }),
              "stride needs a step of at least 1");
#endif
    // The smallest step allowed leaves the view as it was.
    EXPECT_EQ(test::forward(range(1, 3) | stride(1)), (int_vector{1, 2, 3}));
}

TEST(Stride, ExactAtTheLimitsOfUint64) {
    // 2^64 elements, one more than a std::uint64_t counts, and 2^64 of long long.
    auto const all = range(0ull, ~0ull);
    // Starts at a negative number, so an index of up to 2^64 - 1 has to be added to LLONG_MIN
    // without passing through a signed offset that cannot hold it.
    auto const longs = range(LLONG_MIN, LLONG_MAX);
    constexpr unsigned long long top = ~0ull;
    // Values equal indices in this range, so each expected number can be computed: skipping 2^63 -
    // 1 elements of stride(2) lands on 2^64 - 2, which is top - 1. Stacked steps multiply: 2 times
    // 2^63 is 2^64, which wraps to 0 although no second element exists. The optional keeps such an
    // empty result apart from the element 0, which another row expects.
    struct {
        char const* what;
        std::optional<unsigned long long> actual;
        std::optional<unsigned long long> expected;
    } const cases[] = {
        {"stride(2) | back()", all | stride(2) | back(), top - 1},
        {"stride(3) | back(): 2^64 = 3 q + 1", all | stride(3) | back(), top},
        {"stride(2^64 - 1) | back()", all | stride(top) | back(), top},
        {"stride(2^63) | back()", all | stride(1ull << 63) | back(), 1ull << 63},
        {"stride(2^64 - 1) | count()", all | stride(top) | count(), 2},
        {"stride(2) | count()", all | stride(2) | count(), 1ull << 63},
        {"stride(1) | reverse | skip(1) | front()", all | stride(1) | reverse | skip(1) | front(),
         top - 1},
        {"stride(2) | reverse | skip(2^63 - 1) | front()",
         all | stride(2) | reverse | skip((1ull << 63) - 1) | front(), 0},
        {"stride(2) | skip(2^63 - 1) | front()", all | stride(2) | skip((1ull << 63) - 1) | front(),
         top - 1},
        {"stride(2) | skip(2^63) | front()", all | stride(2) | skip(1ull << 63) | front(),
         std::nullopt},
        {"stride(2) | skip(2^64 - 1) | front(), one jump", all | stride(2) | skip(top) | front(),
         std::nullopt},
        {"stride(3) | skip((2^64 - 1) / 3) | front()", all | stride(3) | skip(top / 3) | front(),
         top},
        {"stride(2^63) | skip(2^64 - 1) | front()", all | stride(1ull << 63) | skip(top) | front(),
         std::nullopt},
        {"stride(2) | stride(2) | skip(2^62 - 1) | front()",
         all | stride(2) | stride(2) | skip((1ull << 62) - 1) | front(), top - 3},
        {"stride(2) | stride(2^63) | skip(1) | front()",
         all | stride(2) | stride(1ull << 63) | skip(1) | front(), std::nullopt},
    };
    for (auto const& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.what;

    // Index 2^64 - 1 is LLONG_MAX. It is odd, so step 2 ends one before it, but it is a multiple
    // of 3, so step 3 reaches it.
    EXPECT_EQ(longs | stride(2) | back(), LLONG_MAX - 1);
    EXPECT_EQ(longs | stride(3) | back(), LLONG_MAX);
    // The skip count is 2^63 - 1, one less than the number of elements kept, so front() finds the
    // last of them.
    EXPECT_EQ(longs | stride(2) | skip(~0ull >> 1) | front(), LLONG_MAX - 1);
}
