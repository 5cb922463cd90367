/*
 * Runs one set of typed tests over many kinds of view to check that their iterators behave as
 * standard ones. A case supplies a view and the elements it should yield, and its kind base states
 * how the iterators move and whether they hand out references; the fixture derives its types from
 * these. Plain tests then cover empty views, a view that has just first(), current() and next(),
 * and assignments in which a copy throws.
 */
#include <rill.hpp>

#include "test_support.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <list>
#include <numeric>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#if __cplusplus >= 202002L
#include <ranges>
#endif

namespace {

// Every kind of view, each with the elements it yields; all yield at least three, so that an
// iterator and its copy can be on different elements with one still ahead.
std::vector<int> const numbers{1, 2, 3, 4, 5, 6};
// These sequences live at namespace scope because many cases return views that refer to them; a
// local in view() would be gone before the walk.
std::array<int, 4> const array_numbers{7, 8, 9, 10};
std::list<int> const list_numbers{1, 2, 3, 4, 5};
std::string const letters = "rill";
std::vector<std::string> const words{"one", "two", "three", "four"};

auto const is_odd = [](int n) { return n % 2 != 0; };
auto const square = [](int n) { return n * n; };
auto const length = [](std::string const& word) { return word.size(); };
auto const to_text = [](int n) { return std::to_string(n); };
auto const below_four = [](int n) { return n < 4; };
// Parentheses choose the constructor that repeats a value, so 3 gives 3, 3, 3. Each call makes a
// new list, which lets FlattenComputed test inner sequences that are temporaries.
auto const repeated = [](int n) { return std::list<int>(static_cast<std::size_t>(n), n); };

// What a case's iterators are: random access, bidirectional or forward, and whether they hand
// out references into a container or copies of the elements.
enum walks_ { jumps, both_ways, forwards };
enum hands_out_ { by_reference, by_value };
template <walks_ W, hands_out_ H>
struct kind {
    // Random access includes walking backwards: jumps sets both this flag and the next, both_ways
    // sets the next one alone, and forwards sets neither.
    static constexpr bool random_access = W == jumps;
    static constexpr bool bidirectional = W != forwards;
    static constexpr bool references = H == by_reference;
};

// As in the other cases, view() builds a new view on each call, so a test may use up or destroy
// one without affecting another.
struct Vector : kind<jumps, by_reference> {
    static auto view() { return container_view(numbers); }
    static std::vector<int> expected() { return {1, 2, 3, 4, 5, 6}; }
};
struct Array : kind<jumps, by_reference> {
    static auto view() { return container_view(array_numbers); }
    static std::vector<int> expected() { return {7, 8, 9, 10}; }
};
struct String : kind<jumps, by_reference> {
    static auto view() { return container_view(letters); }
    static std::vector<char> expected() { return {'r', 'i', 'l', 'l'}; }
};
struct List : kind<both_ways, by_reference> {
    static auto view() { return container_view(list_numbers); }
    static std::vector<int> expected() { return {1, 2, 3, 4, 5}; }
};
// The view owns a copy of the words, yet its iterators still hand out references: they lead to the
// elements that the view holds.
struct CopiedVector : kind<jumps, by_reference> {
    static auto view() { return container_copy_view(words); }
    static std::vector<std::string> expected() { return words; }
};
// The vector is destroyed when view() returns, so the view must have taken over its elements.
// Reversing 3, 1, 2 gives 2, 1, 3.
struct TemporaryVector : kind<jumps, by_reference> {
    static auto view() { return std::vector<int>{3, 1, 2} | reverse; }
    static std::vector<int> expected() { return {2, 1, 3}; }
};
// Both bounds are included. The numbers are computed and stored in no container, so there is
// nothing to refer to.
struct Range : kind<jumps, by_value> {
    static auto view() { return range(-2, 2); }
    static std::vector<int> expected() { return {-2, -1, 0, 1, 2}; }
};
struct Reverse : kind<both_ways, by_reference> {
    static auto view() { return list_numbers | reverse; }
    static std::vector<int> expected() { return {5, 4, 3, 2, 1}; }
};
// Over a vector and still not random access: how far the next match lies is known only after
// testing the elements between.
struct Match : kind<both_ways, by_reference> {
    static auto view() { return numbers | match(is_odd); }
    static std::vector<int> expected() { return {1, 3, 5}; }
};
struct Grep : kind<both_ways, by_reference> {
    static auto view() { return words | grep("o"); }
    static std::vector<std::string> expected() { return {"one", "two", "four"}; }
};
// filter removes what the predicate accepts, the opposite of match, so is_odd leaves the even
// numbers.
struct Filter : kind<both_ways, by_reference> {
    static auto view() { return numbers | filter(is_odd); }
    static std::vector<int> expected() { return {2, 4, 6}; }
};
struct Take : kind<jumps, by_value> {
    static auto view() { return range(1, 100) | take(3); }
    static std::vector<int> expected() { return {1, 2, 3}; }
};
struct Last : kind<both_ways, by_reference> {
    static auto view() { return list_numbers | last(3); }
    static std::vector<int> expected() { return {3, 4, 5}; }
};
struct Skip : kind<jumps, by_reference> {
    static auto view() { return numbers | skip(3); }
    static std::vector<int> expected() { return {4, 5, 6}; }
};
struct Transform : kind<jumps, by_value> {
    static auto view() { return range(1, 4) | transform(square); }
    static std::vector<int> expected() { return {1, 4, 9, 16}; }
};
struct Convert : kind<jumps, by_value> {
    static auto view() { return words | convert(length); }
    static std::vector<std::size_t> expected() { return {3, 3, 5, 4}; }
};
// Two commas in a row enclose an empty piece, which is kept: four pieces in all. The text is a
// temporary, so the view cannot depend on it.
struct Split : kind<jumps, by_reference> {
    static auto view() { return std::string("a,b,,c") | split(","); }
    static std::vector<std::string> expected() { return {"a", "b", "", "c"}; }
};
// An element joins a computed index with a reference to the word. The pair itself is made on the
// spot and handed out by value, while its value member still refers into words.
struct Enumerate : kind<jumps, by_value> {
    static auto view() { return words | enumerate(); }
    static std::vector<indexed<std::string const&>> expected() {
        return {{0, words[0]}, {1, words[1]}, {2, words[2]}, {3, words[3]}};
    }
};
// The range yields plain numbers, so the element is indexed<int>, with no reference inside.
struct EnumerateRange : kind<jumps, by_value> {
    static auto view() { return range(5, 7) | enumerate(); }
    static std::vector<indexed<int>> expected() { return {{0, 5}, {1, 6}, {2, 7}}; }
};
// Five list elements meet four numbers. The zip stops with the shorter side, so the 5 is left
// without a partner.
struct Zip : kind<both_ways, by_value> {
    static auto view() { return zip(list_numbers, range(10, 13)); }
    static std::vector<std::pair<int const&, int>> expected() {
        auto const l = list_numbers.begin();
        return {{*l, 10}, {*std::next(l), 11}, {*std::next(l, 2), 12}, {*std::next(l, 3), 13}};
    }
};
// A group is itself a view, so it is joined into text to be comparable. Five elements in twos
// leave a last group of one.
struct Chunk : kind<forwards, by_value> {
    static auto view() {
        return list_numbers | chunk(2) | transform([](auto group) { return group | join("+"); });
    }
    static std::vector<std::string> expected() { return {"1+2", "3+4", "5"}; }
};
// The groups are 1 2, 3 4, 5 6 and 7. The outer reverse starts with the short one and the inner
// reverse turns each group round, hence 7, 65, 43, 21.
struct ChunkOfChunks : kind<jumps, by_value> {
    static auto view() {
        return range(1, 7) | chunk(2) | reverse |
               transform([](auto group) { return group | reverse | join(""); });
    }
    static std::vector<std::string> expected() { return {"7", "65", "43", "21"}; }
};
struct Stride : kind<both_ways, by_reference> {
    static auto view() { return list_numbers | stride(2); }
    static std::vector<int> expected() { return {1, 3, 5}; }
};
// Forward only, even over a vector: the end lies where the predicate first fails, and only a walk
// from the front finds that place.
struct TakeWhile : kind<forwards, by_reference> {
    static auto view() { return numbers | take_while(below_four); }
    static std::vector<int> expected() { return {1, 2, 3}; }
};
// Only the leading 1 is dropped. 3 and 5 are odd as well but stay, because testing stops at the
// first element that fails.
struct SkipWhile : kind<both_ways, by_reference> {
    static auto view() { return list_numbers | skip_while(is_odd); }
    static std::vector<int> expected() { return {2, 3, 4, 5}; }
};
// An array followed by a list: the container types differ, but both yield int const&, so
// references can be handed out throughout.
struct Concat : kind<both_ways, by_reference> {
    static auto view() { return array_numbers | concat(list_numbers); }
    static std::vector<int> expected() { return {7, 8, 9, 10, 1, 2, 3, 4, 5}; }
};
// One computed side is enough to make the whole view yield values, since both parts share a single
// iterator type.
struct ConcatOfRange : kind<both_ways, by_value> {
    static auto view() { return range(-3, -1) | concat(array_numbers); }
    static std::vector<int> expected() { return {-3, -2, -1, 7, 8, 9, 10}; }
};
// Each word is a sequence of characters, so the four words run together into fifteen chars.
struct Flatten : kind<both_ways, by_reference> {
    static auto view() { return words | flatten(); }
    static std::vector<char> expected() {
        return {'o', 'n', 'e', 't', 'w', 'o', 't', 'h', 'r', 'e', 'e', 'f', 'o', 'u', 'r'};
    }
};
// The inner lists are temporaries made during the walk. A reference into one would not last, so
// elements come out as copies.
struct FlattenComputed : kind<forwards, by_value> {
    static auto view() { return range(1, 3) | transform(repeated) | flatten(); }
    static std::vector<int> expected() { return {1, 2, 2, 3, 3, 3}; }
};
// Starts from 20 because of reverse; the filter then removes the odd numbers, and take stops after
// 20, 18, 16.
struct Pipeline : kind<forwards, by_value> {
    static auto view() {
        return range(1, 20) | reverse | filter(is_odd) | take(3) | transform(to_text);
    }
    static std::vector<std::string> expected() { return {"20", "18", "16"}; }
};

// Works purely on types: decltype runs neither view() nor expected(). The iterator type is taken
// from a const view, so begin() has to be callable on one.
template <class Case>
class Iteration : public ::testing::Test {
protected:
    using view_type = decltype(Case::view());
    using iterator = decltype(std::declval<view_type const&>().begin());
    using element = typename decltype(Case::expected())::value_type;
};

using cases =
    ::testing::Types<Vector, Array, String, List, CopiedVector, TemporaryVector, Range, Reverse,
                     Match, Grep, Filter, Take, Last, Skip, Transform, Convert, Split, Enumerate,
                     EnumerateRange, Zip, Chunk, ChunkOfChunks, Stride, TakeWhile, SkipWhile,
                     Concat, ConcatOfRange, Flatten, FlattenComputed, Pipeline>;

struct case_names {
    template <class Case>
    static std::string GetName(int) {
        std::string name = ::testing::internal::GetTypeName<Case>();
        // Keeps what follows the last colon, which drops the namespace. Without a colon rfind
        // gives npos, and npos + 1 wraps to 0, so the whole name remains.
        return name.substr(name.rfind(':') + 1);
    }
};
// Has to come before the first TYPED_TEST of this suite, which uses the type list registered here.
TYPED_TEST_SUITE(Iteration, cases, case_names);

// What std::accumulate adds the elements into: a number, or a string for characters and strings;
// void for the elements of enumerate and zip, which do not add up.
template <class E>
using sum_t =
    std::conditional_t<std::is_arithmetic_v<E> && !std::is_same_v<E, char>, long long,
                       std::conditional_t<std::is_arithmetic_v<E> || std::is_same_v<E, std::string>,
                                          std::string, void>>;

template <class T>
indexed<T> absent_beside(indexed<T> const& e) {
    // Moving the index is enough to make the element differ. The value may be a reference and
    // stays bound to the same object.
    return {e.index + 1000, e.value};
}
template <class A, class B>
std::pair<A, B> absent_beside(std::pair<A, B> const& e) {
    // Only the second half is shifted, so it must be a number. The first may be a reference into a
    // container and is passed on unchanged.
    return {e.first, B(e.second + 1000)};
}

/// A value that no case yields, of the type of e.
template <class E>
E absent_beside(E const& e) {
    // char is tested first because it is arithmetic too, and adding 1000 would not fit in it.
    // Neither "rill" nor the flattened words contain a z.
    if constexpr (std::is_same_v<E, char>)
        return 'z';
    else if constexpr (std::is_arithmetic_v<E>)
        return E(e + 1000);
    else
        return e + "!";
}

} // namespace

