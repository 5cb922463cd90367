/*
 * Checks flattening of nested sequences, with and without a separator, by comparing what a view
 * yields forwards, backwards, and through iterators, jumps and drivers with plain vectors. Type
 * properties are settled by static assertions. The walking tests drive a view by hand: first() or
 * last() places it, next() and previous() move it and return false when it leaves an end, and
 * current() is read only after a move that succeeded. The position lives in the view object
 * itself, so these tests use non-const views and copy them to save a place.
 */
#include <rill/container.hpp>
#include <rill/flatten.hpp>
#include <rill/join.hpp>
#include <rill/print.hpp>
#include <rill/range.hpp>
#include <rill/reverse.hpp>
#include <rill/skip.hpp>
#include <rill/split.hpp>
#include <rill/take.hpp>
#include <rill/transform.hpp>

#include "test_support.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace {

using test::int_vector;
using grid = std::vector<int_vector>;
using grid_view = container_wrapper_view<grid const&, grid, true>;

/// n copies of n, in a list: elements computed by a transform, walked by iterators.
std::list<int> repeated(int n) {
    // A negative n is raised to 0 before the cast, as -1 cast to std::size_t would ask for an
    // enormous list. So repeated(-1) and repeated(0) are both empty, and repeated(2) is 2, 2.
    return std::list<int>(static_cast<std::size_t>(n < 0 ? 0 : n), n);
}

} // namespace

TEST(Flatten, YieldsTheElementsOfEachElement) {
    static_assert(std::is_same_v<decltype(std::declval<grid const&>() | flatten()),
                                 flatten_view<grid_view, true>>);
    static_assert(walks_backward_v<flatten_view<grid_view, true>>);
    static_assert(detail::stable_elements_v<flatten_view<grid_view, true>>,
                  "elements in a container are viewed in place");
    static_assert(std::is_same_v<detail::reference_t<flatten_view<grid_view, true>>, int const&>);
    static_assert(!detail::has_known_size_v<flatten_view<grid_view, true>>);

    struct {
        grid in;
        int_vector out;
    } const cases[] = {
        {{}, {}},
        {{{}}, {}},
        {{{}, {}, {}}, {}},
        {{{1}}, {1}},
        {{{1, 2, 3}}, {1, 2, 3}},
        {{{1}, {2, 3}, {4, 5, 6}}, {1, 2, 3, 4, 5, 6}},
        {{{}, {1}, {}, {}, {2, 3}, {}}, {1, 2, 3}},
    };
    for (auto const& c : cases) {
        auto const view = c.in | flatten();
        EXPECT_EQ(test::forward(view), c.out) << c.in.size() << " elements";
        EXPECT_EQ(test::backward(view), test::reversed(c.out)) << c.in.size() << " elements";
        EXPECT_EQ(test::forward(view | reverse), test::reversed(c.out));
        // Reversing before flattening turns only the order of the outer elements: {{1}, {2, 3},
        // {4, 5, 6}} gives 4, 5, 6, 2, 3, 1 here, whereas reversing the flattened view gives 6, 5,
        // 4, 3, 2, 1. The loop builds the expected order from reverse outer and forward inner
        // iterators.
        EXPECT_EQ(test::forward(c.in | reverse | flatten()), [&] {
            int_vector out;
            for (auto it = c.in.rbegin(); it != c.in.rend(); ++it)
                out.insert(out.end(), it->begin(), it->end());
            return out;
        }());
        EXPECT_EQ(view | join(","), container_view(c.out) | join(","));
    }
    grid const g{{1, 2}, {3}};
    EXPECT_EQ(&*(g | flatten()).begin(), &g[0][0]) << "a reference into the element";
}

