/*
 * Checks take_while, which keeps the elements before the first one its predicate rejects, and
 * skip_while, which keeps that element and the rest. Some cases compare whole walks, some compare
 * the logged predicate calls, and some drive one view object by hand to see where a failed step
 * leaves it. take_while walks forwards only, whereas skip_while also walks backwards over the
 * containers and ranges used here.
 */
#include <rill/container.hpp>
#include <rill/front.hpp>
#include <rill/join.hpp>
#include <rill/match.hpp>
#include <rill/range.hpp>
#include <rill/reverse.hpp>
#include <rill/skip.hpp>
#include <rill/take.hpp>
#include <rill/take_while.hpp>
#include <rill/transform.hpp>

#include "test_support.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <list>
#include <optional>
#include <type_traits>
#include <vector>

namespace {

using test::calls;
using test::int_vector;
using int_vector_view = container_wrapper_view<int_vector const&, int_vector, true>;

/// Accepts numbers below 4.
struct small {
    bool operator()(int x) const { return x < 4; }
};

} // namespace

TEST(TakeWhile, KeepsOrDropsTheElementsBeforeTheFirstRejected) {
    static_assert(std::is_same_v<decltype(std::declval<int_vector const&>() | take_while(small{})),
                                 take_while_view<int_vector_view, small, true>>);
    static_assert(std::is_same_v<decltype(std::declval<int_vector const&>() | skip_while(small{})),
                                 skip_while_view<int_vector_view, small, true>>);
    // In 1, 2, 5, 1, 2, 6 the second 1 and 2 pass the predicate yet lie behind the rejected 5, so
    // testing from the back cannot show where the kept part ends.
    static_assert(!walks_backward_v<take_while_view<int_vector_view, small, true>>,
                  "finding the end from the back would test from the front first");
    static_assert(walks_backward_v<skip_while_view<int_vector_view, small, true>>);
    static_assert(std::is_same_v<detail::reference_t<take_while_view<int_vector_view, small, true>>,
                                 int const&>);
    static_assert(detail::stable_elements_v<skip_while_view<int_vector_view, small, true>>);

    // In each row taken followed by skipped gives in again: 1, 2, 5, 1, 2, 6 splits into 1, 2 and
    // 5, 1, 2, 6. Elements behind the first rejected one are skip_while's even if they pass.
    struct {
        int_vector in;
        int_vector taken;
        int_vector skipped;
    } const cases[] = {
        {{}, {}, {}},
        {{1}, {1}, {}},
        {{7}, {}, {7}},
        {{1, 2, 3}, {1, 2, 3}, {}},
        {{5, 1, 2}, {}, {5, 1, 2}},
        {{1, 2, 5, 1, 2, 6}, {1, 2}, {5, 1, 2, 6}},
        {{3, 4}, {3}, {4}},
    };
    for (auto const& c : cases) {
        std::list<int> const list(c.in.begin(), c.in.end());
        EXPECT_EQ(test::forward(c.in | take_while(small{})), c.taken) << c.in.size();
        EXPECT_EQ(test::forward(list | take_while(small{})), c.taken) << c.in.size();
        EXPECT_EQ(test::forward(c.in | skip_while(small{})), c.skipped) << c.in.size();
        EXPECT_EQ(test::backward(c.in | skip_while(small{})), test::reversed(c.skipped))
            << c.in.size();
        EXPECT_EQ(test::backward(list | skip_while(small{})), test::reversed(c.skipped))
            << c.in.size();
        EXPECT_EQ(test::forward(c.in | skip_while(small{}) | reverse), test::reversed(c.skipped));
        EXPECT_EQ(c.in | take_while(small{}) | join(","), c.in | take(c.taken.size()) | join(","));
    }
    EXPECT_EQ(test::forward(range(1, 9) | take_while(small{})), (int_vector{1, 2, 3}));
    EXPECT_EQ(test::backward(range(1, 9) | skip_while(small{})), (int_vector{9, 8, 7, 6, 5, 4}));
}

