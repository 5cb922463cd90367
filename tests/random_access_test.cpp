/*
 * Checks which views can jump, and that their jumps land where single steps do. Compile-time
 * checks come first: they pin the iterator concept, the older iterator category and a set of
 * property bits for adaptors over several kinds of inner view. The run-time tests then compare
 * jumps with steps on small views, and go on to views of up to 2^64 elements, where stepping would
 * not finish and distances may not fit a std::ptrdiff_t. Elements are compared as text made by
 * read(), since some of them are views or pairs. The last tests count how often standard
 * algorithms call a user's function.
 */
#include <rill.hpp>

#include "test_support.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <iterator>
#include <limits>
#include <list>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

// These containers differ in how their iterators move: vector, deque, array and string iterators
// jump, while those of the list step both ways. The expected values below rely on the contents;
// numbers, for example, holds four odd elements.
std::vector<int> const numbers{1, 2, 3, 4, 5, 6, 7};
std::deque<int> const queued{3, 1, 4, 1, 5};
std::list<int> const listed{1, 2, 3};
std::array<int, 4> const fixed{9, 8, 7, 6};
std::string const letters = "jumps";

// Returns by value, so a view transformed with it has no stored element to refer to. It takes an
// int, which matters for the very long ranges below: they are measured but never read through it.
auto const square = [](int n) { return n * n; };
auto const is_odd = [](int n) { return n % 2 != 0; };

// Asks for begin() of a const view, in an unevaluated context, so the checks need no view to be
// built.
template <class View>
using iterator_of = decltype(std::declval<View const&>().begin());
// iterator_concept is the tag that C++20 algorithms look at, and iterator_category the one that
// older algorithms look at. The two can differ for one iterator, so they are read separately.
template <class View>
using concept_of = typename iterator_of<View>::iterator_concept;
template <class View>
using category_of = typename std::iterator_traits<iterator_of<View>>::iterator_category;

// Compares for the exact tag, not for one derived from it, so a view that gains or loses an
// ability fails its check either way.
template <class View>
constexpr bool random_access_v = std::is_same_v<concept_of<View>, std::random_access_iterator_tag>;
template <class View>
constexpr bool bidirectional_v = std::is_same_v<concept_of<View>, std::bidirectional_iterator_tag>;
template <class View>
constexpr bool forward_v = std::is_same_v<concept_of<View>, std::forward_iterator_tag>;

// Views that jump and know their size, whatever they hand out.
static_assert(random_access_v<decltype(container_view(numbers))>);
static_assert(random_access_v<decltype(container_view(queued))>, "jumps without being contiguous");
static_assert(random_access_v<decltype(container_view(fixed))>);
static_assert(random_access_v<decltype(container_view(letters))>);
static_assert(random_access_v<decltype(range(1, 9))>);
static_assert(random_access_v<decltype(range(9, 1, -2))>);
static_assert(random_access_v<decltype(numbers | reverse)>);
static_assert(random_access_v<decltype(range(1, 9) | take(3))>);
static_assert(random_access_v<decltype(numbers | last(3))>);
static_assert(random_access_v<decltype(numbers | skip(2))>);
static_assert(random_access_v<decltype(range(1, 9) | transform(square))>);
static_assert(random_access_v<decltype(numbers | enumerate())>);
static_assert(random_access_v<decltype(zip(numbers, range(1, 3)))>);
static_assert(random_access_v<decltype(numbers | stride(3))>);
static_assert(random_access_v<decltype(numbers | chunk(3))>);
static_assert(random_access_v<decltype(numbers | slide(3))>);
static_assert(random_access_v<decltype(numbers | pairwise())>);
static_assert(random_access_v<decltype(repeat(4, 3))>);
static_assert(random_access_v<decltype(range(1, 9) | transform(square) | skip(1) | stride(2) |
                                       chunk(2) | enumerate())>);
static_assert(random_access_v<decltype(range(1, 9) | chunk(3) | reverse | take(2))>);

// Views that step to find their elements, or do not know how many there are, stay as they were.
static_assert(bidirectional_v<decltype(container_view(listed))>);
// A std::list can be walked from its end but cannot be jumped over, so reversing it gives steps
// again.
static_assert(bidirectional_v<decltype(listed | reverse)>);
static_assert(bidirectional_v<decltype(numbers | match(is_odd))>);
static_assert(bidirectional_v<decltype(numbers | filter(is_odd))>);
static_assert(bidirectional_v<decltype(numbers | match(is_odd) | take(2))>);
static_assert(bidirectional_v<decltype(numbers | skip_while(is_odd))>);
// Both parts jump here, yet the joined view offers steps in both directions and no jumps.
static_assert(bidirectional_v<decltype(numbers | concat(numbers))>);
static_assert(bidirectional_v<decltype(zip(numbers, listed))>);
static_assert(bidirectional_v<decltype(listed | stride(2))>);
static_assert(forward_v<decltype(numbers | take_while(is_odd))>);
// transform has no backward walk of its own; over numbers its jumps make up for that, but match
// takes the jumps away, and forward steps are what is left.
static_assert(forward_v<decltype(numbers | match(is_odd) | transform(square))>);
static_assert(forward_v<decltype(range(1) | match(is_odd) | enumerate())>);
static_assert(forward_v<decltype(repeat(4))>, "jumps, but has no end to reach");
static_assert(!random_access_v<decltype(numbers | skip(1) | reverse)>,
              "walks only backwards, so no jump reaches an element from its front");