TYPED_TEST(Iteration, IteratorTypes) {
    using view_type = typename TestFixture::view_type;
    using iterator = typename TestFixture::iterator;
    // Iterator and end share one type, as the classic algorithms that take a pair of iterators
    // demand.
    static_assert(std::is_same_v<decltype(std::declval<view_type const&>().end()), iterator>);
    static_assert(std::is_same_v<decltype(std::declval<view_type&>().begin()), iterator>);

    using traits = std::iterator_traits<iterator>;
    using walked = decltype(std::declval<view_type&>().current());
    using strongest = std::conditional_t<
        TypeParam::random_access, std::random_access_iterator_tag,
        std::conditional_t<TypeParam::bidirectional, std::bidirectional_iterator_tag,
                           std::forward_iterator_tag>>;
    static_assert(
        std::is_same_v<
            typename traits::iterator_category,
            std::conditional_t<TypeParam::references, strongest, std::input_iterator_tag>>,
        "forward or better under the older rules only where it hands out references");
    // iterator_concept carries the real strength for C++20 code, even where iterator_category has
    // to say input because the elements are copies.
    static_assert(std::is_same_v<typename iterator::iterator_concept, strongest>);
    static_assert(std::is_same_v<typename traits::value_type, typename TestFixture::element>);
    static_assert(std::is_same_v<typename traits::value_type, detail::element_t<view_type>>);
    // current() may return a reference even in a by_value case. The iterator then strips it and
    // yields a plain value.
    static_assert(
        std::is_same_v<
            typename traits::reference,
            std::conditional_t<TypeParam::references, walked, detail::remove_cvref_t<walked>>>);
    static_assert(
        std::is_same_v<decltype(*std::declval<iterator const&>()), typename traits::reference>);
    if constexpr (TypeParam::references)
        static_assert(std::is_same_v<typename traits::pointer,
                                     std::add_pointer_t<typename traits::reference>>);
    static_assert(std::is_signed_v<typename traits::difference_type>);
    static_assert(std::is_default_constructible_v<iterator>);
    static_assert(std::is_copy_constructible_v<iterator> && std::is_copy_assignable_v<iterator>);

#if __cplusplus >= 202002L
    static_assert(std::forward_iterator<iterator>);
    // Compared with == so that a promise of too much fails as well as one of too little.
    static_assert(std::bidirectional_iterator<iterator> == TypeParam::bidirectional);
    static_assert(std::random_access_iterator<iterator> == TypeParam::random_access);
    // ranges::size can fall back on subtracting begin() from end(), so the views that have a size
    // are expected to be those with random access.
    static_assert(std::ranges::sized_range<view_type> == TypeParam::random_access);
    static_assert(std::sentinel_for<iterator, iterator>);
    static_assert(std::ranges::forward_range<view_type>);
    static_assert(std::ranges::forward_range<view_type const>);
    static_assert(std::ranges::bidirectional_range<view_type> == TypeParam::bidirectional);
    static_assert(std::ranges::common_range<view_type>);
#endif
}

