/*
 * Tests the view made by filter_map(), which calls a function on each element, drops the empty
 * answers and delivers what the others hold. Answers may be optionals, whose values are delivered,
 * or pointers, whose targets are referred to. A table of inputs is walked in both directions,
 * through a driver and through iterators. Logged walks then pin down the calls made to the
 * function, and the last tests cover turning at the ends and a callable whose state changes
 * between walks.
 */
#include <rill/container.hpp>
#include <rill/filter_map.hpp>
#include <rill/join.hpp>
#include <rill/match.hpp>
#include <rill/range.hpp>
#include <rill/reverse.hpp>
#include <rill/take.hpp>
#include <rill/transform.hpp>

#include "test_support.hpp"

#include <gtest/gtest.h>

#include <iterator>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using test::calls;
using test::int_vector;
using int_vector_view = container_wrapper_view<int_vector const&, int_vector, true>;

/// Half of each even number, nothing for odd ones.
std::optional<int> half(int x) {
    return x % 2 == 0 ? std::optional<int>(x / 2) : std::nullopt;
}

} // namespace

TEST(FilterMap, KeepsWhatTheEngagedAnswersHold) {
    using view_type = decltype(std::declval<int_vector const&>() | filter_map(half));
    // A named function is held as a reference, and the type of its answer is part of the view's
    // type.
    static_assert(
        std::is_same_v<view_type, filter_map_view<int_vector_view, std::optional<int> (&)(int),
                                                  std::optional<int>, true>>);
    static_assert(std::is_same_v<detail::element_t<view_type>, int>);
    static_assert(walks_backward_v<view_type>);
    static_assert(detail::has_same_position_v<view_type>);
    auto const same = [](std::optional<int> o) { return o; };
    // filter_map() can walk backwards only if the view below can, and transform() is used here as
    // one that cannot.
    static_assert(!walks_backward_v<decltype(std::declval<int_vector const&>() |
                                                            transform(half) | filter_map(same))>,
                  "over a forward-only view");

    // Rejected elements may stand at the front, at the back, in a run or make up the whole input:
    // {8, 1, 1, 10} gives 4,5 and {1, 3, 5} gives nothing.
    struct {
        int_vector in;
        int_vector expected;
    } const cases[] = {
        {{}, {}},
        {{1}, {}},
        {{2}, {1}},
        {{1, 3, 5}, {}},
        {{2, 4, 6}, {1, 2, 3}},
        {{1, 2, 3, 4, 5}, {1, 2}},
        {{8, 1, 1, 10}, {4, 5}},
    };
    for (auto const& c : cases) {
        std::list<int> const list(c.in.begin(), c.in.end());
        EXPECT_EQ(test::forward(c.in | filter_map(half)), c.expected) << c.in.size();
        EXPECT_EQ(test::backward(c.in | filter_map(half)), test::reversed(c.expected))
            << c.in.size();
        EXPECT_EQ(test::forward(list | filter_map(half) | reverse), test::reversed(c.expected));
        EXPECT_EQ(test::driven(c.in | filter_map(half)), c.expected) << "through a driver";
        int_vector iterated;
        auto const view = c.in | filter_map(half);
        std::copy(view.begin(), view.end(), std::back_inserter(iterated));
        EXPECT_EQ(iterated, c.expected) << "through iterators";
        EXPECT_EQ(test::jumps_against_steps(view, 4), "");
    }
    // 2, 4 and 6 supply the three results, so the rest of the range is not needed.
    EXPECT_EQ(range(1, 10) | filter_map(half) | take(3) | join(","), "1,2,3");
}

