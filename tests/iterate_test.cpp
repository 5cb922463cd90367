/*
 * Follows the view that iterate builds from a start value and a function: which elements it
 * yields, how often it calls the function, and whether it refers to that function or holds it. The
 * sequence has no end of its own, so each walk here is bounded by take. Lambdas that capture a log
 * or a step by reference let the tests see when the calls really happen.
 */
#include <rill/iterate.hpp>
#include <rill/match.hpp>
#include <rill/skip.hpp>
#include <rill/take.hpp>

#include "test_support.hpp"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

TEST(Iterate, YieldsTheStartThenEachResultOfTheFunction) {
    auto const twice = [](int n) { return 2 * n; };
    static_assert(std::is_same_v<detail::element_t<decltype(iterate(1, twice))>, int>);
    static_assert(!walks_backward_v<decltype(iterate(1, twice))>);
    // In the "matched" row take(3) has to stop right after 9, since nothing later would end the
    // walk.
    test::row<std::vector<int>> const table[] = {
        {"powers of two", test::forward(iterate(1, twice) | take(5)), {1, 2, 4, 8, 16}},
        {"just the start", test::forward(iterate(3, twice) | take(1)), {3}},
        {"none", test::forward(iterate(3, twice) | take(0)), {}},
        {"skipped", test::forward(iterate(1, twice) | skip(3) | take(2)), {8, 16}},
        {"matched",
         test::forward(iterate(1, [](int n) { return n + 1; }) |
                       match([](int n) { return n % 3 == 0; }) | take(3)),
         {3, 6, 9}},
        {"a fixed point", test::forward(iterate(0, [](int n) { return n; }) | take(3)), {0, 0, 0}},
    };
    for (auto const& r : table)
        EXPECT_EQ(r.found, r.expected) << r.what;
    auto const words = iterate(std::string("a"), [](std::string const& s) { return s + "b"; });
    EXPECT_EQ(test::forward(words | take(3)), (std::vector<std::string>{"a", "ab", "abb"}));
}

TEST(Iterate, CallsTheFunctionOncePerStepAsALoopDoes) {
    std::vector<int> calls;
    auto const logged = [&calls](int n) {
        calls.push_back(n);
        return n + 1;
    };
    auto const view = iterate(10, logged) | take(4);
    EXPECT_EQ(test::forward(view), (std::vector<int>{10, 11, 12, 13}));
    EXPECT_EQ(calls, (std::vector<int>{10, 11, 12})) << "no call after the last element taken";
    calls.clear();
    // A callable at the end of the pipe walks the same view again. 13 is yielded but never passed
    // in, so the log ends at 12.
    view | [](int) {};
    EXPECT_EQ(calls, (std::vector<int>{10, 11, 12})) << "every walk starts again from the start";
}

TEST(Iterate, RefersToANamedFunctionAndHoldsATemporaryOne) {
    int step = 1;
    auto const add_step = [&step](int n) { return n + step; };
    // A non-const copy, so that the checks below cover a reference to a mutable callable and one
    // to a const callable.
    auto named = add_step;
    auto const view = iterate(0, named) | take(3);
    static_assert(std::is_same_v<decltype(iterate(0, named)), iterate_view<int, decltype(named)&>>);
    static_assert(std::is_same_v<decltype(iterate(0, add_step)),
                                 iterate_view<int, decltype(add_step) const&>>);
    auto temporary = iterate(0, [&step](int n) { return n + step; });
    static_assert(!std::is_reference_v<decltype(temporary)::element_type>);
    // Changed after the view was built and before it is walked: 0, 5, 10 instead of 0, 1, 2 shows
    // that nothing was computed ahead.
    step = 5;
    EXPECT_EQ(test::forward(view), (std::vector<int>{0, 5, 10}));
}