TYPED_TEST(Iteration, PositionsCompareAsTheyAre) {
    using element = typename TestFixture::element;
    auto const expected = TypeParam::expected();
    auto const view = TypeParam::view();

    // Every element found by a standard algorithm lies as far from begin() as in the elements.
    for (std::size_t i = 0; i != expected.size(); ++i) {
        auto const found = std::find(view.begin(), view.end(), expected[i]);
        // Not simply i: std::find stops at the first equal element. In "rill" the l at index 3 is
        // found at index 2.
        auto const first_index = static_cast<std::size_t>(
            std::find(expected.begin(), expected.end(), expected[i]) - expected.begin());
        EXPECT_EQ(std::distance(view.begin(), found), std::ptrdiff_t(first_index));
        // Counts by hand with != alone, so that it does not depend on how std::distance moves
        // through this iterator category.
        std::size_t walked = 0;
        for (auto it = view.begin(); it != found; ++it)
            ++walked;
        EXPECT_EQ(walked, first_index) << "a loop that stops at a found iterator";
    }

    auto a = view.begin();
    auto b = view.begin();
    EXPECT_EQ(a, b);
    ++a;
    EXPECT_NE(a, b) << "iterators on different elements differ";
    ++b;
    EXPECT_EQ(a, b) << "and meet again on the same one";
    auto const copied = a;
    // Leaves a on the third element and copied on the second, which is why each case needs at
    // least three elements.
    ++a;
    EXPECT_NE(a, copied);
    EXPECT_EQ(*copied, expected[1]) << "a copy made mid-walk stays where it was";

    // std::max_element keeps a position, which the older rules allow only by reference (libc++
    // checks that); a walk keeps one by hand otherwise.
    auto largest = view.begin();
    if constexpr (TypeParam::references) {
        largest = std::max_element(view.begin(), view.end());
    } else {
        for (auto it = view.begin(); it != view.end(); ++it)
            if (*largest < *it)
                largest = it;
    }
    EXPECT_EQ(*largest, *std::max_element(expected.begin(), expected.end()));
    EXPECT_EQ(std::distance(view.begin(), largest),
              std::max_element(expected.begin(), expected.end()) - expected.begin());
#if __cplusplus >= 202002L && defined(__cpp_lib_ranges)
    // The range algorithms go by iterator_concept, so they can keep a position in the by_value
    // cases too.
    EXPECT_EQ(*std::ranges::max_element(view), *std::ranges::max_element(expected));
    EXPECT_EQ(std::ranges::distance(view.begin(), std::ranges::max_element(view)),
              std::ranges::max_element(expected) - expected.begin());
#endif

    if constexpr (TypeParam::bidirectional) {
        // std::prev and std::advance go by the older category: backwards only by reference.
        if constexpr (TypeParam::references) {
            EXPECT_EQ(*std::prev(view.end()), expected.back());
        }
#if __cplusplus >= 202002L && defined(__cpp_lib_ranges)
        EXPECT_EQ(*std::ranges::prev(view.end()), expected.back());
#endif
        // Steps back from the end, forward onto it and back again: leaving the last element must
        // not lose the way to it.
        auto last = view.end();
        --last;
        auto forward = view.begin();
        // One step fewer than there are elements, since size() steps would land on end().
        std::advance(forward, std::ptrdiff_t(expected.size()) - 1);
        EXPECT_EQ(last, forward) << "the last element reached from either end";
        ++last;
        EXPECT_EQ(last, view.end());
        --last;
        EXPECT_EQ(*last, expected.back());

        std::vector<element> const backwards(std::make_reverse_iterator(view.end()),
                                             std::make_reverse_iterator(view.begin()));
        EXPECT_EQ(backwards, std::vector<element>(expected.rbegin(), expected.rend()));
        std::vector<element> ranged;
        // Appending constructs each element, so this also works for element types that cannot be
        // assigned.
        std::reverse_copy(view.begin(), view.end(), std::back_inserter(ranged));
        EXPECT_EQ(ranged, std::vector<element>(expected.rbegin(), expected.rend()));
        // Elements that refer to what they hold (enumerate's, zip's) cannot be assigned.
        if constexpr (std::is_copy_assignable_v<element>) {
            std::vector<element> reversed(expected.size());
            std::reverse_copy(view.begin(), view.end(), reversed.begin());
            EXPECT_EQ(reversed, ranged);
#if __cplusplus >= 202002L && defined(__cpp_lib_ranges)
            std::vector<element> copy(view.begin(), view.end());
            // Reverses a plain vector in place, as an independent check of the order that the
            // view's own iterators gave.
            std::ranges::reverse(copy);
            EXPECT_EQ(copy, ranged);
#endif
        }
#if __cplusplus >= 202002L && defined(__cpp_lib_ranges)
        std::vector<element> reverse_copied;
        std::ranges::reverse_copy(view, std::back_inserter(reverse_copied));
        EXPECT_EQ(reverse_copied, ranged);
#endif
    }
}