TEST(FilterMap, TakesPointersAndKeepsWhatTheyPointTo) {
    std::map<std::string, int> const ages{{"ada", 36}, {"alan", 41}};
    std::vector<std::string> const names{"ada", "bob", "alan", "eve"};
    // A null pointer is the answer for a name that is not found. ages is captured by reference, so
    // the pointers lead into the map itself and stay usable as long as its entries do.
    auto const age_of = [&ages](std::string const& name) -> int const* {
        auto const it = ages.find(name);
        return it == ages.end() ? nullptr : &it->second;
    };
    auto const view = names | filter_map(age_of);
    static_assert(std::is_same_v<detail::reference_t<std::decay_t<decltype(view)>>, int const&>);
    // bob and eve have no entry and drop out; the ages follow the order of names, not that of the
    // map.
    EXPECT_EQ(test::forward(view), (int_vector{36, 41}));
    EXPECT_EQ(test::backward(view), (int_vector{41, 36}));
    // first() moves the view, so the const one is copied before walking by hand.
    auto walk = view;
    ASSERT_TRUE(walk.first());
    EXPECT_EQ(&walk.current(), &ages.at("ada")) << "the element the pointer points to";
}

TEST(FilterMap, CallsFOncePerElementAsALoopWould) {
    int_vector const v{1, 2, 3, 4, 6};
    calls log;
    auto const view = v | filter_map(test::logged{&log, "f", half});
    // Each log has one call per element visited, rejected ones included, since f must run to learn
    // whether there is an answer. Under take(2) the second result comes from 4, so f is not called
    // for 6. Reading the first element twice costs f1, which is rejected, and f2, whose answer is
    // kept for both reads.
    test::logged_walk<decltype(view)> const walks[] = {
        {"walked forwards", test::forward, {1, 2, 3}, {"f1", "f2", "f3", "f4", "f6"}},
        {"walked backwards", test::backward, {3, 2, 1}, {"f6", "f4", "f3", "f2", "f1"}},
        {"through a driver", test::driven, {1, 2, 3}, {"f1", "f2", "f3", "f4", "f6"}},
        {"reversed, through a driver",
         [](auto const& w) { return test::driven(w | reverse); },
         {3, 2, 1},
         {"f6", "f4", "f3", "f2", "f1"}},
        {"under a take, through a driver",
         [](auto const& w) { return test::driven(w | take(2)); },
         {1, 2},
         {"f1", "f2", "f3", "f4"}},
        {"through iterators", test::iterated, {1, 2, 3}, {"f1", "f2", "f3", "f4", "f6"}},
        {"the first element read twice: current() never calls f",
         test::first_read_twice,
         {1, 1},
         {"f1", "f2"}},
    };
    test::expect_logged_walks(view, log, walks);
}

TEST(FilterMap, TurnsAroundAtEitherEnd) {
    int_vector const v{1, 2, 3, 4};
    auto view = v | filter_map(half);
    ASSERT_TRUE(view.first());
    // The element 1 in front has no answer, so previous() passes over it before failing, and
    // next() must pass over it again to reach the 2 that yields 1.
    EXPECT_FALSE(view.previous());
    ASSERT_TRUE(view.next()) << "back onto the first element";
    EXPECT_EQ(view.current(), 1);
    ASSERT_TRUE(view.next());
    EXPECT_EQ(view.current(), 2);
    EXPECT_FALSE(view.next());
    ASSERT_TRUE(view.previous()) << "back onto the last element";
    EXPECT_EQ(view.current(), 2);
}

TEST(FilterMap, ANamedCallableIsReferredTo) {
    int divisor = 2;
    auto const divided = [&divisor](int x) {
        return x % divisor == 0 ? std::optional<int>(x / divisor) : std::nullopt;
    };
    auto const view = range(1, 9) | filter_map(divided);
    EXPECT_EQ(test::forward(view), (int_vector{1, 2, 3, 4}));
    // f runs anew on each walk and reads divisor through its captured reference, so the same view
    // changes its results: 2,4,6,8 give 1,2,3,4 with divisor 2, and 3,6,9 give 1,2,3 with divisor
    // 3.
    divisor = 3;
    EXPECT_EQ(test::forward(view), (int_vector{1, 2, 3}));
}
