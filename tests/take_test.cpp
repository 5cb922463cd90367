/*
 * Checks take(n) and last(n), which keep up to n elements from the front or the back of a view.
 * last(n) is composed of reverse, take(n) and reverse again, so it relies on take walking
 * correctly over a reversed view and backwards. Element lists come from test::forward and
 * test::backward, which walk a copy, while the turnaround checks drive one view object, where each
 * step depends on the position the call before it left.
 */
#include <rill/container.hpp>
#include <rill/filter.hpp>
#include <rill/join.hpp>
#include <rill/print.hpp>
#include <rill/range.hpp>
#include <rill/reverse.hpp>
#include <rill/skip.hpp>
#include <rill/take.hpp>

#include "test_support.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

namespace {

using int_vector = std::vector<int>;
using int_vector_view = container_wrapper_view<int_vector const&, int_vector, true>;

int_vector reversed(int_vector const& v) {
    return int_vector(v.rbegin(), v.rend());
}

// filter drops the elements its predicate accepts, so filter(odd) leaves the even numbers.
auto const odd = [](int x) { return x % 2 != 0; };

} // namespace

TEST(Take, KeepsTheFirstOrLastCountElements) {
    static_assert(std::is_same_v<decltype(std::declval<int_vector const&>() | take(2)),
                                 take_view<int_vector_view, true>>);
    // With 1 to 5, last(3) reverses to 5, 4, 3, 2, 1, takes 5, 4, 3 and reverses that to 3, 4, 5.
    static_assert(
        std::is_same_v<decltype(std::declval<int_vector&>() | last(3)),
                       reverse_view<take_view<reverse_view<int_vector_view, true>, true>, true>>);

    // Adding even 1 to this count wraps to 0, so the row using it would expose arithmetic that
    // overflows on the count.
    constexpr auto all = std::numeric_limits<std::uint64_t>::max();
    int_vector const five{1, 2, 3, 4, 5};
    // Counts below, equal to and above the length appear, since a count beyond the end must keep
    // everything and not fail.
    struct {
        std::uint64_t count;
        int_vector in;
        int_vector first;
        int_vector last;
    } const cases[] = {
        {0, {}, {}, {}},        {1, {}, {}, {}},
        {0, {7}, {}, {}},       {1, {7}, {7}, {7}},
        {2, {7}, {7}, {7}},     {0, five, {}, {}},
        {1, five, {1}, {5}},    {3, five, {1, 2, 3}, {3, 4, 5}},
        {5, five, five, five},  {6, five, five, five},
        {10, five, five, five}, {all, five, five, five},
    };
    for (auto const& c : cases) {
        auto const taken = c.in | take(c.count);
        auto const lasts = c.in | last(c.count);
        EXPECT_EQ(test::forward(taken), c.first) << "take(" << c.count << ") over " << c.in.size();
        // A backward walk has to begin at the last element taken, not the last of the input: for
        // take(3) over five that is 3, not 5.
        EXPECT_EQ(test::backward(taken), reversed(c.first))
            << "take(" << c.count << ") over " << c.in.size();
        EXPECT_EQ(test::forward(taken | reverse), reversed(c.first))
            << "take(" << c.count << ") | reverse over " << c.in.size();
        EXPECT_EQ(test::forward(lasts), c.last) << "last(" << c.count << ") over " << c.in.size();
        EXPECT_EQ(test::backward(lasts), reversed(c.last))
            << "last(" << c.count << ") over " << c.in.size();
    }
}