TYPED_TEST(Iteration, RangeForAndStandardAlgorithms) {
    using element = typename TestFixture::element;
    auto const expected = TypeParam::expected();
    auto const view = TypeParam::view();

    std::vector<element> walked;
    for (auto&& e : view)
        walked.push_back(e);
    EXPECT_EQ(walked, expected);

    std::vector<element> walked_temporary;
    // The loop keeps the temporary view alive until it ends, and an owning view keeps its elements
    // with it.
    for (auto&& e : TypeParam::view())
        walked_temporary.push_back(e);
    EXPECT_EQ(walked_temporary, expected) << "range-for over a temporary view";

    std::vector<element> const constructed(view.begin(), view.end());
    EXPECT_EQ(constructed, expected);

    EXPECT_EQ(std::distance(view.begin(), view.end()), std::ptrdiff_t(expected.size()));

    if constexpr (!std::is_void_v<sum_t<element>>) {
        // Starts from zero or an empty string. For characters and strings the sum is a
        // concatenation, so it also checks the order of the elements.
        sum_t<element> expected_sum{};
        for (auto const& e : expected)
            expected_sum = expected_sum + e;
        EXPECT_EQ(std::accumulate(view.begin(), view.end(), sum_t<element>{}), expected_sum);
    }

    // Taken from the back so that the search has far to go. Only the value found is compared,
    // because an equal element may come sooner, like the first l in "rill".
    element const target = expected.back();
    auto const found =
        std::find_if(view.begin(), view.end(), [&](auto const& e) { return e == target; });
    ASSERT_NE(found, view.end());
    EXPECT_EQ(*found, target);
    // Matches nothing, so the search must run through the whole view and stop exactly at end().
    element const absent = absent_beside(target);
    EXPECT_EQ(std::find(view.begin(), view.end(), absent), view.end());

// libc++ 14 has the range concepts but, without __cpp_lib_ranges, none of the range algorithms.
#if __cplusplus >= 202002L && defined(__cpp_lib_ranges)
    EXPECT_EQ(std::ranges::distance(view), std::ptrdiff_t(expected.size()));
    // Needs the named view: for a temporary that is not a borrowed range, ranges::find returns
    // std::ranges::dangling instead of an iterator.
    auto const ranged = std::ranges::find(view, target);
    ASSERT_NE(ranged, view.end());
    EXPECT_EQ(*ranged, target);
    std::vector<element> copied;
    std::ranges::copy(view, std::back_inserter(copied));
    EXPECT_EQ(copied, expected);
#endif
}

