/*
 * Checks that count_by returns a std::map from key to number of elements, keyed by the element
 * itself or by the result of a function. The first test compares whole maps over several sources
 * and fixes their type; the second logs the calls of the key function to show how often and in
 * what order it runs.
 */
#include <rill/container.hpp>
#include <rill/count_by.hpp>
#include <rill/match.hpp>
#include <rill/range.hpp>
#include <rill/split.hpp>
#include <rill/take.hpp>
#include <rill/transform.hpp>

#include "test_support.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using counts = std::map<int, std::uint64_t>;

std::size_t length(std::string const& s) {
    return s.size();
}

} // namespace

TEST(CountBy, CountsTheElementsPerKey) {
    std::vector<int> const v{3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5};
    auto const parity = [](int x) { return x % 2; };
    static_assert(std::is_same_v<decltype(v | count_by()), counts>);
    static_assert(std::is_same_v<decltype(v | count_by(parity)), counts>);
    // Of the eleven numbers, 4, 2 and 6 are even, which gives {0: 3, 1: 8} by parity. Divided by
    // 4, the elements 3, 1, 1, 2 and 3 fall on key 0, and 9 alone on key 2.
    test::row<counts> const table[] = {
        {"each element", v | count_by(), {{1, 2}, {2, 1}, {3, 2}, {4, 1}, {5, 3}, {6, 1}, {9, 1}}},
        {"by parity", v | count_by(parity), {{0, 3}, {1, 8}}},
        {"empty", std::vector<int>{} | count_by(), {}},
        {"after take", v | take(4) | count_by(), {{1, 2}, {3, 1}, {4, 1}}},
        {"over a range",
         range(1, 10) | count_by([](int x) { return x % 3; }),
         {{0, 3}, {1, 4}, {2, 3}}},
        {"of computed elements",
         v | transform([](int x) { return x / 4; }) | count_by(),
         {{0, 5}, {1, 5}, {2, 1}}},
    };
    for (auto const& r : table)
        EXPECT_EQ(r.found, r.expected) << r.what;
    EXPECT_EQ(std::string("pear fig apple kiwi") | split(" ") | count_by(length),
              (std::map<std::size_t, std::uint64_t>{{3, 1}, {4, 2}, {5, 1}}))
        << "a function named by its address";
    // The text is a temporary that is gone after this expression, so the keys have to be strings
    // of their own.
    EXPECT_EQ(std::string("b a b") | split(" ") | count_by(),
              (std::map<std::string, std::uint64_t>{{"a", 1}, {"b", 2}}))
        << "the map owns its string keys";
}

TEST(CountBy, CallsTheKeyOncePerElementInOrder) {
    std::vector<int> seen;
    auto const logged = [&seen](int x) {
        seen.push_back(x);
        return x > 2;
    };
    std::vector<int> const v{1, 3, 2, 4};
    EXPECT_EQ(v | match([](int x) { return x != 2; }) | count_by(logged),
              (std::map<bool, std::uint64_t>{{false, 1}, {true, 2}}));
    // match drops 2 before count_by sees it, so the key function runs three times, in source order
    // and not in the order of the map's keys.
    EXPECT_EQ(seen, (std::vector<int>{1, 3, 4}));
}
