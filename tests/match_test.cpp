/*
 * Walks match views in both directions and checks the elements that come out, the type that `|`
 * builds, the number of predicate calls and the outcome of an assignment that throws. The static
 * assertions pin how each view holds its source and its predicate: a named object by reference, a
 * temporary by value. Several predicates report to or read from state outside the view, so the
 * tests reset or change that state between walks.
 */
#include <rill/container.hpp>
#include <rill/match.hpp>
#include <rill/print.hpp>
#include <rill/range.hpp>
#include <rill/reverse.hpp>

#include "test_support.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <stdexcept>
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
    // A pointer rather than a count, because the view stores a copy of the predicate and copies of
    // the view copy it again; all of them must add to the same int.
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
        // The expected backward walk is derived from the forward one, so {1, 3, 5} also demands 5,
        // 3, 1.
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
    // The view still points at the same counter, so it must be cleared before the next walk is
    // measured.
    calls = 0;
    EXPECT_EQ(test::backward(view), (int_vector{5, 3, 1}));
    // Six calls for three results: the rejected 2, 4 and 6 cost a call each as well.
    EXPECT_EQ(calls, 6) << "backwards";

    calls = 0;
    // first() moves the position, so a const view is copied before it is stepped by hand. The copy
    // still counts into `calls`, and 1 is accepted at once, hence a single call.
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
    // The view's type holds `below&`, so raising the bound from 3 to 5 lets the same view also
    // yield 3 and 4.
    named.bound = 5;
    EXPECT_EQ(test::forward(view), (int_vector{1, 2, 3, 4})) << "the second walk sees the change";

    auto const copied = v | match(below{3});
    static_assert(std::is_same_v<decltype(copied), match_view<int_vector_view, below, true> const>);
    EXPECT_EQ(test::forward(copied), (int_vector{1, 2}));
}

TEST(Match, OverOtherViews) {
    // The vector dies at the end of this statement, so the view must hold it by value: its type
    // names int_vector, not int_vector const&.
    auto const reversed = int_vector{1, 2, 3, 4, 5} | reverse | match(is_odd{});
    static_assert(
        std::is_same_v<
            decltype(reversed),
            match_view<reverse_view<container_wrapper_view<int_vector, int_vector, true>, true>,
                       is_odd, true> const>);
    EXPECT_EQ(test::forward(reversed), (int_vector{5, 3, 1})) << "the temporary vector is owned";
    EXPECT_EQ(test::backward(reversed), (int_vector{1, 3, 5}));

    // Both ends of the range belong to it, so 15 is among the results.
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

namespace {

/// Copies that throw on demand; Noexcept_move says whether moving may throw too.
bool copies_throw = false;
// The move constructor never actually throws; the parameter only changes what type traits report,
// so both answers can be tried on the same behaviour.
template <bool Noexcept_move>
struct fragile {
    int divisor;
    explicit fragile(int d) : divisor(d) {}
    fragile(fragile const& other) : divisor(other.divisor) {
        if (copies_throw)
            throw std::runtime_error("copy");
    }
    fragile(fragile&& other) noexcept(Noexcept_move) : divisor(other.divisor) {}
    fragile& operator=(fragile const&) = delete;
};

/// A predicate with captures: it can be copied, not assigned.
template <bool Noexcept_move>
auto multiple_of(int divisor) {
    return [f = fragile<Noexcept_move>(divisor)](int x) { return x % f.divisor == 0; };
}

template <bool Noexcept_move>
void expect_assignment_keeps_the_old_view_when_the_copy_throws() {
    int_vector const v{1, 2, 3, 4, 5, 6};
    auto const by_two = v | match(multiple_of<Noexcept_move>(2));
    auto by_three = v | match(multiple_of<Noexcept_move>(3));
    // Raised only around the assignment. Both views are built before it, and any predicate copy
    // made while walking would throw too if it stayed set.
    copies_throw = true;
    EXPECT_THROW(by_three = by_two, std::runtime_error);
    copies_throw = false;
    EXPECT_EQ(test::forward(by_three), (int_vector{3, 6})) << "still walkable, with its old value";
    by_three = by_two;
    EXPECT_EQ(test::forward(by_three), (int_vector{2, 4, 6}));
}

} // namespace

TEST(Match, AssignmentFromAViewWhosePredicateCopyThrowsChangesNothing) {
    // A closure with captures has no copy assignment, so the view cannot simply assign its
    // predicate member and has to construct a new one.
    static_assert(!std::is_copy_assignable_v<decltype(multiple_of<true>(2))>);
    expect_assignment_keeps_the_old_view_when_the_copy_throws<true>();
    expect_assignment_keeps_the_old_view_when_the_copy_throws<false>();
}
