/*
 * Checks filter(), which drops the elements its predicate accepts, the opposite of match.
 * filter_view builds on match_view with the predicate held in a std::function, so its type depends
 * on the view below and not on the callable. The view owns a copy of the predicate, and a walk
 * that starts afresh does not see state left by an earlier one. The tests read views in both
 * directions and compare them with vectors written by hand.
 */
#include <rill/container.hpp>
#include <rill/filter.hpp>
#include <rill/match.hpp>
#include <rill/print.hpp>
#include <rill/range.hpp>
#include <rill/reverse.hpp>
#include <rill/skip.hpp>

#include "test_support.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using int_vector = std::vector<int>;
using int_vector_view = container_wrapper_view<int_vector const&, int_vector, true>;

bool odd_function(int x) {
    return x % 2 != 0;
}

/// Accepts the numbers it holds; a copy of it owns its own numbers.
struct in_set {
    int_vector values;
    bool operator()(int x) const {
        return std::find(values.begin(), values.end(), x) != values.end();
    }
};

// True if filter_view over V derives from a match_view whose predicate is a
// std::function<bool(T)>. T is the plain element type, such as int, without const or a reference.
template <class V, class T>
inline constexpr bool is_filter_over_v =
    std::is_base_of_v<match_view<V, std::function<bool(T)>, true>, filter_view<V, true>>;

} // namespace

TEST(Filter, RemovesTheElementsThePredicateAccepts) {
    auto odd = [](int x) { return x % 2 != 0; };
    // The expected type does not mention the lambda, which is what lets a later test name the type
    // in a std::optional.
    static_assert(std::is_same_v<decltype(std::declval<int_vector const&>() | filter(odd)),
                                 filter_view<int_vector_view, true>>);
    static_assert(is_filter_over_v<int_vector_view, int>);
    static_assert(std::is_same_v<filter_view<int_vector_view, true>::element_type, int>);

    // The rows cover empty input, input with nothing left, and removed elements at the front, in
    // the middle and at the back. {1, 2, 3, 4, 5} both starts and ends with one, so a walk from
    // either side has to look for its first element.
    struct {
        int_vector in;
        int_vector out;
    } const cases[] = {
        {{}, {}},
        {{1}, {}},
        {{2}, {2}},
        {{1, 3}, {}},
        {{1, 2, 3, 4, 5}, {2, 4}},
        {{2, 3, 4}, {2, 4}},
    };
    for (auto const& c : cases) {
        auto const view = c.in | filter(odd);
        EXPECT_EQ(test::forward(view), c.out) << c.in.size() << " elements";
        EXPECT_EQ(test::backward(view), int_vector(c.out.rbegin(), c.out.rend()))
            << c.in.size() << " elements";
    }
}

TEST(Filter, TakesFunctionsPointersAndMutableLambdas) {
    int_vector const v{1, 2, 3, 4, 5};
    EXPECT_EQ(test::forward(v | filter(odd_function)), (int_vector{2, 4}));
    EXPECT_EQ(test::forward(v | filter(&odd_function)), (int_vector{2, 4}));

    // calls is 1 and 2 for the first two elements, which are kept; from the third on the predicate
    // is true and removes. A walk that went on counting after the first one's five calls would
    // begin at 6 and keep nothing.
    auto const view = v | filter([calls = 0](int) mutable { return ++calls > 2; });
    EXPECT_EQ(test::forward(view), (int_vector{1, 2}));
    EXPECT_EQ(test::forward(view), (int_vector{1, 2})) << "each walk starts from the view's copy";
}

TEST(Filter, KeepsACopyOfANamedPredicate) {
    int_vector const v{1, 2, 3, 4, 5};
    // Declared outside the block so that the view is still there once named is destroyed. The
    // optional lets it be filled later.
    std::optional<filter_view<int_vector_view, true>> view;
    {
        in_set named{{1, 3, 5}};
        view.emplace(v | filter(named));
        // A view that referred to named would from here on drop 2 and 4 and yield 1, 3, 5.
        named.values = {2, 4};
        EXPECT_EQ(test::forward(*view), (int_vector{2, 4})) << "later changes do not show";
    }
    EXPECT_EQ(test::forward(*view), (int_vector{2, 4})) << "the view outlives the predicate";
    EXPECT_EQ(test::backward(*view), (int_vector{4, 2}));
}

TEST(Filter, ConstructsFromAStdFunction) {
    int_vector const v{1, 2, 3, 4, 5};
    std::function<bool(int)> const odd = odd_function;
    // Built without the pipe, from a wrapped view and a predicate that already has the type the
    // view stores.
    filter_view<int_vector_view, true> const view(container_view(v), odd);
    EXPECT_EQ(test::forward(view), (int_vector{2, 4}));
    EXPECT_EQ(test::backward(view), (int_vector{4, 2}));
}

TEST(Filter, OverOtherViews) {
    auto odd = [](int x) { return x % 2 != 0; };
    auto below_four = [](int x) { return x < 4; };
    int_vector const v{1, 2, 3, 4, 5, 6};

    using reversed = reverse_view<int_vector_view, true>;
    static_assert(is_filter_over_v<reversed, int>);
    EXPECT_EQ(test::forward(v | reverse | filter(odd)), (int_vector{6, 4, 2}));

    using matched = match_view<int_vector_view, decltype(below_four)&, true>;
    static_assert(is_filter_over_v<matched, int>);
    // match keeps 1, 2, 3 and filter then removes 1 and 3, so the two read their predicates in
    // opposite senses within one pipe.
    EXPECT_EQ(test::forward(v | match(below_four) | filter(odd)), (int_vector{2}));

    using skipped = skip_view<int_vector_view, true>;
    static_assert(is_filter_over_v<skipped, int>);
    EXPECT_EQ(test::forward(v | skip(3) | filter(odd)), (int_vector{4, 6}));

    static_assert(is_filter_over_v<range_view<int>, int>);
    EXPECT_EQ(test::forward(range(10, 15) | filter(odd)), (int_vector{10, 12, 14}));
    EXPECT_EQ(test::backward(range(10, 15) | filter(odd)), (int_vector{14, 12, 10}));

    using string_vector = std::vector<std::string>;
    using strings = container_wrapper_view<string_vector const&, string_vector, true>;
    static_assert(is_filter_over_v<strings, std::string>);
    string_vector const words{"a", "", "b"};
    // std::function can call a pointer to a member function with the element as its object, so the
    // predicate accepts the empty string and filter drops it.
    EXPECT_EQ(test::forward(words | filter(&std::string::empty)), (string_vector{"a", "b"}));
}

TEST(Filter, PrintsWords) {
    std::array<char const*, 5> const words{"one", "two", "three", "four", "five"};
    // strchr returns null when the letter is absent, so the predicate accepts three and five, and
    // those are the words removed.
    auto lacks_o = [](char const* word) { return std::strchr(word, 'o') == nullptr; };
    EXPECT_EQ(test::output_of([&] { words | filter(lacks_o) | print; }), "one,two,four\n");
    EXPECT_EQ(test::output_of([&] { words | filter(lacks_o) | reverse | print; }),
              "four,two,one\n");
}
