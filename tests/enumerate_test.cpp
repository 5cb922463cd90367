/*
 * Tests the view made by enumerate(), which pairs each element of the view below with its
 * position, counted from zero. Small helpers turn the resulting indexed elements into plain pairs,
 * so that walks in both directions can be compared with a simple loop's numbering or with
 * written-out tables. The static checks settle when an element is referred to or copied, and when
 * a backward walk is possible. The remaining tests cover structured bindings, printing, ordering,
 * turning at the ends, jumps, and indices up to the largest 64-bit value.
 */
#include <rill/concat.hpp>
#include <rill/container.hpp>
#include <rill/count.hpp>
#include <rill/enumerate.hpp>
#include <rill/filter.hpp>
#include <rill/front.hpp>
#include <rill/join.hpp>
#include <rill/match.hpp>
#include <rill/print.hpp>
#include <rill/range.hpp>
#include <rill/reverse.hpp>
#include <rill/skip.hpp>
#include <rill/take.hpp>
#include <rill/transform.hpp>

#include "test_support.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <list>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

using test::int_vector;
using int_vector_view = container_wrapper_view<int_vector const&, int_vector, true>;
using pairs = std::vector<std::pair<std::size_t, int>>;

/// The index and value of each element.
template <class E>
pairs as_pairs(std::vector<E> const& elements) {
    // Plain pairs give one type to compare, whether the view delivers indexed<int const&> or
    // indexed<int>.
    pairs out;
    for (auto const& e : elements)
        out.emplace_back(e.index, e.value);
    return out;
}
/// The index and value of each element, walked forwards or backwards.
template <class V>
pairs forward_pairs(V const& view) {
    return as_pairs(test::forward(view));
}
template <class V>
pairs backward_pairs(V const& view) {
    return as_pairs(test::backward(view));
}

// The expected numbering comes from an ordinary loop, independent of the views under test: {5, 4}
// gives (0, 5), (1, 4).
pairs numbered(int_vector const& v) {
    pairs out;
    for (std::size_t i = 0; i != v.size(); ++i)
        out.emplace_back(i, v[i]);
    return out;
}

auto const odd = [](int x) { return x % 2 != 0; };

} // namespace

TEST(Enumerate, NumbersTheElementsFromZero) {
    using view_type = enumerate_view<int_vector_view, true>;
    static_assert(
        std::is_same_v<decltype(std::declval<int_vector const&>() | enumerate()), view_type>);
    static_assert(std::is_same_v<detail::element_t<view_type>, indexed<int const&>>,
                  "elements of a container are referred to");
    static_assert(std::is_same_v<detail::owned_element_t<view_type>, indexed<int const&>>,
                  "and may go on being referred to");
    static_assert(
        std::is_same_v<detail::owned_element_t<decltype(int_vector() | take(2) | enumerate())>,
                       indexed<int>>,
        "elements of a container the view owns are copied where they leave the view");
    // A result that refers to a string can thus be turned into one that holds its own copy.
    static_assert(std::is_convertible_v<indexed<std::string const&>, indexed<std::string>>);
    static_assert(
        std::is_same_v<detail::element_t<decltype(range(1, 2) | enumerate())>, indexed<int>>,
        "a range's values are copied");
    // Inside the pipeline the element is still a reference even though the view owns the
    // container; the copy checked above belongs to the owned element type, used where an element
    // leaves the view.
    static_assert(
        std::is_same_v<detail::element_t<decltype(int_vector() | take(2) | reverse | enumerate())>,
                       indexed<int const&>>);
    static_assert(walks_backward_v<view_type>);
    static_assert(walks_backward_v<decltype(std::list<int>() | enumerate())>);
    static_assert(
        !walks_backward_v<decltype(int_vector() | match(odd) | enumerate())>,
        "the index of the last element is not known without walking");
    // Enumerating over skip() is forward-only too, even when the container beneath is a vector.
    static_assert(!walks_backward_v<decltype(int_vector() | skip(1) | enumerate())>);

    // The values descend while the indices rise, and no value equals its own index, so mixing up
    // the two would show.
    int_vector const five{5, 4, 3, 2, 1};
    int_vector const empty;
    for (int_vector const& in : {empty, int_vector{9}, five}) {
        std::list<int> const list(in.begin(), in.end());
        EXPECT_EQ(forward_pairs(in | enumerate()), numbered(in));
        EXPECT_EQ(backward_pairs(in | enumerate()), test::reversed(numbered(in)));
        EXPECT_EQ(forward_pairs(in | enumerate() | reverse), test::reversed(numbered(in)));
        EXPECT_EQ(forward_pairs(list | enumerate()), numbered(in));
        EXPECT_EQ(backward_pairs(list | enumerate()), test::reversed(numbered(in)));
        // Numbering neither adds nor drops elements, so the size known below must come through
        // unchanged.
        EXPECT_EQ(detail::known_size(in | enumerate()), in.size());
    }
}