TEST(Take, CountsOnlyTheElementsOfTheViewBelow) {
    int_vector const twelve{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    auto const evens = twelve | filter(odd);
    // The count applies to what the filter lets through: five evens end at 10, whereas counting
    // the vector's own elements would stop at 5 and yield only 2, 4.
    EXPECT_EQ(test::forward(evens | take(5)), (int_vector{2, 4, 6, 8, 10}));
    EXPECT_EQ(test::backward(evens | take(5)), (int_vector{10, 8, 6, 4, 2}));
    EXPECT_EQ(test::forward(evens | last(2)), (int_vector{10, 12}));
    EXPECT_EQ(test::forward(evens | last(10)), (int_vector{2, 4, 6, 8, 10, 12}));
    EXPECT_EQ(test::forward(evens | take(10) | reverse), (int_vector{12, 10, 8, 6, 4, 2}));

    int_vector const five{1, 2, 3, 4, 5};
    EXPECT_EQ(test::forward(five | reverse | take(2)), (int_vector{5, 4}));
    EXPECT_EQ(test::forward(five | reverse | last(2)), (int_vector{2, 1}));
    EXPECT_EQ(test::forward(five | reverse | last(10)), (int_vector{5, 4, 3, 2, 1}));
    EXPECT_EQ(test::forward(five | reverse | take(10) | reverse), five);
    EXPECT_EQ(test::forward(five | skip(1) | take(2)), (int_vector{2, 3})) << "forwards only below";
}

TEST(Take, OverRanges) {
    auto const lasts = range(1, 5) | last(3);
    static_assert(std::is_same_v<
                  decltype(lasts),
                  reverse_view<take_view<reverse_view<range_view<int>, true>, true>, true> const>);
    EXPECT_EQ(test::forward(lasts), (int_vector{3, 4, 5}));
    EXPECT_EQ(test::backward(lasts), (int_vector{5, 4, 3}));
    EXPECT_EQ(test::forward(range(1, 5) | take(2)), (int_vector{1, 2}));
    EXPECT_EQ(test::forward(range(1, 3) | last(10)), (int_vector{1, 2, 3}));
    EXPECT_EQ(test::forward(range(1, 3) | take(10) | reverse), (int_vector{3, 2, 1}));
    EXPECT_EQ(test::forward(range(3, 1) | last(2)), int_vector{});
}

TEST(Take, TurnsAroundAtEitherEnd) {
    int_vector const v{1, 2, 3};
    auto view = v | take(2);
    ASSERT_TRUE(view.last());
    EXPECT_EQ(view.current(), 2);
    ASSERT_TRUE(view.previous());
    EXPECT_EQ(view.current(), 1);
    // The failed step still moves: the view now stands in front of 1, so next() lands on 1 and not
    // on 2.
    EXPECT_FALSE(view.previous()) << "in front of the front";
    ASSERT_TRUE(view.next()) << "back onto the first element";
    EXPECT_EQ(view.current(), 1);
    ASSERT_TRUE(view.next());
    EXPECT_FALSE(view.next()) << "past the end by the count";
    ASSERT_TRUE(view.previous()) << "back onto the last element taken";
    EXPECT_EQ(view.current(), 2);
    EXPECT_TRUE(view.first()) << "a second walk of the same object starts afresh";
    EXPECT_EQ(test::forward(view), (int_vector{1, 2}));

    // Five are asked for and three exist, so here the inner view ends the walk before the count
    // does. Turning back must still give 3 and then 2.
    auto longer = v | take(5);
    ASSERT_TRUE(longer.first() && longer.next() && longer.next());
    EXPECT_FALSE(longer.next()) << "past the end of the view it takes from";
    ASSERT_TRUE(longer.previous()) << "back onto the inner view's last element";
    EXPECT_EQ(longer.current(), 3);
    ASSERT_TRUE(longer.previous());
    EXPECT_EQ(longer.current(), 2);
}

TEST(Take, StackedTakesWalkEitherWay) {
    int_vector const v{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // The walks run while the table is being built; the loop afterwards only compares. An outer
    // take may not reach past an inner one: take(3) | take(10) walked backwards must start at 3,
    // not at 10.
    struct {
        char const* what;
        // What the row's walk yielded, in walk order, also for the rows that walk backwards.
        int_vector forward;
        int_vector expected;
    } const cases[] = {
        {"take(3) | take(10) backwards", test::backward(v | take(3) | take(10)), {3, 2, 1}},
        {"take(3) | take(10) | reverse",
         test::forward(v | take(3) | take(10) | reverse),
         {3, 2, 1}},
        {"take(5) | take(3) backwards", test::backward(v | take(5) | take(3)), {3, 2, 1}},
        {"take(3) | last(5)", test::forward(v | take(3) | last(5)), {1, 2, 3}},
        {"take(4) | last(3)", test::forward(v | take(4) | last(3)), {2, 3, 4}},
        {"last(3) | last(5)", test::forward(v | last(3) | last(5)), {8, 9, 10}},
        {"last(4) | last(3)", test::forward(v | last(4) | last(3)), {8, 9, 10}},
        {"last(4) | take(3) | reverse", test::forward(v | last(4) | take(3) | reverse), {9, 8, 7}},
        {"take(2) | reverse | take(5) | reverse",
         test::forward(v | take(2) | reverse | take(5) | reverse),
         {1, 2}},
        {"range last(4) | last(3)", test::forward(range(1, 10) | last(4) | last(3)), {8, 9, 10}},
    };
    for (auto const& c : cases)
        EXPECT_EQ(c.forward, c.expected) << c.what;
    EXPECT_EQ(v | take(3) | last(5) | join(","), "1,2,3") << "through a sink too";
}

TEST(Take, OwnsATemporaryContainer) {
    // The temporary vector dies at the end of this statement, so the view has to hold the elements
    // itself; its wrapper type therefore names int_vector and not a const reference.
    auto const view = int_vector{1, 2, 3, 4} | last(2);
    using owning = container_wrapper_view<int_vector, int_vector, true>;
    static_assert(
        std::is_same_v<decltype(view),
                       reverse_view<take_view<reverse_view<owning, true>, true>, true> const>);
    EXPECT_EQ(test::forward(view), (int_vector{3, 4}));
}

TEST(Take, PrintsWords) {
    std::array<char const*, 5> const words{"one", "two", "three", "four", "five"};
    // The pipeline has to run inside the lambda, since output_of redirects std::cout only around
    // that call.
    EXPECT_EQ(test::output_of([&] { words | take(3) | print; }), "one,two,three\n");
    EXPECT_EQ(test::output_of([&] { words | last(3) | print; }), "three,four,five\n");
}
