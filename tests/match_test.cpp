#include <rill/container.hpp>
#include <rill/match.hpp>
#include <rill/print.hpp>
#include <rill/range.hpp>
#include <rill/reverse.hpp>

#include "test_support.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <type_traits>
#include <vector>

namespace {

using int_vector = std::vector<int>;
using int_vector_view = container_wrapper_view<int_vector const&, int_vector, true>;

/// Accepts odd numbers.
struct is_odd {
    bool operator()(int x) const { return x % 2 != 0; }
};

/// Accepts numbers below a bound that a test may change between walks.
struct below {
    int bound;
    bool operator()(int x) const { return x < bound; }
};

/// Accepts odd numbers and counts its calls.
struct counting_odd {
    int* calls;
    bool operator()(int x) const {
        ++*calls;
        return x % 2 != 0;
    }
};

} // namespace

TEST(Match, KeepsTheElementsThePredicateAccepts) {
    static_assert(std::is_same_v<decltype(std::declval<int_vector const&>() | match(is_odd{})),
                                 match_view<int_vector_view, is_odd, true>>);
    static_assert(std::is_same_v<match_view<int_vector_view, is_odd, true>::element_type, int>);

    struct {
        int_vector in;
        int_vector out;
    } const cases[] = {
        {{}, {}},         {{2}, {}}, {{1}, {1}}, {{2, 4}, {}}, {{1, 2, 3, 4, 5}, {1, 3, 5}},
        {{2, 3, 4}, {3}},
    };
    for (auto const& c : cases) {
        auto const view = c.in | match(is_odd{});
        EXPECT_EQ(test::forward(view), c.out) << c.in.size() << " elements";
        EXPECT_EQ(test::backward(view), int_vector(c.out.rbegin(), c.out.rend()))
            << c.in.size() << " elements";
    }
}

TEST(Match, CallsThePredicateOncePerInnerElementOfACompleteWalk) {
    int_vector const v{1, 2, 3, 4, 5, 6};
    int calls = 0;
    auto const view = v | match(counting_odd{&calls});
    EXPECT_EQ(test::forward(view), (int_vector{1, 3, 5}));
    EXPECT_EQ(calls, 6) << "forwards";
    calls = 0;
    EXPECT_EQ(test::backward(view), (int_vector{5, 3, 1}));
    EXPECT_EQ(calls, 6) << "backwards";

    calls = 0;
    auto walk = view;
    ASSERT_TRUE(walk.first());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(walk.current(), 1);
    EXPECT_EQ(walk.current(), 1);
    EXPECT_EQ(calls, 1) << "current() never calls the predicate";
}

TEST(Match, RefersToANamedPredicate) {
    int_vector const v{1, 2, 3, 4, 5};
    below named{3};
    auto const view = v | match(named);
    static_assert(std::is_same_v<decltype(view), match_view<int_vector_view, below&, true> const>);
    EXPECT_EQ(test::forward(view), (int_vector{1, 2}));
    named.bound = 5;
    EXPECT_EQ(test::forward(view), (int_vector{1, 2, 3, 4})) << "the second walk sees the change";

    auto const copied = v | match(below{3});
    static_assert(std::is_same_v<decltype(copied), match_view<int_vector_view, below, true> const>);
    EXPECT_EQ(test::forward(copied), (int_vector{1, 2}));
}

TEST(Match, OverOtherViews) {
    auto const reversed = int_vector{1, 2, 3, 4, 5} | reverse | match(is_odd{});
    static_assert(
        std::is_same_v<
            decltype(reversed),
            match_view<reverse_view<container_wrapper_view<int_vector, int_vector, true>, true>,
                       is_odd, true> const>);
    EXPECT_EQ(test::forward(reversed), (int_vector{5, 3, 1})) << "the temporary vector is owned";
    EXPECT_EQ(test::backward(reversed), (int_vector{1, 3, 5}));

    auto const ranged = range(10, 15) | match(is_odd{});
    static_assert(
        std::is_same_v<decltype(ranged), match_view<range_view<int>, is_odd, true> const>);
    EXPECT_EQ(test::forward(ranged), (int_vector{11, 13, 15}));
    EXPECT_EQ(test::backward(ranged), (int_vector{15, 13, 11}));
    EXPECT_EQ(test::forward(ranged | reverse), (int_vector{15, 13, 11}));
}

TEST(Match, PrintsWords) {
    std::array<char const*, 5> const words{"one", "two", "three", "four", "five"};
    auto has_o = [](char const* word) { return std::strchr(word, 'o') != nullptr; };
    EXPECT_EQ(test::output_of([&] { words | match(has_o) | print; }), "one,two,four\n");
}
