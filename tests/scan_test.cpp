/*
 * Checks a view that yields every intermediate result of a fold: f(init, first), then f of that
 * result and the next element, and so on. The same expected values are compared across forward
 * walks, drivers and iterators, and over several sources. A logging function then shows how often
 * and with which arguments f runs.
 */
#include <rill/container.hpp>
#include <rill/join.hpp>
#include <rill/match.hpp>
#include <rill/range.hpp>
#include <rill/scan.hpp>
#include <rill/take.hpp>

#include "test_support.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using test::calls;
using test::int_vector;

auto const plus = [](int acc, int x) { return acc + x; };

} // namespace

TEST(Scan, YieldsTheRunningFold) {
    using view_type = decltype(std::declval<int_vector const&>() | scan(0, plus));
    static_assert(std::is_same_v<detail::element_t<view_type>, int>);
    static_assert(!walks_backward_v<view_type>, "each value needs all before it");
    // There is one result per element and init itself is not yielded, so an empty input gives an
    // empty output.
    static_assert(detail::has_same_position_v<view_type>);
    // The accumulator takes the type f returns, not that of init: an int 0 with this function
    // gives long long elements.
    auto const wide_plus = [](long long acc, int x) { return acc + x; };
    using widened = decltype(std::declval<int_vector const&>() | scan(0, wide_plus));
    static_assert(std::is_same_v<detail::element_t<widened>, long long>,
                  "the type of f(init, element), as fold chooses it");

    struct {
        int_vector in;
        int_vector expected;
    } const cases[] = {
        {{}, {}},
        {{5}, {5}},
        {{1, 2, 3, 4}, {1, 3, 6, 10}},
        {{3, -3, 3}, {3, 0, 3}},
    };
    for (auto const& c : cases) {
        std::list<int> const list(c.in.begin(), c.in.end());
        auto const view = c.in | scan(0, plus);
        EXPECT_EQ(test::forward(view), c.expected) << c.in.size();
        EXPECT_EQ(test::forward(list | scan(0, plus)), c.expected) << "over a list";
        EXPECT_EQ(test::driven(view), c.expected) << "through a driver";
        EXPECT_EQ(test::iterated(view), c.expected) << "through iterators";
        EXPECT_EQ(detail::known_size(view), c.expected.size());
        EXPECT_EQ(test::forward(view), c.expected) << "a second walk starts from init again";
    }
    // The accumulator is a string here and keeps growing: ">" becomes ">a", then ">ab", then
    // ">abc".
    std::vector<std::string> const words{"a", "b", "c"};
    EXPECT_EQ(
        words |
            scan(std::string(">"), [](std::string acc, std::string const& w) { return acc + w; }) |
            join(","),
        ">a,>ab,>abc");
    EXPECT_EQ(range(1, 10) | scan(1, [](int acc, int x) { return acc * x; }) | take(5) | join(","),
              "1,2,6,24,120");
    // The match lets 1, 3 and 5 through, so the fold runs 100 + 1 = 101, 101 + 3 = 104, 104 + 5 =
    // 109.
    EXPECT_EQ(range(1, 6) | match([](int x) { return x % 2 == 1; }) | scan(100, plus) | join(","),
              "101,104,109");
}

TEST(Scan, CallsFOncePerElementAsALoopWould) {
    int_vector const v{1, 2, 3, 4};
    calls log;
    auto const view = v | scan(10, test::logged{&log, "+", std::plus<>{}});
    // Each row holds a name, a walk, the values it must return and the calls it must log. Under
    // take(2) the log ends at "11+2": a third call would mean an element was computed that nobody
    // asked for.
    test::logged_walk<decltype(view)> const walks[] = {
        {"walked forwards", test::forward, {11, 13, 16, 20}, {"10+1", "11+2", "13+3", "16+4"}},
        {"through a driver", test::driven, {11, 13, 16, 20}, {"10+1", "11+2", "13+3", "16+4"}},
        {"under a take, through a driver",
         [](auto const& w) { return test::driven(w | take(2)); },
         {11, 13},
         {"10+1", "11+2"}},
        {"through iterators", test::iterated, {11, 13, 16, 20}, {"10+1", "11+2", "13+3", "16+4"}},
        {"the first element read twice: current() never calls f",
         test::first_read_twice,
         {11, 11},
         {"10+1"}},
    };
    test::expect_logged_walks(view, log, walks);
}

TEST(Scan, JumpsStepThroughEveryElement) {
    int_vector const v{1, 2, 3, 4, 5};
    // A jump cannot leave out elements, because the third value, 6, depends on 1 and 2 as well.
    // The limit of 6 goes past the five elements.
    EXPECT_EQ(test::jumps_against_steps(v | scan(0, plus), 6), "");
}
