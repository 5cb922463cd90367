/*
 * Checks that sum() adds a view's elements from first to last onto a value-initialised total.
 * Compile-time checks pin the result type, which is the element type unless another is named;
 * run-time checks then pipe containers, ranges and adapted views into it. Addition order is
 * checked with strings and with a type whose + leaves a trace.
 */
#include <rill/container.hpp>
#include <rill/match.hpp>
#include <rill/range.hpp>
#include <rill/reverse.hpp>
#include <rill/split.hpp>
#include <rill/sum.hpp>
#include <rill/take.hpp>
#include <rill/transform.hpp>

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <list>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using ints = std::vector<int>;

/// A number that records the order in which it was added to.
struct trail {
    // The total stands left of +, so each element's digits land behind the earlier ones.
    std::string text;
    friend trail operator+(trail t, int x) {
        t.text += std::to_string(x);
        return t;
    }
};

} // namespace

TEST(Sum, AddsInTheElementTypeOrInTheTypeGiven) {
    static_assert(std::is_same_v<decltype(ints{} | sum()), int>);
    static_assert(std::is_same_v<decltype(ints{} | sum<long long>()), long long>);
    // In C++ short + short is an int, so the total has to be converted back to short.
    static_assert(std::is_same_v<decltype(std::vector<short>{} | sum()), short>);
    static_assert(std::is_same_v<decltype(range(1, 2) | sum<double>()), double>);

    ints const v{1, 2, 3, 4};
    EXPECT_EQ(v | sum(), 10);
    EXPECT_EQ(ints{} | sum(), 0) << "the value-initialised total";
    EXPECT_EQ((std::list<int>{5, -5, 7} | sum()), 7);
    EXPECT_EQ(v | reverse | take(2) | sum(), 7);
    EXPECT_EQ(v | match([](int x) { return x > 2; }) | sum(), 7);
    EXPECT_EQ(range(1, 100) | sum(), 5050);
    EXPECT_EQ(range(INT_MAX - 1, INT_MAX) | sum<long long>(), 2LL * INT_MAX - 1)
        << "added in the type given, so it does not overflow int";
    // 0.5 + 1 + 1.5 + 2 needs no rounding in binary, so an exact comparison holds.
    EXPECT_EQ(range(1, 4) | transform([](int x) { return x / 2.0; }) | sum(), 5.0);
    EXPECT_DOUBLE_EQ(v | sum<double>(), 10.0);
    EXPECT_EQ(container_copy_view(v) | sum(), 10);
}

TEST(Sum, AddsStringsAndAnyTypeWithPlusInOrder) {
    EXPECT_EQ(std::string("ab,c,d") | split(",") | sum(), "abcd");
    EXPECT_EQ(std::vector<std::string>{} | sum(), "");
    EXPECT_EQ((ints{3, 1, 2} | sum<trail>()).text, "312") << "total + element, first to last";
    EXPECT_EQ((ints{3, 1, 2} | reverse | sum<trail>()).text, "213");
}