// Under the older rules, random access only where *it is a reference.
static_assert(std::is_same_v<category_of<decltype(numbers | reverse | take(5) | stride(2))>,
                             std::random_access_iterator_tag>);
// Before C++20 a forward iterator had to give a real reference from *it. A range computes its
// elements and returns them by value, so it counts as an input iterator there, although it jumps.
static_assert(std::is_same_v<category_of<decltype(range(1, 9))>, std::input_iterator_tag>);
static_assert(std::is_same_v<category_of<decltype(range(1, 9) | transform(square))>,
                             std::input_iterator_tag>);
static_assert(std::is_same_v<category_of<decltype(numbers | chunk(2))>, std::input_iterator_tag>);

// What each adaptor offers over inner views of each kind, as its walker says: bits for the same
// position, a known size, jumps, stable elements, borrowed elements and a backward walk, then the
// iterator concept and category. A forwarder lost from a walker shows here as a changed bit.
template <class V>
constexpr unsigned offers() {
    // Packs six yes-or-no answers into one number, the first in the highest bit, so a binary
    // literal reads from left to right in the order given above. For example, 111110 means
    // everything except a backward walk.
    return unsigned(detail::has_same_position_v<V>) << 5 |
           unsigned(detail::has_known_size_v<V>) << 4 | unsigned(detail::jumps_v<V>) << 3 |
           unsigned(detail::stable_elements_v<V>) << 2 |
           unsigned(detail::borrowed_elements_v<V>) << 1 | unsigned(walks_backward_v<V>);
}
// The elements of a chunk view are views themselves; this names their type so that the table can
// check them as well.
template <class V>
using group_of = detail::element_t<V>;
// These three functions appear only inside decltype, so they are never called; the attribute keeps
// compilers from warning about that.
[[maybe_unused]] auto const same = [](int a, int b) { return a == b; };
[[maybe_unused]] auto const plus = [](int a, int b) { return a + b; };
// Gives a value for odd numbers and nothing for even ones: 5 gives 2, and 4 gives an empty
// optional.
[[maybe_unused]] auto const half = [](int n) {
    return n % 2 != 0 ? std::optional<int>(n / 2) : std::nullopt;
};
std::vector<std::vector<int>> const nested{{1}, {2, 3}};
// Pastes the bits behind 0b and the two names before _iterator_tag, and uses the text of the type
// as the message, so a failing row names its pipeline. Commas in an argument must stand inside
// parentheses, or the preprocessor would split it.
#define OFFERS_TYPE(V, bits, walk, category)                                                       \
    static_assert(offers<V>() == 0b##bits &&                                                       \
                      std::is_same_v<concept_of<V>, std::walk##_iterator_tag> &&                   \
                      std::is_same_v<category_of<V>, std::category##_iterator_tag>,                \
                  #V)
#define OFFERS(view, bits, walk, category) OFFERS_TYPE(decltype(view), bits, walk, category)
// Two patterns help when reading or adding rows. The concept is random_access where the jumps bit
// is set, otherwise bidirectional where the last bit is set, otherwise forward. The category
// equals the concept where the stable elements bit is set, and is input where it is not. So
// skip(2) is random access without a backward walk, because its iterator can go back by a jump.
OFFERS(numbers | skip(2), 111110, random_access, random_access);
OFFERS(numbers | take(3), 111111, random_access, random_access);
OFFERS(numbers | last(2), 111111, random_access, random_access);
OFFERS(numbers | take_while(is_odd), 100110, forward, forward);
OFFERS(numbers | skip_while(is_odd), 100111, bidirectional, bidirectional);
OFFERS(numbers | filter(is_odd), 100111, bidirectional, bidirectional);
OFFERS(numbers | match(is_odd), 100111, bidirectional, bidirectional);
OFFERS(numbers | filter_map(half), 100001, bidirectional, input);
OFFERS(numbers | transform(square), 111000, random_access, input);
OFFERS(numbers | scan(0, plus), 110010, forward, input);
OFFERS(numbers | enumerate(), 111011, random_access, input);
OFFERS(numbers | dedup(), 100111, bidirectional, bidirectional);
OFFERS(numbers | chunk(2), 111001, random_access, input);
// Where a group ends depends on the elements, so neither the number of groups nor the place of the
// nth one is known without walking: chunk_by loses the size and the jumps that chunk keeps.
OFFERS(numbers | chunk_by(same), 100001, bidirectional, input);
OFFERS(numbers | slide(2), 111001, random_access, input);
OFFERS(numbers | pairwise(), 111011, random_access, input);
OFFERS(numbers | stride(2), 111111, random_access, random_access);
OFFERS(numbers | cycle(), 100110, forward, forward);
OFFERS(numbers | reverse, 111111, random_access, random_access);
OFFERS(zip(numbers, numbers), 111011, random_access, input);
OFFERS(numbers | concat(numbers), 110111, bidirectional, bidirectional);
// zip over the same two containers jumps, but zip_with does not, although it still knows its size.
OFFERS(zip_with(plus, numbers, numbers), 110001, bidirectional, input);
// The same adaptors over a list, which knows its size but cannot jump. Each row differs from its
// counterpart over numbers in the jumps bit at most.
OFFERS(listed | skip(2), 110110, forward, forward);
OFFERS(listed | take(3), 110111, bidirectional, bidirectional);
OFFERS(listed | last(2), 110111, bidirectional, bidirectional);
OFFERS(listed | take_while(is_odd), 100110, forward, forward);
OFFERS(listed | skip_while(is_odd), 100111, bidirectional, bidirectional);
OFFERS(listed | filter(is_odd), 100111, bidirectional, bidirectional);
OFFERS(listed | match(is_odd), 100111, bidirectional, bidirectional);
OFFERS(listed | filter_map(half), 100001, bidirectional, input);
OFFERS(listed | transform(square), 110000, forward, input);
OFFERS(listed | scan(0, plus), 110010, forward, input);
OFFERS(listed | enumerate(), 110011, bidirectional, input);
OFFERS(listed | dedup(), 100111, bidirectional, bidirectional);
OFFERS(listed | chunk(2), 110001, bidirectional, input);
OFFERS(listed | chunk_by(same), 100001, bidirectional, input);
OFFERS(listed | slide(2), 110001, bidirectional, input);
OFFERS(listed | pairwise(), 110011, bidirectional, input);
OFFERS(listed | stride(2), 110111, bidirectional, bidirectional);
OFFERS(listed | cycle(), 100110, forward, forward);
OFFERS(listed | reverse, 110111, bidirectional, bidirectional);
OFFERS(zip(listed, numbers), 110011, bidirectional, input);
OFFERS(listed | concat(numbers), 110111, bidirectional, bidirectional);
OFFERS(zip_with(plus, listed, numbers), 110001, bidirectional, input);
// A filtered inner view knows neither its size nor how to jump, so both bits are zero in all of
// these rows.
OFFERS(numbers | filter(is_odd) | skip(2), 100110, forward, forward);
OFFERS(numbers | filter(is_odd) | take(3), 100111, bidirectional, bidirectional);
OFFERS(numbers | filter(is_odd) | last(2), 100111, bidirectional, bidirectional);
OFFERS(numbers | filter(is_odd) | take_while(is_odd), 100110, forward, forward);
OFFERS(numbers | filter(is_odd) | skip_while(is_odd), 100110, forward, forward);
OFFERS(numbers | filter(is_odd) | filter(is_odd), 100111, bidirectional, bidirectional);
OFFERS(numbers | filter(is_odd) | match(is_odd), 100111, bidirectional, bidirectional);
OFFERS(numbers | filter(is_odd) | filter_map(half), 100001, bidirectional, input);
OFFERS(numbers | filter(is_odd) | transform(square), 100000, forward, input);
OFFERS(numbers | filter(is_odd) | scan(0, plus), 100010, forward, input);
// Walking back from the end would need the index of the last element, which depends on a size that
// a filtered view does not know. Over the list, whose size is known, enumerate keeps its backward
// walk.
OFFERS(numbers | filter(is_odd) | enumerate(), 100010, forward, input);
OFFERS(numbers | filter(is_odd) | dedup(), 100111, bidirectional, bidirectional);
OFFERS(numbers | filter(is_odd) | chunk(2), 100000, forward, input);
OFFERS(numbers | filter(is_odd) | chunk_by(same), 100001, bidirectional, input);
OFFERS(numbers | filter(is_odd) | slide(2), 100000, forward, input);
OFFERS(numbers | filter(is_odd) | pairwise(), 100010, forward, input);
OFFERS(numbers | filter(is_odd) | stride(2), 100110, forward, forward);
OFFERS(numbers | filter(is_odd) | cycle(), 100110, forward, forward);
OFFERS(numbers | filter(is_odd) | reverse, 100111, bidirectional, bidirectional);
OFFERS(zip(numbers | filter(is_odd), numbers), 100010, forward, input);
OFFERS(numbers | filter(is_odd) | concat(numbers), 100111, bidirectional, bidirectional);
OFFERS(zip_with(plus, numbers | filter(is_odd), numbers), 100000, forward, input);
// A range makes its elements on the fly, so the stable and borrowed bits are zero in all of these
// rows, and the older category is input throughout.
OFFERS(range(1, 9) | skip(2), 111000, random_access, input);
OFFERS(range(1, 9) | take(3), 111001, random_access, input);
OFFERS(range(1, 9) | last(2), 111001, random_access, input);
OFFERS(range(1, 9) | take_while(is_odd), 100000, forward, input);
OFFERS(range(1, 9) | skip_while(is_odd), 100001, bidirectional, input);
OFFERS(range(1, 9) | filter(is_odd), 100001, bidirectional, input);
OFFERS(range(1, 9) | match(is_odd), 100001, bidirectional, input);
OFFERS(range(1, 9) | filter_map(half), 100001, bidirectional, input);
OFFERS(range(1, 9) | transform(square), 111000, random_access, input);
OFFERS(range(1, 9) | scan(0, plus), 110000, forward, input);
OFFERS(range(1, 9) | enumerate(), 111001, random_access, input);
OFFERS(range(1, 9) | dedup(), 100001, bidirectional, input);
OFFERS(range(1, 9) | chunk(2), 111001, random_access, input);
OFFERS(range(1, 9) | chunk_by(same), 100001, bidirectional, input);
OFFERS(range(1, 9) | slide(2), 111001, random_access, input);
OFFERS(range(1, 9) | pairwise(), 111001, random_access, input);
OFFERS(range(1, 9) | stride(2), 111001, random_access, input);
OFFERS(range(1, 9) | cycle(), 100000, forward, input);
OFFERS(range(1, 9) | reverse, 111001, random_access, input);
OFFERS(zip(range(1, 9), numbers), 111001, random_access, input);
OFFERS(range(1, 9) | concat(numbers), 110001, bidirectional, input);
OFFERS(zip_with(plus, range(1, 9), numbers), 110001, bidirectional, input);
// An inner view that jumps and knows its size but has no backward walk. Among the adaptors over
// it, last and reverse are the ones that set the backward bit, and both give up the jumps for it.
OFFERS(numbers | skip(1) | skip(2), 111110, random_access, random_access);
OFFERS(numbers | skip(1) | take(3), 111110, random_access, random_access);
OFFERS(numbers | skip(1) | last(2), 110111, bidirectional, bidirectional);
OFFERS(numbers | skip(1) | take_while(is_odd), 100110, forward, forward);
OFFERS(numbers | skip(1) | skip_while(is_odd), 100110, forward, forward);
OFFERS(numbers | skip(1) | filter(is_odd), 100110, forward, forward);
OFFERS(numbers | skip(1) | match(is_odd), 100110, forward, forward);
OFFERS(numbers | skip(1) | filter_map(half), 100000, forward, input);
OFFERS(numbers | skip(1) | transform(square), 111000, random_access, input);
OFFERS(numbers | skip(1) | scan(0, plus), 110010, forward, input);
OFFERS(numbers | skip(1) | enumerate(), 111010, random_access, input);
OFFERS(numbers | skip(1) | dedup(), 100110, forward, forward);
OFFERS(numbers | skip(1) | chunk(2), 111000, random_access, input);
OFFERS(numbers | skip(1) | chunk_by(same), 100000, forward, input);
OFFERS(numbers | skip(1) | slide(2), 111000, random_access, input);
OFFERS(numbers | skip(1) | pairwise(), 111010, random_access, input);
OFFERS(numbers | skip(1) | stride(2), 111110, random_access, random_access);
OFFERS(numbers | skip(1) | cycle(), 100110, forward, forward);
OFFERS(numbers | skip(1) | reverse, 110111, bidirectional, bidirectional);
OFFERS(zip(numbers | skip(1), numbers), 111010, random_access, input);
OFFERS(numbers | skip(1) | concat(numbers), 110110, forward, forward);
OFFERS(zip_with(plus, numbers | skip(1), numbers), 110000, forward, input);
OFFERS(nested | flatten(), 100111, bidirectional, bidirectional);
OFFERS(repeat(4, 3), 111001, random_access, input);
// Taking three elements of an endless repeat gives neither a known size nor jumps, unlike
// repeat(4, 3) in the row above.
OFFERS(repeat(4) | take(3), 100000, forward, input);
OFFERS(numbers | skip(1) | reverse, 110111, bidirectional, bidirectional);
OFFERS(numbers | transform(square) | reverse, 110001, bidirectional, input);
OFFERS(numbers | chunk(3) | reverse | take(2), 111001, random_access, input);
// The groups themselves: each knows its size when the inner view does, but none of them jumps,
// even over a vector. A group over a filtered view does not know its size, and a group over a
// range hands out values.
OFFERS_TYPE(group_of<decltype(numbers | chunk(2))>, 110111, bidirectional, bidirectional);
OFFERS_TYPE(group_of<decltype(listed | chunk(2))>, 110111, bidirectional, bidirectional);
OFFERS_TYPE(group_of<decltype(numbers | filter(is_odd) | chunk(2))>, 100111, bidirectional,
            bidirectional);
OFFERS_TYPE(group_of<decltype(range(1, 9) | chunk(2))>, 110001, bidirectional, input);
#undef OFFERS
#undef OFFERS_TYPE

#if __cplusplus >= 202002L
// Here the standard library's own concepts judge the iterators, which tests the operators and
// their types as well as the tags.
static_assert(std::random_access_iterator<iterator_of<decltype(range(1, 9) | transform(square))>>);
static_assert(std::ranges::random_access_range<decltype(numbers | enumerate() | reverse)>);
static_assert(std::ranges::sized_range<decltype(zip(numbers, range(1, 3)) | slide(2))>);
static_assert(!std::ranges::sized_range<decltype(numbers | match(is_odd))>);
#endif

/// Something comparable for every element kind: numbers, pairs, indexed values and views.
template <class E>
std::string read(E const& e) {
    // The order of the branches matters, since the last one accepts whatever is left and needs
    // first and second to compile. Nested kinds recurse: a group of 1 and 2 reads as "[1 2 ]", an
    // indexed 5 at position 0 as "0:5", and a pair as "1/2".
    if constexpr (is_view_v<E>) {
        std::string out = "[";
        for (auto const& x : e)
            out += read(x) + " ";
        return out + "]";
    } else if constexpr (detail::is_rill_element_v<E>) {
        return std::to_string(e.index) + ":" + read(e.value);
    } else if constexpr (std::is_arithmetic_v<E>) {
        return std::to_string(e);
    } else {
        return read(e.first) + "/" + read(e.second);
    }
}

/// Compares every random-access operation with as many single steps: the positions 0 to n (n is
/// the end) reached by ++ from begin() and by -- from end(); from each of them, a jump to each
/// other by +, -, += and -= must land there (and step on and back from there alike), it - it must
/// give the number of steps, [] the element and the comparisons the order of the positions.
/// Answers a description of the first difference, or an empty string.
template <class View>
std::string jumps_against_steps(View const& view) {
    using iterator = iterator_of<View>;
    using difference = std::ptrdiff_t;
    // Entry i is the iterator reached after i single steps. It is the reference that the jumps
    // below are measured against.
    std::vector<iterator> at;
    for (iterator it = view.begin(); it != view.end(); ++it)
        at.push_back(it);
    // The end is stored as well, so jumps to it and from it are tested like the others; n is
    // therefore one less than the number of entries. For an empty view n is 0 and the end is the
    // single entry.
    at.push_back(view.end());
    auto const n = difference(at.size()) - 1;
    std::ostringstream out;
    // Equal positions are not enough: the elements must match too, in case a jump moved the
    // position but left other state behind. At n there is no element, so the test for j == n has
    // to come before the dereference.
    auto const same = [&](iterator const& a, difference j) {
        return a == at[std::size_t(j)] && (j == n || read(*a) == read(*at[std::size_t(j)]));
    };
    iterator back = view.end();
    // The decrement inside the condition makes j run from n - 1 down to 0, and skips the loop when
    // the view is empty.
    for (difference j = n; j-- > 0;) {
        --back;
        if (!same(back, j)) {
            out << "-- from the end to " << j;
            return out.str();
        }
    }
    // Covers all pairs of positions, including jumps of zero and backward ones: 7 elements have 8
    // positions and so give 64 pairs.
    for (difference i = 0; i <= n; ++i) {
        for (difference j = 0; j <= n; ++j) {
            difference const d = j - i;
            iterator const from = at[std::size_t(i)];
            iterator const to = at[std::size_t(j)];
            iterator plus_assigned = from;
            plus_assigned += d;
            iterator minus_assigned = to;
            minus_assigned -= d;
            // Subtracting -d must move just as adding d does; this reaches -= with the opposite
            // sign from the line above.
            iterator negated = from;
            negated -= -d;
            if (!same(from + d, j) || !same(d + from, j) || !same(plus_assigned, j) ||
                !same(negated, j) || !same(to - d, i) || !same(minus_assigned, i)) {
                out << "a jump of " << d << " from " << i;
                return out.str();
            }
            if (to - from != d) {
                out << "it - it from " << i << " to " << j << ": " << (to - from);
                return out.str();
            }
            if ((from < to) != (i < j) || (from <= to) != (i <= j) || (from > to) != (i > j) ||
                (from >= to) != (i >= j)) {
                out << "the order of " << i << " and " << j;
                return out.str();
            }
            // Skipped when the target is the end, since there is no element there to read.
            if (j < n && read(from[d]) != read(*to)) {
                out << "[" << d << "] from " << i;
                return out.str();
            }
            // A step right after a jump shows that the jump left the iterator ready to go on, not
            // merely equal to the right position.
            iterator jumped = from + d;
            if (j < n && !same(++jumped, j + 1)) {
                out << "++ after a jump from " << i << " to " << j;
                return out.str();
            }
            // The check above may have moved this iterator, so it is set again before stepping
            // back.
            jumped = from + d;
            if (j > 0 && !same(--jumped, j - 1)) {
                out << "-- after a jump from " << i << " to " << j;
                return out.str();
            }
        }
    }
    return out.str();
}

TEST(RandomAccess, JumpsAsFarAsSteps) {
    // The sizes include the empty view, views shorter than the window of slide(3) or the distance
    // of skip(2), and 5 and 7, which are multiples of neither 2 nor 3, so chunks and strides do
    // not come out even.
    for (std::size_t size : {0u, 1u, 2u, 5u, 7u}) {
        std::vector<int> const v(numbers.begin(), numbers.begin() + std::ptrdiff_t(size));
        int const top = int(size);
        SCOPED_TRACE(size);
        EXPECT_EQ(jumps_against_steps(container_view(v)), "");
        EXPECT_EQ(jumps_against_steps(range(1, top)), "");
        // Counts down by threes and has as many elements as the size asks for: with size 5 it
        // gives 15, 12, 9, 6, 3.
        EXPECT_EQ(jumps_against_steps(range(top * 3, 1, -3)), "");
        EXPECT_EQ(jumps_against_steps(repeat(5, size)), "");
        EXPECT_EQ(jumps_against_steps(v | reverse), "");
        EXPECT_EQ(jumps_against_steps(range(1, top) | take(3)), "");
        EXPECT_EQ(jumps_against_steps(v | last(3)), "");
        EXPECT_EQ(jumps_against_steps(v | skip(2)), "");
        EXPECT_EQ(jumps_against_steps(v | reverse | skip(1)), "");
        EXPECT_EQ(jumps_against_steps(range(1, top) | transform(square)), "");
        EXPECT_EQ(jumps_against_steps(v | enumerate()), "");
        EXPECT_EQ(jumps_against_steps(zip(v, range(1, 4))), "");
        EXPECT_EQ(jumps_against_steps(v | stride(3)), "");
        EXPECT_EQ(jumps_against_steps(v | chunk(2)), "");
        EXPECT_EQ(jumps_against_steps(v | slide(3)), "");
        EXPECT_EQ(jumps_against_steps(v | pairwise()), "");
        // Forward-only views that jump step back by their jumps.
        EXPECT_EQ(jumps_against_steps(range(1, top) | transform(square) | skip(1) | stride(2)), "");
        EXPECT_EQ(jumps_against_steps(range(1, top) | transform(square) | slide(2) | take(4)), "");
        EXPECT_EQ(jumps_against_steps(zip(v | skip(1), range(1, top) | transform(square)) |
                                      chunk(2) | enumerate()),
                  "");
        EXPECT_EQ(jumps_against_steps(range(1, top) | chunk(3) | reverse), "");
    }
    EXPECT_EQ(jumps_against_steps(container_view(queued)), "");
    EXPECT_EQ(jumps_against_steps(container_view(fixed)), "");
    EXPECT_EQ(jumps_against_steps(queued | reverse | stride(2)), "");
}

TEST(RandomAccess, EndIsReachedByArithmetic) {
    // The squares are 1 to 100, and positions 0, 3, 6 and 9 are kept: 1, 16, 49, 100. So the size
    // is 4, the last element is 100, and the one before it is 49.
    auto const view = range(1, 10) | transform(square) | stride(3);
    EXPECT_EQ(view.begin() + 4, view.end());
    EXPECT_EQ(view.end() - view.begin(), 4);
    EXPECT_EQ(*(view.end() - 1), 100);
    EXPECT_EQ(view.end()[-2], 49);
    // Skipping more elements than there are must stop at the end, so begin() and end() meet and
    // their distance is 0.
    auto const empty = numbers | skip(10);
    EXPECT_EQ(empty.begin(), empty.end());
    EXPECT_EQ(empty.end() - empty.begin(), 0);
    auto const odd = numbers | match(is_odd) | reverse;
    EXPECT_EQ(std::distance(odd.begin(), odd.end()), 4) << "a view that steps is walked";
}

// Positions and sizes at the limits of std::uint64_t: 2^64 elements, whose end lies one past
// what a std::uint64_t index holds.
TEST(RandomAccess, PositionsAtTheLimitsAreExact) {
    std::uint64_t const top = std::numeric_limits<std::uint64_t>::max();
    // The end of a range is included, so this one holds top + 1 = 2^64 elements. A position kept
    // in a std::uint64_t alone would wrap, and the end would look like the beginning.
    auto const all = range(std::uint64_t(0), top);
    EXPECT_EQ(*(all.end() - 1), top);
    EXPECT_EQ(all.end() - (all.end() - 1), 1);
    EXPECT_EQ((all.begin() + 5) - all.begin(), 5);
    EXPECT_LT(all.end() - 1, all.end());
    EXPECT_LT(all.begin(), all.end());
    // The distance does not fit the result type, so the subtraction must throw rather than return
    // a wrapped number. The short distances above still work, even next to the end.
    EXPECT_THROW(static_cast<void>(all.end() - all.begin()), std::overflow_error);
    EXPECT_THROW(static_cast<void>(all.end() - 1 - all.begin()), std::overflow_error)
        << "2^64 - 1 steps: beyond a std::ptrdiff_t";

    // Position 0 of the reversed view is top, so position 3 is top - 3. The last position holds
    // the value 0 and the index 2^64 - 1, the largest index there is.
    auto const backwards = all | reverse | enumerate();
    EXPECT_EQ((*(backwards.begin() + 3)).value, top - 3);
    auto const at_front = backwards.end() - 1;
    EXPECT_EQ((*at_front).value, 0u);
    EXPECT_EQ((*at_front).index, std::size_t(top));

    // Without a second argument the range runs to the largest value of its type. It covers all
    // long long values, again 2^64 of them, so signed arithmetic between its two ends would
    // overflow.
    auto const signed_all = range(std::numeric_limits<long long>::min()) | reverse;
    EXPECT_EQ(*(signed_all.end() - 1), std::numeric_limits<long long>::min());
    EXPECT_EQ(*(signed_all.begin() + 1), std::numeric_limits<long long>::max() - 1);

    // 2^63 - 1 elements: the largest distance a std::ptrdiff_t holds.
    auto const widest = range(1LL) | transform(square);
    EXPECT_EQ(widest.end() - widest.begin(), std::numeric_limits<std::ptrdiff_t>::max());
    // Starting at 0 instead of 1 adds a single element, giving 2^63, which is just too many for
    // the distance.
    auto const wider = range(0LL) | transform(square);
    EXPECT_THROW(static_cast<void>(wider.end() - wider.begin()), std::overflow_error);
}

} // namespace