TYPED_TEST(Iteration, CopiesWalkOnTheirOwn) {
    auto const expected = TypeParam::expected();
    auto const view = TypeParam::view();

    auto it = view.begin();
    ++it;
    auto copy = it;
    ++copy;
    EXPECT_EQ(*it, expected[1]) << "advancing a copy leaves the original where it was";
    EXPECT_EQ(*copy, expected[2]);

    typename TestFixture::iterator assigned;
    EXPECT_EQ(assigned, view.end()) << "a default-constructed iterator is the end";
    assigned = copy;
    // Moves copy back by assignment. assigned must stay on the third element, which shows that
    // assigning shares no position.
    copy = it;
    EXPECT_EQ(*assigned, expected[2]);
    EXPECT_EQ(*copy, expected[1]);

    // The value of it++ is kept and read after the step. A plain input iterator need not allow
    // that; a forward one must.
    auto const before = it++;
    EXPECT_EQ(*before, expected[1]);
    EXPECT_EQ(*it, expected[2]);

    // An iterator holds its own copy of the view, so it outlives a temporary view; an owning
    // view's copy keeps the elements alive too.
    auto from_temporary = TypeParam::view().begin();
    std::vector<typename TestFixture::element> rest;
    // Compares iterators from two separately built views, so reaching the end must not depend on
    // which view object an iterator came from.
    for (; from_temporary != view.end(); ++from_temporary)
        rest.push_back(*from_temporary);
    EXPECT_EQ(rest, expected);
}