TEST(TakeWhile, CallsThePredicateAsALoopWould) {
    int_vector const v{1, 2, 3, 4, 1, 5};
    // The logged predicates hold a pointer to this log, so copies of the views write to it too,
    // and it has to outlive them.
    calls log;
    auto const taken = v | take_while(test::logged{&log, "p", small{}});
    auto const skipped = v | skip_while(test::logged{&log, "p", small{}});
    // Three elements cost four calls: 4 has to be tested to be rejected, and the 1 and 5 behind it
    // are not tested. Under take(2) the walk ends after p2, with no test of a third element.
    test::logged_walk<decltype(taken)> const taken_walks[] = {
        {"take_while forwards", test::forward, {1, 2, 3}, {"p1", "p2", "p3", "p4"}},
        {"take_while through a driver", test::driven, {1, 2, 3}, {"p1", "p2", "p3", "p4"}},
        {"take_while under a take, through a driver",
         [](auto const& t) { return test::driven(t | take(2)); },
         {1, 2},
         {"p1", "p2"}},
        {"take_while under a take, walked by hand",
         [](auto const& t) { return test::forward(t | take(2)); },
         {1, 2},
         {"p1", "p2"}},
        {"take_while, the first element read twice: current() never calls the predicate",
         test::first_read_twice,
         {1, 1},
         {"p1"}},
    };
    // Going backwards costs the same four calls: 1 to 4 are tested from the front to find the
    // first kept element, and the kept 1 and 5 behind it add none. The lambda captures nothing,
    // which lets it convert to the table's function pointer.
    test::logged_walk<decltype(skipped)> const skipped_walks[] = {
        {"skip_while forwards", test::forward, {4, 1, 5}, {"p1", "p2", "p3", "p4"}},
        {"skip_while through a driver", test::driven, {4, 1, 5}, {"p1", "p2", "p3", "p4"}},
        {"skip_while backwards", test::backward, {5, 1, 4}, {"p1", "p2", "p3", "p4"}},
        {"skip_while reversed, through a driver",
         [](auto const& s) { return test::driven(s | reverse); },
         {5, 1, 4},
         {"p1", "p2", "p3", "p4"}},
    };
    test::expect_logged_walks(taken, log, taken_walks);
    test::expect_logged_walks(skipped, log, skipped_walks);
}

TEST(TakeWhile, SkipWhileWalksForwardsOnlyOverAViewOfUnknownLength) {
    int_vector const v{1, 6, 2, 7, 8};
    auto const is_big = [](int x) { return x > 5; };
    auto const view = v | match(is_big) | skip_while([](int x) { return x < 7; });
    static_assert(!walks_backward_v<decltype(view)>);
    EXPECT_EQ(test::forward(view), (int_vector{7, 8}));
    EXPECT_EQ(test::forward(v | match(is_big) | take_while(small{})), int_vector{});
    // Doubled, the elements are 2, 12, 4, 14, 16, and 12 already ends the walk.
    EXPECT_EQ(test::forward(v | transform([](int x) { return x * 2; }) | take_while(small{})),
              (int_vector{2}));
}

TEST(TakeWhile, SkipWhileTurnsAroundAtEitherEnd) {
    int_vector const v{1, 2, 5, 6};
    auto view = v | skip_while(small{});
    ASSERT_TRUE(view.first());
    EXPECT_EQ(view.current(), 5);
    // The vector has a 2 in front of the 5, but the view must stop here. The failed step still
    // moves, so next() returns to 5 and does not go on to 6.
    EXPECT_FALSE(view.previous()) << "in front of the first element kept";
    ASSERT_TRUE(view.next()) << "back onto it";
    EXPECT_EQ(view.current(), 5);
    ASSERT_TRUE(view.next());
    EXPECT_FALSE(view.next()) << "past the end";
    ASSERT_TRUE(view.previous()) << "back onto the last element";
    EXPECT_EQ(view.current(), 6);
    ASSERT_TRUE(view.last());
    ASSERT_TRUE(view.previous());
    EXPECT_EQ(view.current(), 5);
    EXPECT_FALSE(view.previous()) << "the elements dropped stay dropped";
}

