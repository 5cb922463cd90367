/*
 * Checks generate, which makes an endless view from the results of a callable; take cuts it off
 * wherever these tests walk to an end. A walk works on its own copy of the callable, made when the
 * walk starts, so state inside a closure starts again while a counter captured by reference goes
 * on. One call is made per element, and its result is held for repeated reads.
 */
#include <rill/generate.hpp>
#include <rill/match.hpp>
#include <rill/skip.hpp>
#include <rill/take.hpp>
#include <rill/transform.hpp>

#include "test_support.hpp"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

namespace {

/// A generator that counts up from zero in its own state.
auto counter() {
    // n lives in the closure, so copying the closure copies the count reached so far.
    return [n = 0]() mutable { return n++; };
}

} // namespace

TEST(Generate, YieldsEachResultOfTheCallable) {
    static_assert(std::is_same_v<detail::element_t<decltype(generate(counter()))>, int>);
    static_assert(!walks_backward_v<decltype(generate(counter()))>);
    test::row<std::vector<int>> const table[] = {
        {"take", test::forward(generate(counter()) | take(4)), {0, 1, 2, 3}},
        {"none", test::forward(generate(counter()) | take(0)), {}},
        {"skipped", test::forward(generate(counter()) | skip(2) | take(2)), {2, 3}},
        {"matched",
         test::forward(generate(counter()) | match([](int n) { return n % 2 != 0; }) | take(3)),
         {1, 3, 5}},
        {"transformed",
         test::forward(generate(counter()) | transform([](int n) { return -n; }) | take(2)),
         {0, -1}},
    };
    for (auto const& r : table)
        EXPECT_EQ(r.found, r.expected) << r.what;
}

TEST(Generate, EveryWalkCallsItsOwnCopy) {
    auto const view = generate(counter()) | take(3);
    EXPECT_EQ(test::forward(view), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(test::forward(view), (std::vector<int>{0, 1, 2})) << "a second walk starts again";
    auto copy = view;
    EXPECT_EQ(test::forward(copy), (std::vector<int>{0, 1, 2})) << "and so does a copy";
    std::vector<int> seen;
    for (int n : view)
        seen.push_back(n);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2})) << "as does a range-based for";

    auto named = counter();
    auto const from_named = generate(named) | take(2);
    static_assert(std::is_same_v<decltype(generate(named)), generate_view<decltype(named)&>>);
    EXPECT_EQ(test::forward(from_named), (std::vector<int>{0, 1}));
    // This call returns 0, which shows that the walk above used a copy, and it also moves n to 1.
    // That is why the walk below yields 1, 2.
    EXPECT_EQ(named(), 0) << "the named callable itself is never called";
    EXPECT_EQ(test::forward(from_named), (std::vector<int>{1, 2}))
        << "a walk copies the named callable as it is then";
}

TEST(Generate, CallsOncePerElementAsALoopDoes) {
    int calls = 0;
    // calls is captured by reference, so copies of the callable all count in the same variable.
    auto const view = generate([&calls] { return ++calls; }) | take(3);
    std::vector<int> seen;
    view | [&seen](int n) { seen.push_back(n); };
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(calls, 3) << "none after the last element taken, none per read";
    auto walk = generate([&calls] { return ++calls; });
    // The walk above left calls at 3; setting it back to 0 makes the first result below 1.
    calls = 0;
    ASSERT_TRUE(walk.first());
    EXPECT_EQ(walk.current(), 1);
    EXPECT_EQ(walk.current(), 1);
    EXPECT_EQ(calls, 1) << "current() reads the element it holds";
    EXPECT_EQ(test::forward(generate([] { return std::string("s"); }) | take(2)),
              (std::vector<std::string>{"s", "s"}));
}