TEST(Flatten, OfStringsPiecesAndViews) {
    std::vector<std::string> const words{"ab", "", "c"};
    std::vector<std::string_view> const views{"de", "f"};
    static_assert(std::is_same_v<detail::element_t<decltype(words | flatten())>, char>);
    EXPECT_EQ(test::forward(words | flatten()), (std::vector<char>{'a', 'b', 'c'}));
    EXPECT_EQ(test::backward(views | flatten()), (std::vector<char>{'f', 'e', 'd'}));
    auto const pieces = std::string("one two  three") | split(" ") | flatten();
    static_assert(detail::stable_elements_v<std::remove_const_t<decltype(pieces)>>,
                  "split pieces stay put");
    EXPECT_EQ(pieces | join(""), "onetwothree");
    EXPECT_EQ(pieces | reverse | join(""), "eerhtowteno");

    auto const counted = range(0, 3) | transform([](int n) { return range(1, n); }) | flatten();
    EXPECT_EQ(test::forward(counted), (int_vector{1, 1, 2, 1, 2, 3}));
    std::vector<range_view<int>> const ranges{range(1, 2), range(5, 4), range(7, 7)};
    EXPECT_EQ(test::backward(ranges | flatten()), (int_vector{7, 2, 1}));
    std::vector<grid> const cube{{{1, 2}, {}}, {}, {{3}, {4, 5}}};
    // Each flatten() removes one level: the first turns the cube into {1, 2}, {}, {3}, {4, 5}, the
    // second turns those into their ints. Empty elements occur at both levels.
    EXPECT_EQ(test::forward(cube | flatten() | flatten()), (int_vector{1, 2, 3, 4, 5}));
    EXPECT_EQ(test::backward(cube | flatten() | flatten()), (int_vector{5, 4, 3, 2, 1}));
}

TEST(Flatten, KeepsAComputedElementWhileItIsWalked) {
    // No container holds the lists that transform makes, so the walk has to keep the one it is in.
    // The range starts at -1 to put two empty lists in front of {1}, {2, 2} and {3, 3, 3}.
    auto const view = range(-1, 3) | transform(repeated) | flatten();
    static_assert(!detail::stable_elements_v<std::remove_const_t<decltype(view)>>);
    static_assert(!walks_backward_v<decltype(view)>, "transform walks forwards");
    static_assert(detail::has_same_position_v<std::remove_const_t<decltype(view)>>);
    int_vector const expected{1, 2, 2, 3, 3, 3};
    EXPECT_EQ(test::forward(view), expected);
    EXPECT_EQ(view | join(","), "1,2,2,3,3,3");
    EXPECT_EQ(test::forward(view | take(4)), (int_vector{1, 2, 2, 3}));
    EXPECT_EQ(test::forward(view | skip(4)), (int_vector{3, 3}));

    // A copy made mid-walk keeps its own copy of the element, at the same place.
    auto walk = view;
    // These four moves pass 1, 2, 2 and stop on the first 3, with two more 3s still to come from
    // the same list.
    ASSERT_TRUE(walk.first());
    ASSERT_TRUE(walk.next());
    ASSERT_TRUE(walk.next());
    ASSERT_TRUE(walk.next());
    auto copy = walk;
    auto assigned = view;
    assigned = walk;
    // Restarting the source puts it back on the list {1}. If copy or assigned still depended on
    // the source's list, the reads below would no longer find 3, 3, 3.
    walk = view;
    ASSERT_TRUE(walk.first());
    for (auto* moved : {&copy, &assigned}) {
        int_vector rest{moved->current()};
        while (moved->next())
            rest.push_back(moved->current());
        EXPECT_EQ(rest, (int_vector{3, 3, 3})) << "copied, then assigned";
    }
    EXPECT_EQ(walk.current(), 1);

    auto it = view.begin();
    std::advance(it, 2);
    auto const at = it;
    ++it;
    EXPECT_EQ(*at, 2);
    EXPECT_EQ(*it, 3);
    EXPECT_NE(at, it);
    EXPECT_EQ(std::distance(view.begin(), view.end()), 6);
    EXPECT_EQ(std::vector<int>(view.begin(), view.end()), expected);
}

TEST(Flatten, TurnsAroundAtEitherEndOverEmptyElements) {
    std::vector<std::list<int>> const lists{{}, {1, 2}, {}, {3}, {}};
    auto view = lists | flatten();
    ASSERT_TRUE(view.first());
    // A failed previous() leaves the view one place in front of the front, not on it, so the
    // next() that follows lands on 1 rather than 2.
    EXPECT_FALSE(view.previous()) << "in front of the front";
    ASSERT_TRUE(view.next()) << "back onto the first element";
    EXPECT_EQ(view.current(), 1);
    ASSERT_TRUE(view.last());
    EXPECT_EQ(view.current(), 3);
    EXPECT_FALSE(view.next()) << "past the end";
    ASSERT_TRUE(view.previous()) << "back onto the last element";
    EXPECT_EQ(view.current(), 3);
    ASSERT_TRUE(view.previous());
    ASSERT_TRUE(view.previous());
    EXPECT_EQ(view.current(), 1);
    EXPECT_FALSE(view.previous());
    ASSERT_TRUE(view.next());
    EXPECT_EQ(view.current(), 1);

    std::vector<std::list<int>> const none{{}, {}};
    auto empty = none | flatten();
    EXPECT_FALSE(empty.first());
    EXPECT_FALSE(empty.last());
    EXPECT_EQ(empty.begin(), empty.end());
}