namespace random_access_fixture {

// Views of 2^62 elements: a jump to the end and back, and a distance, that stepped would not end
// within the test's run.
TEST(RandomAccess, EveryKindJumpsOverAnyDistance) {
    long long const big = 1LL << 62;
    auto const all = range(1LL, big);
    // Halving keeps the results within long long; squaring values near 2^62 would overflow.
    auto const halved = [](long long n) { return n / 2; };
    // Checks the distance, a jump to the end, the last element and a jump back of two. An empty
    // text for last means that the element is not read.
    auto const check = [](auto const& view, long long size, std::string const& last) {
        EXPECT_EQ(view.end() - view.begin(), size);
        EXPECT_EQ(view.begin() + size, view.end());
        if (!last.empty()) {
            EXPECT_EQ(read(*(view.end() - 1)), last);
        }
        EXPECT_EQ((view.end() - 2) - view.begin(), size - 2);
    };
    std::string const top = std::to_string(big);
    check(all | reverse, big, "1");
    check(all | take(std::uint64_t(big) - 1), big - 1, std::to_string(big - 1));
    check(all | skip(1), big - 1, top);
    check(all | transform(halved), big, std::to_string(big / 2));
    check(all | enumerate(), big, std::to_string(big - 1) + ":" + top);
    check(zip(all, all | reverse), big, top + "/1");
    // The kept values are 1, 4, 7 and so on. 2^62 leaves a remainder of 1 when divided by 3, so
    // the count is the quotient plus 1 and the last value is 2^62 itself. In the small, 16
    // elements give 16 / 3 + 1 = 6 of them, ending at 16.
    check(all | stride(3), big / 3 + 1, std::to_string(big / 3 * 3 + 1));
    // 2^62 elements in chunks of 2^40 make 2^22 chunks. The last one is not read, because read()
    // would step through all its 2^40 elements.
    check(all | chunk(std::uint64_t(1) << 40), 1LL << 22, "");
    // A window of k elements fits n - k + 1 times: 7 elements and windows of 3 would give 5.
    check(all | slide(std::uint64_t(1) << 40), big - (1LL << 40) + 1, "");
    check(all | pairwise(), big - 1, std::to_string(big - 1) + "/" + top);
    check(repeat(7, std::uint64_t(big)), big, "7");
    check(range(big, 1LL, -1), big, "1");
}

/// A sequence of 2^62 zeros that takes no memory: a container whose iterators jump.
struct zeros {
    struct iterator {
        using iterator_category = std::random_access_iterator_tag;
        using value_type = int;
        using difference_type = std::ptrdiff_t;
        using pointer = int const*;
        using reference = int const&;

