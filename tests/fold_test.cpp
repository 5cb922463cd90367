/*
 * Exercises fold(init, f), which calls f with the accumulator and an element from left to right
 * and passes each result into the next call. The accumulator takes its type from what f returns,
 * not from init, so even an empty view may convert init. A function that writes its calls as
 * nested text makes their order visible, and the last test checks that a result built from a
 * temporary view's elements outlives that view.
 */
#include <rill/container.hpp>
#include <rill/enumerate.hpp>
#include <rill/fold.hpp>
#include <rill/match.hpp>
#include <rill/range.hpp>
#include <rill/reverse.hpp>
#include <rill/skip.hpp>
#include <rill/split.hpp>

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

using ints = std::vector<int>;

/// Writes the calls it receives: "(init,e0)", then "((init,e0),e1)" and so on.
auto const nest = [](std::string acc, int e) { return "(" + acc + "," + std::to_string(e) + ")"; };

} // namespace

TEST(Fold, FoldsFromTheLeftOncePerElement) {
    ints const v{1, 2, 3};
    EXPECT_EQ(v | fold(std::string("i"), nest), "(((i,1),2),3)");
    EXPECT_EQ(v | reverse | fold(std::string("i"), nest), "(((i,3),2),1)");
    EXPECT_EQ(ints{} | fold(std::string("i"), nest), "i") << "the initial value, unchanged";
    EXPECT_EQ(range(1, 5) | fold(1, [](int a, int b) { return a * b; }), 120);
    // skip leaves 4 and 5, and the order of the calls shows in the digits: 0 * 10 + 4 = 4, then 4
    // * 10 + 5 = 45. The opposite order would give 54.
    EXPECT_EQ(range(1, 5) | skip(3) | fold(0, [](int a, int b) { return a * 10 + b; }), 45);
    EXPECT_EQ(
        std::string("x,yy,zzz") | split(",") |
            fold(std::size_t(0), [](std::size_t n, std::string const& s) { return n + s.size(); }),
        6u);
    int calls = 0;
    auto const counted = [&calls](int acc, int e) {
        ++calls;
        return acc + e;
    };
    EXPECT_EQ(range(1, 10) | match([](int x) { return x % 3 == 0; }) | fold(0, counted), 18);
    EXPECT_EQ(calls, 3);
}

TEST(Fold, ResultHasTheTypeOfTheFunctionsResult) {
    // As std::ranges::fold_left: the decayed type of f(init, element).
    auto const halves = [](auto acc, int e) { return acc + e / 2.0; };
    static_assert(std::is_same_v<decltype(ints{} | fold(0, halves)), double>);
    auto const by_reference = [](long const& a, int) -> long const& { return a; };
    static_assert(std::is_same_v<decltype(ints{} | fold(0L, by_reference)), long>);
    // An int accumulator would lose the halves: kept as double it goes 0.5, 1.5, 3.0, while
    // truncating after each call would give 0, 1, 2.
    EXPECT_EQ((ints{1, 2, 3} | fold(0, halves)), 3.0);
    EXPECT_EQ(ints{} | fold(7, halves), 7.0) << "an empty view gives init converted";

    // The first call receives init as it is, the later ones the result type.
    std::vector<std::string> seen;
    auto const typed = [&seen](auto acc, int e) {
        seen.push_back(std::is_same_v<decltype(acc), int> ? "int" : "double");
        return acc + e * 1.0;
    };
    EXPECT_EQ((ints{1, 2, 3} | fold(0, typed)), 6.0);
    EXPECT_EQ(seen, (std::vector<std::string>{"int", "double", "double"}));
}

namespace {

struct text {
    std::string s;
    text then(std::string const& part) const { return {s + part}; }
};

} // namespace

TEST(Fold, TakesPointersToMemberFunctions) {
    text const init{"a"};
    std::vector<std::string> const parts{"b", "c"};
    // The accumulator is the object and the element the argument, so this amounts to
    // init.then("b").then("c").
    EXPECT_EQ((parts | fold(init, &text::then)).s, "abc");
    EXPECT_EQ(init.s, "a") << "the fold starts from a copy of init";
}

// Long strings live on the heap, so that reading one after its view is gone reads freed memory.
TEST(Fold, AResultMadeOfAViewsOwnElementsOwnsThem) {
    std::string const a = "the first string, too long to be kept inside std::string";
    std::string const b = "the second string, also too long for the small buffer";
    using words = std::vector<std::string>;
    // Keeps the longer element: the result is made of the elements themselves.
    auto const longer = [](auto acc, auto e) {
        // The cast gives both branches the accumulator's type. a has 56 characters and b has 53,
        // so a replaces the empty start value and b does not replace a.
        return e.value.size() > acc.value.size() ? decltype(acc)(e) : acc;
    };
    auto const kept = words{a, b} | enumerate() | fold(indexed<std::string>{9, ""}, longer);
    static_assert(std::is_same_v<decltype(kept), indexed<std::string> const>);
    EXPECT_EQ(kept.value, a);
    // Ignoring the accumulator makes the result the element itself, whose string belongs to a
    // temporary that is gone at the end of the statement.
    auto const last = [](auto, auto e) { return e; };
    auto const latest = words{a, b} | enumerate() | fold(indexed<std::string>{9, ""}, last);
    static_assert(std::is_same_v<decltype(latest), indexed<std::string> const>,
                  "the element's value form, not indexed<std::string const&>");
    EXPECT_EQ(latest.value, b);
}
