/*
 * Tests the view made by cycle(), which repeats its input without end, or stays empty over an
 * empty one. The cases bound it, by a count or with take(), before comparing it with written-out
 * elements, and expect the same result from a walk by hand, a driver and iterators. Separate tests
 * cover long jumps, position comparison and how often a callable beneath the cycle runs.
 */
#include <rill/container.hpp>
#include <rill/cycle.hpp>
#include <rill/join.hpp>
#include <rill/match.hpp>
#include <rill/range.hpp>
#include <rill/reverse.hpp>
#include <rill/stride.hpp>
#include <rill/take.hpp>
#include <rill/transform.hpp>

#include "test_support.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <list>
#include <type_traits>
#include <vector>

#if __cplusplus >= 202002L
#include <ranges> // the concepts the views model
#endif

namespace {

using test::calls;
using test::int_vector;
using int_vector_view = container_wrapper_view<int_vector const&, int_vector, true>;

auto const odd = [](int x) { return x % 2 != 0; };

/// The first n elements of a walk of a copy of the view, by first() and next().
template <class V>
int_vector first_elements(V const& view, std::size_t n) {
    int_vector out;
    // first() and next() move the view, so the walk needs a copy of the const parameter. The size
    // test is what ends the loop over an endless view.
    V walk(view);
    for (bool on = walk.first(); on && out.size() < n; on = walk.next())
        out.push_back(walk.current());
    return out;
}

} // namespace

TEST(Cycle, RepeatsTheElementsWithoutEnd) {
    using view_type = cycle_view<int_vector_view, true>;
    static_assert(std::is_same_v<decltype(std::declval<int_vector const&>() | cycle()), view_type>);
    static_assert(!walks_backward_v<view_type>, "a cycle has no last element");
    static_assert(!detail::has_known_size_v<view_type>);
    static_assert(detail::has_same_position_v<view_type>);
    static_assert(detail::stable_elements_v<view_type>);
    static_assert(std::is_same_v<detail::view_iterator<view_type>::iterator_category,
                                 std::forward_iterator_tag>);
#if __cplusplus >= 202002L
    static_assert(std::ranges::forward_range<view_type>);
    static_assert(!std::ranges::bidirectional_range<view_type>);
#endif

    struct {
        int_vector in;
        int_vector expected; // the first 7 elements
    } const cases[] = {
        {{}, {}},
        {{4}, {4, 4, 4, 4, 4, 4, 4}},
        {{1, 2}, {1, 2, 1, 2, 1, 2, 1}},
        {{1, 2, 3}, {1, 2, 3, 1, 2, 3, 1}},
        {{1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 5, 6, 7}},
    };
    for (auto const& c : cases) {
        std::list<int> const list(c.in.begin(), c.in.end());
        EXPECT_EQ(first_elements(c.in | cycle(), 7), c.expected) << c.in.size();
        EXPECT_EQ(first_elements(list | cycle(), 7), c.expected) << "over a list";
        EXPECT_EQ(test::forward(c.in | cycle() | take(7)), c.expected) << "under a take";
        EXPECT_EQ(test::driven(c.in | cycle() | take(7)), c.expected) << "through a driver";
        auto const view = c.in | cycle();
        int_vector iterated;
        // copy_n counts instead of comparing with end(), which a non-empty cycle does not reach.
        // Over an empty input there is nothing to read at begin(), so the count must be 0.
        std::copy_n(view.begin(), c.in.empty() ? 0 : 7, std::back_inserter(iterated));
        EXPECT_EQ(iterated, c.expected) << "through iterators";
        EXPECT_EQ(view.begin() == view.end(), c.in.empty());
        EXPECT_EQ(test::jumps_against_steps(c.in | cycle() | take(12), 30), "");
        EXPECT_EQ(test::jumps_against_steps(list | cycle() | take(12), 30), "");
    }
    // The stride reads offsets 0, 2, 4, 6 and 8 of 1,2,3,1,2,3,1,2,3, which gives 1,3,2,1,3.
    EXPECT_EQ(range(1, 3) | cycle() | stride(2) | take(5) | join(","), "1,3,2,1,3");
    EXPECT_EQ(range(1, 6) | match(odd) | cycle() | take(7) | join(","), "1,3,5,1,3,5,1");
    EXPECT_EQ(range(1, 3) | reverse | cycle() | take(5) | join(","), "3,2,1,3,2");
}

TEST(Cycle, JumpsWithinARound) {
    int_vector const v{1, 2, 3};
    auto view = v | cycle();
    ASSERT_TRUE(view.first());
    using walker = detail::walker<decltype(view)>;
    // 3000000002 is 1000000000 rounds of three plus 2, so the walk goes from 1 to 3.
    EXPECT_EQ(walker::advance(view, 3000000002), 0u) << "one jump, whatever the distance";
    EXPECT_EQ(view.current(), 3);
    auto other = view;
    EXPECT_TRUE(walker::same_position(view, other));
    // Three more steps make a full round: the element is 3 again, so equal elements do not prove
    // equal positions.
    walker::advance(other, 3);
    EXPECT_EQ(other.current(), 3);
    EXPECT_FALSE(walker::same_position(view, other)) << "a round later is another position";
    EXPECT_EQ(test::jumps_against_steps(v | match(odd) | cycle() | take(8), 12), "");
}

TEST(Cycle, CallsAsALoopWould) {
    calls log;
    auto const doubled = test::logged{&log, "f", [](int x) { return 2 * x; }};
    EXPECT_EQ(range(1, 2) | transform(doubled) | cycle() | take(5) | join(","), "2,4,2,4,2");
    // The second round calls f again because results are not kept, and the fifth element ends the
    // walk before another f2.
    EXPECT_EQ(log, (calls{"f1", "f2", "f1", "f2", "f1"}));
}