        // The position is the whole state, so each operator is plain arithmetic on it and takes
        // the same time for any distance.
        difference_type at = 0;

        // Refers to a static object, so the reference outlives the iterator, and *it is a real
        // reference, as the older random access category demands.
        reference operator*() const {
            static int const zero = 0;
            return zero;
        }
        // The offset can be ignored because all elements are the same zero.
        reference operator[](difference_type) const { return **this; }
        iterator& operator++() { return ++at, *this; }
        iterator& operator--() { return --at, *this; }
        iterator operator++(int) { return {at++}; }
        iterator operator--(int) { return {at--}; }
        iterator& operator+=(difference_type n) { return at += n, *this; }
        iterator& operator-=(difference_type n) { return at -= n, *this; }
        friend iterator operator+(iterator i, difference_type n) { return {i.at + n}; }
        friend iterator operator+(difference_type n, iterator i) { return {i.at + n}; }
        friend iterator operator-(iterator i, difference_type n) { return {i.at - n}; }
        friend difference_type operator-(iterator a, iterator b) { return a.at - b.at; }
        friend bool operator==(iterator a, iterator b) { return a.at == b.at; }
        friend bool operator!=(iterator a, iterator b) { return a.at != b.at; }
        friend bool operator<(iterator a, iterator b) { return a.at < b.at; }
        friend bool operator>(iterator a, iterator b) { return a.at > b.at; }
        friend bool operator<=(iterator a, iterator b) { return a.at <= b.at; }
        friend bool operator>=(iterator a, iterator b) { return a.at >= b.at; }
    };
    using value_type = int;
    iterator begin() const { return {0}; }
    // 2^62 still fits a std::ptrdiff_t, so the distance from begin() to end() does not overflow.
    iterator end() const { return {std::ptrdiff_t(1) << 62}; }
};

} // namespace random_access_fixture