TEST(Enumerate, CountsTheElementsOfTheViewBelow) {
    int_vector const v{1, 2, 3, 4, 5, 6, 7};
    // Indices count what the view below delivers, not places in v: match(odd) keeps 1,3,5,7, so 3
    // gets index 1 although it sits at v[1 + 1]. The order of stages matters as well: last(2)
    // before enumerate() numbers its two elements 0 and 1, while last(2) after it keeps the
    // original 4 and 5.
    test::row<pairs> const cases[] = {
        {"match", forward_pairs(v | match(odd) | enumerate()), {{0, 1}, {1, 3}, {2, 5}, {3, 7}}},
        {"filter", forward_pairs(v | filter(odd) | enumerate()), {{0, 2}, {1, 4}, {2, 6}}},
        {"skip", forward_pairs(v | skip(5) | enumerate()), {{0, 6}, {1, 7}}},
        {"reverse", forward_pairs(v | reverse | enumerate() | take(2)), {{0, 7}, {1, 6}}},
        {"take backwards", backward_pairs(v | take(3) | enumerate()), {{2, 3}, {1, 2}, {0, 1}}},
        {"last", forward_pairs(v | last(2) | enumerate()), {{0, 6}, {1, 7}}},
        {"range backwards",
         backward_pairs(range(10, 12) | enumerate()),
         {{2, 12}, {1, 11}, {0, 10}}},
        {"enumerate | last",
         forward_pairs(range(10, 15) | enumerate() | last(2)),
         {{4, 14}, {5, 15}}},
        {"transform",
         forward_pairs(v | transform([](int x) { return x * 10; }) | enumerate() | take(2)),
         {{0, 10}, {1, 20}}},
    };
    for (auto const& c : cases)
        EXPECT_EQ(c.found, c.expected) << c.what;
}

TEST(Enumerate, BindsIndexAndElement) {
    std::vector<std::string> const words{"one", "two", "three"};
    std::size_t expected_index = 0;
    // The binding copies the indexed element, but its value is a reference, so word still names
    // the string inside words.
    for (auto [i, word] : words | enumerate()) {
        EXPECT_EQ(i, expected_index);
        EXPECT_EQ(&word, &words[expected_index]) << "the element itself, not a copy";
        ++expected_index;
    }
    // Without this check, a loop that ended early or never ran would pass.
    EXPECT_EQ(expected_index, words.size());

    // Reversed, the range yields 3,2,1 for the indices 0,1,2, hence n equals 3 - i.
    for (auto [i, n] : range(1, 3) | reverse | enumerate())
        EXPECT_EQ(n, 3 - static_cast<int>(i)) << "values computed by the view are copied";
}

TEST(Enumerate, PrintsAndJoinsIndexColonValue) {
    std::vector<std::string> const words{"one", "two", "three"};
    EXPECT_EQ(test::output_of([&] { words | enumerate() | print; }), "0:one,1:two,2:three\n");
    EXPECT_EQ(words | reverse | enumerate() | join(" "), "0:three 1:two 2:one");
    // With an empty separator "0:7" and "1:8" run together; the colon belongs to the element and
    // stays.
    EXPECT_EQ(range(7, 8) | enumerate() | join(""), "0:71:8");
    // The products are 1*0, 2*1 and 3*2. The cast keeps the multiplication in int, since the index
    // is a std::size_t.
    EXPECT_EQ(range(1, 3) | enumerate() |
                  transform([](auto e) { return e.value * static_cast<int>(e.index); }) | join(","),
              "0,2,6");
}