TEST(Flatten, JumpsElementByElement) {
    grid const g{{1, 2, 3}, {}, {4}, {5, 6, 7, 8}};
    // Skipping 3 uses up {1, 2, 3} exactly, so the jump must go on past the empty element to 4.
    // Skipping 5 ends inside the last element, and skipping 8 uses up everything.
    EXPECT_EQ(test::forward(g | flatten() | skip(3)), (int_vector{4, 5, 6, 7, 8}));
    EXPECT_EQ(test::forward(g | flatten() | skip(5)), (int_vector{6, 7, 8}));
    EXPECT_EQ(test::forward(g | flatten() | skip(8)), int_vector{});
    EXPECT_EQ(test::forward(g | flatten() | last(6)), (int_vector{3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(test::backward(g | flatten() | take(5)), (int_vector{5, 4, 3, 2, 1}));
    EXPECT_EQ(test::backward(g | flatten() | take(50)), (int_vector{8, 7, 6, 5, 4, 3, 2, 1}));

    auto walk = g | flatten();
    using walker = detail::walker<decltype(walk)>;
    ASSERT_TRUE(walk.first());
    // advance and retreat return the number of steps they could not make. From 1, four steps reach
    // 5, and two back from there reach 3.
    EXPECT_EQ(walker::advance(walk, 4), 0u);
    EXPECT_EQ(walk.current(), 5);
    EXPECT_EQ(walker::retreat(walk, 2), 0u);
    EXPECT_EQ(walk.current(), 3);
    // Only 2 and 1 lie before 3, so three of the five steps remain and the view ends up in front
    // of the front; next() brings it back to 1.
    EXPECT_EQ(walker::retreat(walk, 5), 3u);
    ASSERT_TRUE(walk.next());
    // From 1, seven steps reach 8 and three remain, which leaves the view past the end, where
    // previous() finds 8 again.
    EXPECT_EQ(walker::advance(walk, 10), 3u);
    ASSERT_TRUE(walk.previous());
    EXPECT_EQ(walk.current(), 8);
}

TEST(Flatten, PrintsLetters) {
    std::vector<std::string> const words{"ri", "ll"};
    EXPECT_EQ(test::output_of([&] { words | flatten() | print; }), "r,i,l,l\n");
}

TEST(FlattenWithSeparator, PutsTheSeparatorBetweenTheElements) {
    using with_zero = decltype(std::declval<grid const&>() | flatten(0));
    static_assert(
        std::is_same_v<with_zero, flatten_with_view<grid_view, detail::one_separator<int>, true>>);
    // Elements and separator are both int, so either can be handed out by reference. The long
    // separator below rules that out, and the int elements are converted to long values.
    static_assert(std::is_same_v<detail::reference_t<with_zero>, int const&>);
    static_assert(walks_backward_v<with_zero>);
    static_assert(detail::has_same_position_v<with_zero>);
    using with_longs = decltype(std::declval<grid const&>() | flatten(std::vector<long>{}));
    static_assert(std::is_same_v<detail::reference_t<with_longs>, long>,
                  "int and long elements: long values");

    // A separator stands between neighbouring elements even where they are empty, so n elements
    // have n - 1 separators: {{1}, {}, {2}} gives 1, 0, 0, 2 and {{}, {}} gives a lone 0.
    struct {
        grid in;
        int_vector with_zero;
        int_vector with_pair; // separated by 8, 9
    } const cases[] = {
        {{}, {}, {}},
        {{{}}, {}, {}},
        {{{1, 2}}, {1, 2}, {1, 2}},
        {{{}, {}}, {0}, {8, 9}},
        {{{1}, {2, 3}}, {1, 0, 2, 3}, {1, 8, 9, 2, 3}},
        {{{1}, {}, {2}}, {1, 0, 0, 2}, {1, 8, 9, 8, 9, 2}},
        {{{}, {1}, {}}, {0, 1, 0}, {8, 9, 1, 8, 9}},
    };
    int_vector const pair{8, 9};
    for (auto const& c : cases) {
        std::list<int_vector> const list(c.in.begin(), c.in.end());
        EXPECT_EQ(test::forward(c.in | flatten(0)), c.with_zero) << c.in.size();
        EXPECT_EQ(test::backward(c.in | flatten(0)), test::reversed(c.with_zero)) << c.in.size();
        EXPECT_EQ(test::forward(c.in | flatten(pair)), c.with_pair) << c.in.size();
        EXPECT_EQ(test::backward(c.in | flatten(pair)), test::reversed(c.with_pair)) << c.in.size();
        EXPECT_EQ(test::forward(list | flatten(range(8, 9)) | reverse),
                  test::reversed(c.with_pair));
        EXPECT_EQ(test::forward(c.in | flatten(int_vector{})), test::forward(c.in | flatten()))
            << "an empty separator";
        EXPECT_EQ(test::driven(c.in | flatten(pair)), c.with_pair) << "through a driver";
        EXPECT_EQ(test::driven(c.in | flatten(pair) | reverse), test::reversed(c.with_pair))
            << "reversed, through a driver";
        // The walk has to end as soon as take has enough, even in the middle of an element. The
        // expected end is capped because a row may yield fewer than two values, as {{}, {}} yields
        // just 0.
        EXPECT_EQ(test::driven(c.in | flatten(0) | take(2)),
                  int_vector(c.with_zero.begin(),
                             c.with_zero.begin() + std::min<std::ptrdiff_t>(2, c.with_zero.size())))
            << "a take above stops the walk";
        auto const view = c.in | flatten(pair);
        EXPECT_EQ(test::iterated(view), c.with_pair) << "through iterators";
        EXPECT_EQ(test::jumps_against_steps(view, 7), "");
        EXPECT_EQ(test::jumps_against_steps(c.in | flatten(0), 7), "");
    }
}

TEST(FlattenWithSeparator, OfTextAndComputedElements) {
    std::vector<std::string> const words{"to", "be", "", "or"};
    EXPECT_EQ(words | flatten(", ") | join(""), "to, be, , or")
        << "a string literal is its text, without its zero";
    EXPECT_EQ(words | flatten('-') | reverse | join(""), "ro--eb-ot");
    EXPECT_EQ(words | flatten(std::string_view("")) | join(""), "tobeor");
    std::vector<std::vector<std::string>> const lines{{"a", "b"}, {"c"}};
    // The inner elements here are strings, so a std::string separator counts as one of them,
    // whereas the text separators above go between chars and are walked char by char.
    EXPECT_EQ(lines | flatten(std::string("/")) | join(","), "a,b,/,c")
        << "a separator that makes an element is one element";
    EXPECT_EQ(range(1, 3) | transform([](int n) { return repeated(n); }) | flatten(0) | join(","),
              "1,0,2,2,0,3,3,3");
    // Before the skip the values are 1, 7, 8, 1, 2, 7, 8, 1, 2, 3. Dropping two makes the rest
    // start on the second value of a separator.
    EXPECT_EQ(range(1, 3) | transform([](int n) { return range(1, n); }) | flatten(range(7, 8)) |
                  skip(2) | join(","),
              "8,1,2,7,8,1,2,3");
    int const raw[] = {5, 6};
    EXPECT_EQ((grid{{1}, {2}} | flatten(raw) | join(",")), "1,5,6,2") << "an array is copied";
}

TEST(FlattenWithSeparator, TurnsAroundOnTheSeparator) {
    grid const g{{1}, {2}};
    auto view = g | flatten(int_vector{7, 8});
    ASSERT_TRUE(view.first());
    ASSERT_TRUE(view.next());
    EXPECT_EQ(view.current(), 7);
    // This copy reached 7 from 1. Later the view comes to 7 from 2, and same_position must treat
    // both as one place, whatever route the walk took.
    auto const forwards = view;
    ASSERT_TRUE(view.previous());
    EXPECT_EQ(view.current(), 1);
    ASSERT_TRUE(view.next());
    EXPECT_EQ(view.current(), 7);
    ASSERT_TRUE(view.next());
    EXPECT_EQ(view.current(), 8);
    ASSERT_TRUE(view.next());
    EXPECT_EQ(view.current(), 2);
    ASSERT_TRUE(view.previous());
    EXPECT_EQ(view.current(), 8);
    ASSERT_TRUE(view.previous());
    EXPECT_EQ(view.current(), 7);
    using walker = detail::walker<decltype(view)>;
    EXPECT_TRUE(walker::same_position(view, forwards)) << "reached from either side";
    ASSERT_TRUE(view.previous());
    EXPECT_FALSE(view.previous());
    ASSERT_TRUE(view.next());
    EXPECT_EQ(view.current(), 1);
}