TYPED_TEST(Iteration, NeverAdvancesTheView) {
    using element = typename TestFixture::element;
    auto const expected = TypeParam::expected();
    // Not const, unlike in the tests above, so that a begin() which moved the view's own position
    // would be noticed here.
    auto view = TypeParam::view();

    auto partly = view.begin();
    ++partly;
    EXPECT_EQ(*view.begin(), expected[0]) << "a second begin() starts over";
    EXPECT_EQ(std::vector<element>(view.begin(), view.end()), expected);
    EXPECT_EQ(std::vector<element>(view.begin(), view.end()), expected) << "iterated twice";
    EXPECT_EQ(test::forward(view), expected) << "the stored view still starts at the front";
}

TEST(IterationOfEmptyViews, BeginIsEnd) {
    std::vector<int> const none;
    // Generic over the view type, as each pipeline below has a type of its own.
    auto const check = [](auto const& view, char const* what) {
        EXPECT_EQ(view.begin(), view.end()) << what;
        EXPECT_EQ(std::distance(view.begin(), view.end()), 0) << what;
        int visits = 0;
        for (auto&& e : view) {
            // Marks the variable as used, so that compilers do not warn about it.
            static_cast<void>(e);
            ++visits;
        }
        EXPECT_EQ(visits, 0) << what;
    };
    check(container_view(none), "empty vector");
    // Both bounds belong to a range, so equal ones would give one element. A start past the end is
    // what makes it empty.
    check(range(3, 2), "range with start > end");
    check(none | reverse, "reversed empty vector");
    check(numbers | match([](int) { return false; }), "match accepting nothing");
    check(numbers | filter([](int) { return true; }), "filter removing everything");
    check(numbers | take(0), "take(0)");
    check(numbers | last(0), "last(0)");
    check(numbers | skip(6), "skip past the end");
    check(none | transform(square), "transform of nothing");
    check(std::string() | split(","), "split of an empty text");
    // take_while keeps just the 1, since 2 already fails, and skip(1) then removes it: empty only
    // once both have looked at the source.
    check(numbers | take_while(is_odd) | skip(1), "take_while stopping after one");
    check(numbers | skip_while([](int) { return true; }), "skip_while dropping everything");
    check(none | concat(none), "concat of two empty vectors");
    // The outer vector is not empty. flatten has to pass over three empty strings before it can
    // tell that there is no character.
    check(std::vector<std::string>(3) | flatten(), "flatten of empty strings");
}