TEST(Enumerate, ComparesByIndexThenValue) {
    // a has the largest value but the smallest index and must still come first; b and c share an
    // index, so their values decide.
    indexed<int> const a{0, 9};
    indexed<int> const b{1, 2};
    indexed<int> const c{1, 3};
    EXPECT_TRUE(a < b && b < c && a < c);
    EXPECT_TRUE(c > b && b <= c && b >= b && a != b);
    EXPECT_EQ(b, (indexed<int>{1, 2}));
}

TEST(Enumerate, TurnsAroundAtEitherEnd) {
    int_vector const v{4, 5, 6};
    auto view = v | enumerate();
    ASSERT_TRUE(view.last());
    EXPECT_EQ(view.current(), (indexed<int const&>{2, v[2]}));
    ASSERT_TRUE(view.previous());
    ASSERT_TRUE(view.previous());
    // The index has to survive leaving the view at either end: stepping back in must give 0 at the
    // front and 2 at the back, together with the matching element.
    EXPECT_FALSE(view.previous()) << "in front of the front";
    ASSERT_TRUE(view.next()) << "back onto the first element";
    EXPECT_EQ(view.current(), (indexed<int const&>{0, v[0]}));
    ASSERT_TRUE(view.next());
    ASSERT_TRUE(view.next());
    EXPECT_FALSE(view.next()) << "past the end";
    ASSERT_TRUE(view.previous()) << "back onto the last element";
    EXPECT_EQ(view.current(), (indexed<int const&>{2, v[2]}));
}

TEST(Enumerate, JumpsLandWhereStepsDo) {
    int_vector const v{1, 2, 3, 4, 5, 6};
    std::list<int> const l(v.begin(), v.end());
    // The inputs differ in what lies beneath: a vector, a list, a shortened range, and then match
    // and skip, over which enumerate() walks forward only.
    EXPECT_EQ(test::jumps_against_steps(v | enumerate(), 8), "");
    EXPECT_EQ(test::jumps_against_steps(l | enumerate(), 8), "");
    EXPECT_EQ(test::jumps_against_steps(range(1, 6) | take(4) | enumerate(), 8), "");
    EXPECT_EQ(test::jumps_against_steps(v | match(odd) | enumerate(), 8), "");
    EXPECT_EQ(test::jumps_against_steps(v | skip(2) | enumerate(), 8), "");
}

TEST(Enumerate, ExactAtTheLimitsOfUint64) {
    // 2^64 elements, one more than a std::uint64_t counts, and 2^64 of long long.
    auto const all = range(0ull, ~0ull);
    auto const longs = range(LLONG_MIN, LLONG_MAX);
    constexpr unsigned long long top = ~0ull;
    using at = indexed<unsigned long long>;
    // The indices run from 0 to top, so the last one just fits although the number of elements
    // does not. Taking 2^64 - 1 elements leaves out the value top, which makes top - 1 both the
    // last value and its index. last(2) below enumerate() restarts the numbering, so the value top
    // gets index 1.
    test::row<std::optional<at>> const cases[] = {
        {"back()", all | enumerate() | back(), at{top, top}},
        {"reverse | skip(1) | front()", all | enumerate() | reverse | skip(1) | front(),
         at{top - 1, top - 1}},
        {"skip(2^64 - 1) | front()", all | enumerate() | skip(top) | front(), at{top, top}},
        {"take(2^64 - 1) | back()", all | take(top) | enumerate() | back(), at{top - 1, top - 1}},
        {"last(2) | back()", all | last(2) | enumerate() | back(), at{1, top}},
    };
    for (auto const& c : cases)
        EXPECT_EQ(c.found, c.expected) << c.what;

    // The signed range has 2^64 values as well, so its last index is top while the element is
    // LLONG_MAX.
    EXPECT_EQ(longs | enumerate() | back(), (indexed<long long>{top, LLONG_MAX}));
    // The count itself would be 2^64, one too many for the result, and must throw rather than wrap
    // to 0.
    EXPECT_THROW(all | enumerate() | count(), std::overflow_error);
    // range(0ull, 0ull) holds one element, so the concatenation has 2^64 + 1 and its last index
    // would be 2^64.
    EXPECT_THROW(all | concat(range(0ull, 0ull)) | enumerate() | back(), std::overflow_error)
        << "the last element's index does not fit";
}
