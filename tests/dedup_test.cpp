/*
 * Tests the view made by dedup(), which keeps the first element of each run of equal neighbours.
 * Results are compared with std::unique over several inputs, forwards, backwards, through a driver
 * and through iterators. Other tests log the comparisons made during a walk, turn the view around
 * at both ends, and check that a result outlives a view that owned its elements.
 */
#include <rill/container.hpp>
#include <rill/dedup.hpp>
#include <rill/front.hpp>
#include <rill/join.hpp>
#include <rill/match.hpp>
#include <rill/range.hpp>
#include <rill/reverse.hpp>
#include <rill/take.hpp>
#include <rill/transform.hpp>

#include "test_support.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <list>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using test::calls;
using test::int_vector;
using int_vector_view = container_wrapper_view<int_vector const&, int_vector, true>;

/// What std::unique leaves of v.
int_vector unique(int_vector v) {
    // std::unique shifts the kept elements to the front and returns their new end, so the
    // leftovers behind it must be erased. v is a copy, and the caller's vector stays as it was.
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
}

} // namespace

TEST(Dedup, DropsEachElementEqualToTheOneBeforeIt) {
    using view_type = decltype(std::declval<int_vector const&>() | dedup());
    static_assert(std::is_same_v<view_type, dedup_view<int_vector_view, detail::equal_to, true>>);
    static_assert(std::is_same_v<detail::reference_t<view_type>, int const&>);
    static_assert(detail::stable_elements_v<view_type>);
    static_assert(walks_backward_v<view_type>);

    // In {1, 1, 1, 2, 2, 1} the last 1 survives, giving 1,2,1, because an element is compared with
    // its neighbour and not with everything seen before.
    int_vector const cases[] = {
        {}, {1}, {1, 1}, {1, 2}, {1, 1, 1, 2, 2, 1}, {3, 1, 1, 3, 3, 3, 4}, {5, 5, 5, 5},
    };
    for (auto const& in : cases) {
        std::list<int> const list(in.begin(), in.end());
        int_vector const expected = unique(in);
        EXPECT_EQ(test::forward(in | dedup()), expected) << in.size();
        EXPECT_EQ(test::backward(in | dedup()), test::reversed(expected)) << in.size();
        EXPECT_EQ(test::forward(list | dedup() | reverse), test::reversed(expected)) << in.size();
        EXPECT_EQ(test::driven(in | dedup()), expected) << "through a driver";
        EXPECT_EQ(test::driven(in | dedup() | reverse), test::reversed(expected))
            << "reversed, through a driver";
        auto const view = in | dedup();
        EXPECT_EQ(test::iterated(view), expected) << "through iterators";
        EXPECT_EQ(test::jumps_against_steps(view, 4), "");
    }

    std::vector<std::string> const words{"Apple", "apple", "Bee", "bee", "BEE", "apple"};
    auto const same_letter = [](std::string const& a, std::string const& b) {
        return std::tolower(a[0]) == std::tolower(b[0]);
    };
    EXPECT_EQ(words | dedup(same_letter) | join(","), "Apple,Bee,apple");
    // Walking backwards must still keep the first of a run: Bee appears here, not BEE, although
    // BEE is met first from this side.
    EXPECT_EQ(words | dedup(same_letter) | reverse | join(","), "apple,Bee,Apple");
    EXPECT_EQ(words | dedup() | join(","), "Apple,apple,Bee,bee,BEE,apple");
    // Dividing 1 to 9 by 3 gives 0,0,1,1,1,2,2,2,3, so the runs to collapse exist only in the
    // computed values.
    EXPECT_EQ(range(1, 9) | transform([](int x) { return x / 3; }) | dedup() | join(","),
              "0,1,2,3");
}

TEST(Dedup, ComparesEachAdjacentPairOncePerWalk) {
    int_vector const v{1, 1, 2, 3, 3};
    calls log;
    auto const view = v | dedup(test::logged{&log, "=", std::equal_to<>{}});
    // The earlier element is the left argument in both directions, so the backward log says "2=3"
    // and not "3=2". Under take(2) the walk stops once 2 is found, and the pairs 2,3 and 3,3 are
    // not compared.
    test::logged_walk<decltype(view)> const walks[] = {
        {"walked forwards", test::forward, {1, 2, 3}, {"1=1", "1=2", "2=3", "3=3"}},
        {"walked backwards", test::backward, {3, 2, 1}, {"3=3", "2=3", "1=2", "1=1"}},
        {"through a driver", test::driven, {1, 2, 3}, {"1=1", "1=2", "2=3", "3=3"}},
        {"under a take, through a driver",
         [](auto const& w) { return test::driven(w | take(2)); },
         {1, 2},
         {"1=1", "1=2"}},
    };
    test::expect_logged_walks(view, log, walks);
}

TEST(Dedup, TurnsAroundAtEitherEnd) {
    int_vector const v{1, 1, 2, 2};
    auto view = v | dedup();
    ASSERT_TRUE(view.last());
    EXPECT_EQ(&view.current(), &v[2]) << "the first of a run is the one kept";
    // A failed next() leaves the view past the end, from where previous() returns to the last kept
    // element. The front works the same way in the other direction.
    EXPECT_FALSE(view.next());
    ASSERT_TRUE(view.previous());
    EXPECT_EQ(&view.current(), &v[2]);
    ASSERT_TRUE(view.previous());
    EXPECT_EQ(&view.current(), &v[0]);
    EXPECT_FALSE(view.previous());
    ASSERT_TRUE(view.next());
    EXPECT_EQ(&view.current(), &v[0]);
}

TEST(Dedup, ResultsOwnTheElementsOfAViewThatOwnsThem) {
    std::string const a = "the first string, too long to be kept inside std::string";
    std::vector<std::string> const named{a, a};
    // The temporary vector is destroyed at the end of this statement, so back() must return a
    // string of its own for the checks below to read.
    auto const last = std::vector<std::string>{a, a} | dedup() | back();
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(*last, a);
    static_assert(detail::borrowed_elements_v<decltype(named | dedup())>);
    static_assert(!detail::borrowed_elements_v<decltype(std::vector<std::string>{} | dedup())>);
}