namespace {

// A walk of 2^61 elements would not end within the test's run.
TEST(RandomAccess, DistanceAndSizeTakeNoWalk) {
    random_access_fixture::zeros const many;
    auto const view = many | take(std::uint64_t(1) << 61) | reverse | stride(3);
    // Adding 2 before dividing by 3 rounds up, since a last, incomplete stride still gives an
    // element: 7 elements would give 3. std::distance subtracts rather than walks here because
    // these elements are references, which lets the older category be random access too.
    EXPECT_EQ(std::distance(view.begin(), view.end()), ((std::ptrdiff_t(1) << 61) + 2) / 3);
    // The view has about 2^61 / 3 elements, which is more than 2^59, so this position lies before
    // the end.
    EXPECT_EQ(*std::next(view.begin(), std::ptrdiff_t(1) << 59), 0) << "one of its elements";
#if __cplusplus >= 202002L && defined(__cpp_lib_ranges)
    // These elements are made by value, so the older category is input and std::distance might
    // walk. The ranges functions go by the size and the concept instead, and square is not called.
    auto const squares = range(1LL, 1LL << 62) | transform(square) | enumerate();
    EXPECT_EQ(std::ranges::size(squares), std::size_t(1) << 62);
    EXPECT_EQ(std::ranges::distance(squares), std::ptrdiff_t(1) << 62);
#endif
}

// With an increasing f, a binary search reads f at O(log n) positions: it jumps to them, and
// jumping over elements calls no f.
TEST(RandomAccess, BinarySearchCallsTheFunctionLogarithmicallyOften) {
    int calls = 0;
    // Captures the counter by reference, so calls made through any copy of the function are
    // counted in the same place.
    auto const doubled = [&calls](long long n) {
        ++calls;
        return 2 * n;
    };
    long long const n = 1'000'000;
    auto const view = range(0LL, n - 1) | transform(doubled);
    // The wanted values are the first element, an odd number that falls between the first two, an
    // odd one further in, the last element, and one beyond all of them, for which the search must
    // answer the end.
    for (long long wanted : {0LL, 1LL, 777'777LL, 2 * n - 2, 2 * n}) {
        calls = 0;
        auto const found = std::lower_bound(view.begin(), view.end(), wanted);
        // The element at index i is 2 * i, so the first one not below wanted is at wanted / 2
        // rounded up: 777777 gives 388889, and 2 * n gives n, which is the end.
        EXPECT_EQ(found - view.begin(), (wanted + 1) / 2) << wanted;
#if !defined(_GLIBCXX_DEBUG) // whose std::lower_bound first reads every element, to check the order
        // The search halves a million candidates, fewer than 2^20, so 20 calls are enough and 21
        // leaves one to spare. The limit is on calls, not steps: the view returns values, so an
        // algorithm that goes by the older category may step, and steps call no function.
        EXPECT_LE(calls, 21) << "about log2(10^6) = 20 calls for " << wanted;
#endif
    }
#if __cplusplus >= 202002L && defined(__cpp_lib_ranges)
    // The ranges algorithm jumps by the iterator's concept: 2^62 elements take no longer.
    auto const huge = range(0LL, (1LL << 62) - 1) | transform(doubled);
    // This view uses the same function and counter as the searches above, so the count has to
    // start again from zero.
    calls = 0;
    auto const found = std::ranges::lower_bound(huge, (1LL << 60) + 1);
    // Half of 2^60 + 1, rounded up, is 2^59 + 1. The largest element, 2^63 - 2, still fits a long
    // long.
    EXPECT_EQ(found - huge.begin(), (1LL << 59) + 1);
    EXPECT_LE(calls, 63);
#endif
}

} // namespace