TEST(TakeWhile, SkipWhileJumpsThroughItsInnerView) {
    int_vector const v{1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::list<int> const l(v.begin(), v.end());
    EXPECT_EQ(test::forward(v | skip_while(small{}) | take(2)), (int_vector{4, 5}));
    EXPECT_EQ(test::backward(v | skip_while(small{}) | take(2)), (int_vector{5, 4}));
    EXPECT_EQ(test::backward(l | skip_while(small{}) | take(20)), (int_vector{9, 8, 7, 6, 5, 4}));
    EXPECT_EQ(test::forward(l | skip_while(small{}) | last(2)), (int_vector{8, 9}));
    EXPECT_EQ(test::forward(l | skip_while(small{}) | last(20)), (int_vector{4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(
        test::forward(range(1, 9) | reverse | skip_while([](int x) { return x > 6; }) | last(20)),
        (int_vector{6, 5, 4, 3, 2, 1}));
    auto walk = l | skip_while(small{});
    ASSERT_TRUE(walk.first());
    // advance and retreat answer how many of the steps asked for were missing; 0 means the walk
    // landed on an element. Three steps from 4 reach 7.
    EXPECT_EQ(detail::walker<decltype(walk)>::advance(walk, 3), 0u);
    EXPECT_EQ(walk.current(), 7);
    // Three steps back reach 4, the first kept, so two of the five are missing and the walk is
    // left in front of 4.
    EXPECT_EQ(detail::walker<decltype(walk)>::retreat(walk, 5), 2u) << "stops at the first kept";
    ASSERT_TRUE(walk.next());
    EXPECT_EQ(walk.current(), 4);
    // Five elements follow 4, so five of the ten steps are missing and the walk is left behind 9.
    EXPECT_EQ(detail::walker<decltype(walk)>::advance(walk, 10), 5u);
    ASSERT_TRUE(walk.previous());
    EXPECT_EQ(walk.current(), 9);
}

TEST(TakeWhile, ANamedPredicateIsReferredTo) {
    int bound = 3;
    auto const below = [&bound](int x) { return x < bound; };
    int_vector const v{1, 2, 3, 4, 5};
    // The predicate reads bound at each call and each walk tests afresh, so raising bound from 3
    // to 5 lengthens what the same view yields.
    auto const view = v | take_while(below);
    EXPECT_EQ(test::forward(view), (int_vector{1, 2}));
    bound = 5;
    EXPECT_EQ(test::forward(view), (int_vector{1, 2, 3, 4}));
    EXPECT_EQ(test::forward(v | skip_while(below)), (int_vector{5}));
}

TEST(TakeWhile, SkipWhileExactAtTheLimitsOfUint64) {
    // 2^64 elements, one more than a std::uint64_t counts; three dropped, 2^64 - 3 kept.
    auto const all = range(0ull, ~0ull);
    constexpr unsigned long long top = ~0ull;
    auto const below_three = [](unsigned long long x) { return x < 3; };
    auto const none = [](unsigned long long) { return false; };
    // The kept numbers run from 3 to top, so after reverse, skip(n) puts top - n in front: n = top
    // - 3 leaves 3, and one more leaves nothing, since 2 was dropped. Only jumps make these rows
    // practical; single steps would number close to 2^64.
    test::row<std::optional<unsigned long long>> const cases[] = {
        {"reverse | front()", all | skip_while(below_three) | reverse | front(), top},
        {"reverse | skip(2^64 - 4) | front()",
         all | skip_while(below_three) | reverse | skip(top - 3) | front(), 3},
        {"reverse | skip(2^64 - 3) | front()",
         all | skip_while(below_three) | reverse | skip(top - 2) | front(), std::nullopt},
        {"nothing dropped, reverse | skip(2^64 - 1) | front()",
         all | skip_while(none) | reverse | skip(top) | front(), 0},
    };
    for (auto const& c : cases)
        EXPECT_EQ(c.found, c.expected) << c.what;
}