namespace {

/// A view of the caller's own that offers nothing but the protocol: 0, 1, ..., n - 1.
class counting_view : public detail::iterable<counting_view> {
public:
    explicit counting_view(int n) : n_(n) {}
    // Resets the position, so a walk can start again at any time, and reports whether there is an
    // element at all: with n at 0 it returns false at once.
    bool first() {
        i_ = 0;
        return i_ < n_;
    }
    // Valid only after first() or next() has returned true. The reference leads into this object,
    // so it lasts no longer than the view it came from.
    int const& current() { return i_; }
    // Moves before it compares. With n at 4, the step from 3 makes i_ 4 and returns false.
    bool next() { return ++i_ < n_; }

private:
    int n_;
    int i_ = 0;
};

} // namespace

TEST(IterationOfProtocolOnlyViews, StaysAnInputIteratorThatWalks) {
    counting_view const view(4);
    using iterator = decltype(view.begin());
    static_assert(
        std::is_same_v<std::iterator_traits<iterator>::iterator_category, std::input_iterator_tag>);
    static_assert(std::is_same_v<std::iterator_traits<iterator>::reference, int>,
                  "its references point into the iterator's own copy, so it hands out copies");
    std::vector<int> walked;
    for (int x : view)
        walked.push_back(x);
    EXPECT_EQ(walked, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(std::accumulate(view.begin(), view.end(), 0), 6);
    std::vector<int> taken;
    // The adaptor and the sink need no more than the three protocol methods; take(2) ends the walk
    // before 2 is handed out.
    for_each(view | take(2), [&](int x) { taken.push_back(x); });
    EXPECT_EQ(taken, (std::vector<int>{0, 1}));
}

TEST(IterationOfRanges, HandsOutValuesThatOutliveTheIterator) {
    // std::reverse_iterator reads through a copy of the iterator it holds: a reference into
    // that copy's view would dangle.
    auto const view = range(1, 4);
    std::vector<int> const backwards(std::make_reverse_iterator(view.end()),
                                     std::make_reverse_iterator(view.begin()));
    EXPECT_EQ(backwards, (std::vector<int>{4, 3, 2, 1}));
    // Decrements from the end directly, without std::reverse_iterator in between, and reads the
    // value through the iterator itself.
    auto last = view.end();
    --last;
    EXPECT_EQ(*last, 4);
}

TEST(IterationOfContainers, ArrowReachesTheElement) {
    // Hides the words at namespace scope. Reversed, the first element is words[1], which is five
    // letters long.
    std::vector<std::string> const words{"one", "three"};
    auto const view = container_view(words) | reverse;
    auto it = view.begin();
    EXPECT_EQ(it->size(), 5u);
    EXPECT_EQ(&*it, &words[1]) << "a reference into the container, not a copy";
}

namespace {

/// A callable whose copy throws once a count of copies runs out. Its text is long enough to live
/// on the heap, so that calling a copy that is gone reads freed memory.
struct fragile_suffix {
    // Shared by all copies, so one number controls whichever copy comes next, wherever in the view
    // or iterator it is made.
    static inline int copies_left = -1; // below zero: never throws
    std::string tail = " and a tail too long for the string's own small buffer";

    fragile_suffix() = default;
    // Declaring this constructor leaves the class without an implicit move constructor, so a move
    // of the callable also lands here and is counted.
    fragile_suffix(fragile_suffix const& other) : tail(other.tail) {
        // With the count at 1, the first copy lowers it to 0 and succeeds, and the second throws.
        // Throwing lowers it to -1, which switches further failures off.
        if (copies_left >= 0 && copies_left-- == 0)
            throw std::runtime_error("copy");
    }
    fragile_suffix& operator=(fragile_suffix const&) = default;
    ~fragile_suffix() = default;

    std::string operator()(int n) const { return std::to_string(n) + tail; }
};

} // namespace

TEST(IteratorAssignment, AFailedCopyLeavesTheTargetWhereItWasOrAtTheEnd) {
    // Called directly to work out the expected texts, independent of the copies inside the view.
    fragile_suffix const suffix;
    auto const view = numbers | transform(fragile_suffix{});
    struct {
        char const* what;
        int copies; // before one throws
        bool stays; // where it was; otherwise at the end
    } const cases[] = {
        {"copying the view throws", 0, true},
        {"moving the copy in throws", 1, false},
    };
    for (auto const& c : cases) {
        auto target = view.begin();
        // Puts target on the second element, so that staying there, jumping to the end and taking
        // over the source's position can be told apart.
        ++target;
        auto const source = view.begin();
        // Armed only now, after the iterators exist, because making them copies the callable too.
        fragile_suffix::copies_left = c.copies;
        EXPECT_THROW(target = source, std::runtime_error) << c.what;
        // Disarmed before view.end() is called below, as that makes further copies. It matters if
        // the assignment did not throw and left a count behind.
        fragile_suffix::copies_left = -1;
        if (c.stays) {
            ASSERT_NE(target, view.end()) << c.what;
            EXPECT_EQ(*target, suffix(2)) << c.what;
            // Staying in place is not enough: the iterator must still be able to walk on after the
            // failed assignment.
            EXPECT_EQ(*++target, suffix(3)) << c.what;
        } else {
            EXPECT_EQ(target, view.end()) << c.what;
            EXPECT_EQ(target, decltype(target)()) << c.what;
        }
        // Neither outcome may spoil the target for good: a later assignment that succeeds puts it
        // on the first element, 1.
        target = source;
        EXPECT_EQ(*target, suffix(1)) << c.what << ": assigned again";
    }
}
