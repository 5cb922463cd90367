/*
 * Tests find(), which ends a pipeline by returning the first element its predicate accepts, or an
 * empty optional if there is none. A table runs it over different views, and a logging predicate
 * shows where the walk stops. The last tests check that the result is a value of its own, unharmed
 * by the predicate and valid after the views are gone.
 */
#include <rill/container.hpp>
#include <rill/enumerate.hpp>
#include <rill/find.hpp>
#include <rill/match.hpp>
#include <rill/range.hpp>
#include <rill/reverse.hpp>
#include <rill/skip.hpp>
#include <rill/split.hpp>
#include <rill/take.hpp>
#include <rill/transform.hpp>
#include <rill/zip.hpp>

#include <gtest/gtest.h>

#include <list>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

using ints = std::vector<int>;

auto const above_three = [](int x) { return x > 3; };

} // namespace

TEST(Find, FindsTheFirstElementAccepted) {
    static_assert(std::is_same_v<decltype(ints{} | find(above_three)), std::optional<int>>);
    ints const v{1, 5, 2, 7, 4};
    std::list<int> const l(v.begin(), v.end());
    // Three elements, 5, 7 and 4, are accepted, so the answer reveals where the walk began and in
    // which direction: 4 when reversed, 7 after skip(2), and nothing within take(1), which holds
    // just the 1. When transformed, the 1 becomes 10 and is itself accepted.
    struct {
        char const* what;
        std::optional<int> found;
        std::optional<int> expected;
    } const cases[] = {
        {"vector", v | find(above_three), 5},
        {"list, reversed", l | reverse | find(above_three), 4},
        {"after skip", v | skip(2) | find(above_three), 7},
        {"within take", v | take(1) | find(above_three), std::nullopt},
        {"last", v | last(2) | find(above_three), 7},
        {"none accepted", v | find([](int x) { return x > 10; }), std::nullopt},
        {"empty", ints{} | find(above_three), std::nullopt},
        {"matched", v | match([](int x) { return x % 2 == 0; }) | find(above_three), 4},
        {"transformed", v | transform([](int x) { return x * 10; }) | find(above_three), 10},
        {"range", range(-10, 10) | find(above_three), 4},
        {"owning view", container_copy_view(v) | find(above_three), 5},
    };
    for (auto const& c : cases)
        EXPECT_EQ(c.found, c.expected) << c.what;
    // "ab" is too short, and "cde" wins over the equally long "fgh" because it comes first.
    EXPECT_EQ(std::string("ab,cde,fgh") | split(",") |
                  find([](std::string const& s) { return s.size() == 3; }),
              "cde");
}

TEST(Find, StopsAtTheElementFound) {
    std::vector<int> tested;
    auto const logged = [&tested](int x) {
        tested.push_back(x);
        return x % 4 == 0;
    };
    EXPECT_EQ(range(1, 100) | find(logged), 4);
    EXPECT_EQ(tested, (ints{1, 2, 3, 4}));
    // The log must be emptied first, or the calls of the forward walk would remain in front of the
    // 100.
    tested.clear();
    EXPECT_EQ(range(1, 100) | reverse | find(logged), 100);
    EXPECT_EQ(tested, (ints{100}));
}

TEST(Find, CopiesTheElementAfterThePredicateSawIt) {
    // The predicate receives an lvalue, so one taking its argument by value cannot empty it.
    std::vector<std::string> const words{"", "kept"};
    // The lambda returns a string by value, so find() receives elements computed by the view
    // rather than references to the strings in words.
    auto const strings = words | transform([](std::string const& s) { return s; });
    EXPECT_EQ(strings | find([](std::string s) { return !std::move(s).empty(); }), "kept");
}

// Long strings live on the heap, so that reading one after its view is gone reads freed memory.
TEST(Find, OwnsWhatItFindsInAViewThatOwnsIt) {
    std::string const a = "the first string, too long to be kept inside std::string";
    std::string const b = "the second string, also too long for the small buffer";
    using words = std::vector<std::string>;
    auto const second = [](auto const& e) { return e.second == 2; };
    // The range is longer than the vector, and its 2 falls beside b. Both temporaries end with
    // this statement, so the pair found must hold a std::string and not a reference.
    auto const found = zip(words{a, b}, range(1, 9)) | find(second);
    static_assert(
        std::is_same_v<decltype(found), std::optional<std::pair<std::string, int>> const>);
    EXPECT_EQ(found, (std::pair<std::string, int>(b, 2)));
    auto const numbered =
        words{a, b} | enumerate() | find([](auto const& e) { return e.index == 1; });
    // The optional must be known to hold something before numbered-> reads it.
    ASSERT_TRUE(numbered);
    EXPECT_EQ(numbered->value, b);
}
