/*
 * Checks any_of, all_of and none_of at the end of pipelines, over containers, ranges and adapted
 * views. The first test compares their answers for mixed, uniform and empty input, the second
 * counts predicate calls to pin down where each walk stops, and the third separates predicates
 * held by reference from those held by copy. Tables pair each result with its expectation, and a
 * text label names the failing row.
 */
#include <rill/any_of.hpp>
#include <rill/container.hpp>
#include <rill/filter.hpp>
#include <rill/range.hpp>
#include <rill/reverse.hpp>
#include <rill/skip.hpp>
#include <rill/split.hpp>
#include <rill/take.hpp>

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

namespace {

using ints = std::vector<int>;

auto const even = [](int x) { return x % 2 == 0; };
auto const positive = [](int x) { return x > 0; };

/// A predicate that counts its calls.
struct counted {
    // A pointer, so that copies of the predicate add to the same counter and the const call
    // operator can still count.
    int* calls;
    int at_least;
    bool operator()(int x) const {
        ++*calls;
        return x >= at_least;
    }
};

} // namespace

TEST(AnyOf, AnswersForSomeEveryAndNoElement) {
    ints const v{1, 3, 4, 7};
    std::list<int> const l{1, 3, 5};
    // The pipelines run while the table is built; the loop below only compares stored answers.
    // With no elements, all_of and none_of are both true, since nothing contradicts them.
    struct {
        char const* what;
        bool any, all, none;
        bool expected_any, expected_all, expected_none;
    } const cases[] = {
        {"one even", v | any_of(even), v | all_of(even), v | none_of(even), true, false, false},
        {"no even", l | any_of(even), l | all_of(even), l | none_of(even), false, false, true},
        {"all positive", l | any_of(positive), l | all_of(positive), l | none_of(positive), true,
         true, false},
        {"empty", ints{} | any_of(even), ints{} | all_of(even), ints{} | none_of(even), false, true,
         true},
        {"even ones filtered out", v | filter(even) | any_of(even), v | filter(even) | all_of(even),
         v | filter(even) | none_of(even), false, false, true},
        {"range reversed, taken", range(1, 9) | reverse | take(2) | any_of(even),
         range(1, 9) | reverse | take(2) | all_of(even),
         range(1, 9) | reverse | take(2) | none_of(even), true, false, false},
        {"skipped to the evens", ints{1, 2, 4} | skip(1) | any_of(even),
         ints{1, 2, 4} | skip(1) | all_of(even), ints{1, 2, 4} | skip(1) | none_of(even), true,
         true, false},
    };
    for (auto const& c : cases) {
        EXPECT_EQ(c.any, c.expected_any) << c.what;
        EXPECT_EQ(c.all, c.expected_all) << c.what;
        EXPECT_EQ(c.none, c.expected_none) << c.what;
    }
    // The pieces are "a", "bc" and "d": "bc" alone makes any_of true and all_of false.
    auto const single_letters = std::string("a,bc,d") | split(",");
    EXPECT_TRUE(single_letters | any_of([](std::string const& s) { return s.size() == 2; }));
    EXPECT_FALSE(single_letters | all_of([](std::string const& s) { return s.size() == 1; }));
}

TEST(AnyOf, StopsAtTheFirstElementThatDecides) {
    ints const v{1, 2, 3, 4, 5, 6};
    // One counter per pipeline; answers, calls and expected share an index, so their rows must
    // stay in the same order.
    int calls[6] = {};
    bool const answers[] = {
        v | any_of(counted{&calls[0], 3}),  v | all_of(counted{&calls[1], 3}),
        v | none_of(counted{&calls[2], 3}), v | any_of(counted{&calls[3], 9}),
        v | all_of(counted{&calls[4], 0}),  v | none_of(counted{&calls[5], 9}),
    };
    struct {
        char const* what;
        bool answer;
        int calls;
    } const expected[] = {
        {"any_of stops at the first accepted", true, 3},
        {"all_of stops at the first rejected", false, 1},
        {"none_of stops at the first accepted", false, 3},
        {"any_of tests every element when none is accepted", false, 6},
        {"all_of tests every element when all are accepted", true, 6},
        {"none_of tests every element when none is accepted", true, 6},
    };
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(answers[i], expected[i].answer) << expected[i].what;
        EXPECT_EQ(calls[i], expected[i].calls) << expected[i].what;
    }
}

TEST(AnyOf, CallsANamedPredicateItselfAndCopiesATemporaryOne) {
    int calls = 0;
    counted named{&calls, 100};
    ints const v{1, 2, 3};
    auto const holder = any_of(named);
    EXPECT_FALSE(v | holder);
    named.at_least = 2; // a named predicate is referred to, so the change shows
    EXPECT_TRUE(v | holder);
    // Three calls while the limit is 100 and nothing is accepted, then two once it is 2: 1 is
    // rejected, 2 accepted.
    EXPECT_EQ(calls, 5);
    // The lambda ignores the element and accepts on its second call, so the answer is true only if
    // n persists between calls.
    EXPECT_TRUE(v | any_of([n = 0](int) mutable { return ++n == 2; }))
        << "a temporary predicate is copied, and may change its copy";
}
