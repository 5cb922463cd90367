/*
 * Checks that zip walks several sequences in step, yielding pairs for two and tuples for more, and
 * ends with the shortest. Expected results mostly come from an indexed loop over plain vectors,
 * and views are compared with them walked forwards, backwards and through reverse. Static
 * assertions pin down the element types and which combinations can be walked from the back.
 * Further tests move a view by hand, compare jumps and whole walks with single steps, and go to
 * the limits of 64-bit counting.
 */
#include <rill/concat.hpp>
#include <rill/container.hpp>
#include <rill/count.hpp>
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
#include <rill/zip.hpp>

#include "test_support.hpp"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

using int_vector = std::vector<int>;
using int_vector_view = container_wrapper_view<int_vector const&, int_vector, true>;
using int_pairs = std::vector<std::pair<int, int>>;

/// The pairs of a zip view as values, walked forwards or backwards.
template <class V>
int_pairs forward_pairs(V const& view) {
    int_pairs out;
    // Building each pair from its two members turns references and characters into plain ints, so
    // one expected type serves every two-part view.
    for (auto const& e : test::forward(view))
        out.emplace_back(e.first, e.second);
    return out;
}
template <class V>
int_pairs backward_pairs(V const& view) {
    int_pairs out;
    for (auto const& e : test::backward(view))
        out.emplace_back(e.first, e.second);
    return out;
}

// The reference result, made without any view: the loop stops at the shorter size, so {7} beside
// {1, 2, 3, 4} gives just (7, 1), and an empty side gives nothing.
int_pairs side_by_side(int_vector const& a, int_vector const& b) {
    int_pairs out;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        out.emplace_back(a[i], b[i]);
    return out;
}
// Turns the order of the pairs around, not the two members inside a pair.
int_pairs reversed(int_pairs p) {
    return int_pairs(p.rbegin(), p.rend());
}

auto const odd = [](int x) { return x % 2 != 0; };

} // namespace

TEST(Zip, PairsElementsAsLongAsTheShortest) {
    using view_type = zip_view<int_vector_view, range_view<int>>;
    // The piped form and the call must give the very same type, with the piped source as the first
    // part.
    static_assert(
        std::is_same_v<decltype(std::declval<int_vector const&>() | zip(range(1, 2))), view_type>);
    static_assert(
        std::is_same_v<decltype(zip(std::declval<int_vector const&>(), range(1, 2))), view_type>);
    static_assert(std::is_same_v<detail::element_t<view_type>, std::pair<int const&, int>>,
                  "a container's elements are referred to, a range's values copied");
    static_assert(
        std::is_same_v<detail::element_t<decltype(zip(range(1, 2), range(1, 2), range(1, 2)))>,
                       std::tuple<int, int, int>>);
    // Walking backwards has to start at the last pair, whose place follows from the sizes of the
    // parts; a list qualifies because it knows its size.
    static_assert(walks_backward_v<view_type>);
    static_assert(walks_backward_v<decltype(zip(std::list<int>(), int_vector()))>);
    static_assert(
        !walks_backward_v<decltype(zip(int_vector() | match(odd), int_vector()))>,
        "the shortest length is not known without walking");
    // A part behind skip(1) rules out the backward walk just as a filter does.
    static_assert(
        !walks_backward_v<decltype(zip(int_vector(), int_vector() | skip(1)))>);

    int_vector const empty;
    int_vector const one{7};
    int_vector const four{1, 2, 3, 4};
    int_vector const six{10, 20, 30, 40, 50, 60};
    // The members are references, so the vectors they name must outlive the table. Unequal lengths
    // appear in both orders, so that either side gets to be the one that ends first.
    struct {
        int_vector const& a;
        int_vector const& b;
    } const cases[] = {{empty, empty}, {empty, four}, {four, empty}, {one, four},
                       {four, one},    {four, four},  {four, six},   {six, four}};
    for (auto const& c : cases) {
        // Lists know their size but have no random access, so the same cases also run over parts
        // that can only be stepped through.
        std::list<int> const a(c.a.begin(), c.a.end());
        std::list<int> const b(c.b.begin(), c.b.end());
        auto const expected = side_by_side(c.a, c.b);
        auto const what =
            "lengths " + std::to_string(c.a.size()) + ", " + std::to_string(c.b.size());
        EXPECT_EQ(forward_pairs(c.a | zip(c.b)), expected) << what;
        EXPECT_EQ(backward_pairs(c.a | zip(c.b)), reversed(expected)) << what;
        EXPECT_EQ(forward_pairs(zip(c.a, c.b) | reverse), reversed(expected)) << what;
        EXPECT_EQ(forward_pairs(zip(a, b)), expected) << what << ", lists";
        EXPECT_EQ(backward_pairs(zip(a, b)), reversed(expected)) << what << ", lists";
        EXPECT_EQ(backward_pairs(zip(a, c.b)), reversed(expected)) << what << ", list and vector";
        // The filter leaves fewer elements than its source has: for 1, 2, 3, 4 on both sides it
        // passes 1 and 3, and the pairs are (1, 1) and (3, 2).
        EXPECT_EQ(forward_pairs(zip(c.a | match(odd), c.b)),
                  side_by_side(test::forward(c.a | match(odd)), c.b))
            << what << ", match";
        // The known size is that of the shortest part: lengths 4 and 6 give 4.
        EXPECT_EQ(detail::known_size(zip(c.a, b)), expected.size()) << what;
    }
}

TEST(Zip, TakesSequencesAsSourcesDo) {
    int_vector named{1, 2, 3};
    int const array[] = {4, 5, 6};
    auto const referred = zip(named, range(0, 9));
    auto const owned = zip(int_vector{7, 8, 9}, array);
    auto const adapted = range(0, 9) | zip(int_vector{1, 1});
    std::string_view const text = "ab";
    auto const viewed = zip(text, range(0, 9) | reverse);
    // Changed after the views are built and before they are read, so the 100 below can only come
    // through a reference.
    named[0] = 100;
    EXPECT_EQ(forward_pairs(referred), (int_pairs{{100, 0}, {2, 1}, {3, 2}}))
        << "a named container is referred to";
    EXPECT_EQ(forward_pairs(owned), (int_pairs{{7, 4}, {8, 5}, {9, 6}}))
        << "a temporary is moved in, an array copied";
    EXPECT_EQ(forward_pairs(adapted), (int_pairs{{0, 1}, {1, 1}}));
    EXPECT_EQ(forward_pairs(viewed), (int_pairs{{'a', 9}, {'b', 8}})) << "a standard view copied";
    // Each pair carries a reference, so its address is that of the element in named itself, which
    // no copy could match.
    EXPECT_EQ(&test::forward(referred)[1].first, &named[1]);
}

TEST(Zip, ThreeOrMoreMakeTuples) {
    std::vector<std::string> const words{"one", "two", "three", "four"};
    std::list<int> const numbers{1, 2, 3};
    // The list is the shortest with three elements, so "four" and the numbers from 13 on are never
    // paired.
    auto const zipped = zip(words, numbers, range(10, 20));
    using element = std::tuple<std::string const&, int const&, int>;
    static_assert(std::is_same_v<detail::element_t<decltype(zipped)>, element>);
    auto const text = [](auto const& t) {
        return std::get<0>(t) + std::to_string(std::get<1>(t)) + std::to_string(std::get<2>(t));
    };
    EXPECT_EQ(zipped | transform(text) | join(","), "one110,two211,three312");
    // Reversing starts at the last complete tuple, not at the last word: "four" has no partner and
    // must not appear.
    EXPECT_EQ(zipped | reverse | transform(text) | join(","), "three312,two211,one110");
    // The lengths are 4, 4, 3 and 3, so three tuples come out; the first is "one", "four", "two",
    // "one".
    EXPECT_EQ(zip(words, words | reverse, words | skip(1), words | take(3)) |
                  transform([](auto const& t) {
                      return std::get<0>(t) + std::get<1>(t) + std::get<2>(t) + std::get<3>(t);
                  }) |
                  join(","),
              "onefourtwoone,twothreethreetwo,threetwofourthree");
    // The inner pair is the first member of the outer one: 1 + 4 + 7 is 12.
    EXPECT_EQ(zip(range(1, 3), range(4, 6)) | zip(range(7, 9)) | transform([](auto const& p) {
                  return p.first.first + p.first.second + p.second;
              }) | join(","),
              "12,15,18")
        << "a zip of a zip nests pairs";
}

TEST(Zip, TurnsAroundAtEitherEnd) {
    int_vector const a{1, 2, 3, 4};
    std::list<int> const b{5, 6, 7};
    // Not const, because last, next and previous move the view itself.
    auto view = zip(a, b);
    // The last pair is set by the shorter list, so the vector has to stand on its third element,
    // 3, and not on its own last, 4.
    ASSERT_TRUE(view.last());
    EXPECT_EQ(view.current(), (std::pair<int const&, int const&>(a[2], 7)));
    ASSERT_TRUE(view.previous());
    ASSERT_TRUE(view.previous());
    // A failed step is not final: the view then stands just outside, and one step the other way
    // must land on the first element again.
    EXPECT_FALSE(view.previous()) << "in front of the front";
    ASSERT_TRUE(view.next()) << "back onto the first element";
    EXPECT_EQ(view.current().first, 1);
    EXPECT_EQ(view.current().second, 5);
    ASSERT_TRUE(view.next());
    ASSERT_TRUE(view.next());
    // The vector still has a 4 at this point. Stepping back must pair 7 with 3 again, so the parts
    // may not drift apart at the end.
    EXPECT_FALSE(view.next()) << "past the end of the shorter part";
    ASSERT_TRUE(view.previous()) << "back onto the last element";
    EXPECT_EQ(view.current().first, 3);
    EXPECT_EQ(view.current().second, 7);
}

// Each comparison returns a text, and an empty one is the agreement asked for. The parts mix
// random access, stepping only, and lengths not known beforehand, with the shorter part on either
// side.
TEST(Zip, JumpsLandWhereStepsDo) {
    int_vector const v{1, 2, 3, 4, 5, 6};
    std::list<int> const l{9, 8, 7, 6};
    EXPECT_EQ(test::jumps_against_steps(zip(v, l), 8), "");
    EXPECT_EQ(test::jumps_against_steps(zip(l, v), 8), "");
    EXPECT_EQ(test::jumps_against_steps(zip(v, range(1, 10) | take(5)), 8), "");
    EXPECT_EQ(test::jumps_against_steps(zip(v, v | match(odd)), 8), "");
    EXPECT_EQ(test::jumps_against_steps(zip(v, v | skip(1)), 8), "");
}

TEST(Zip, WalksHandOnWhatStepsReach) {
    int_vector const v{1, 2, 3, 4, 5, 6};
    std::list<int> const l{9, 8, 7, 6};
    EXPECT_EQ(test::walks_against_steps(zip(v, l)), "") << "sized";
    // transform yields new values, not references, so this covers handing on elements that are not
    // stored anywhere.
    EXPECT_EQ(test::walks_against_steps(zip(v, range(1, 10) | transform(odd))), "") << "values";
    EXPECT_EQ(test::walks_against_steps(zip(v, v | match(odd))), "") << "unsized";
    // The filter passes 1, 3 and 5 and the range has three numbers, so the list's fourth element
    // stays unused.
    EXPECT_EQ(test::walks_against_steps(zip(v | match(odd), l, range(1, 3))), "") << "tuples";
}

TEST(Zip, WalksEachPartOnlyAsFarAsNeeded) {
    int_vector const v{1, 2, 3, 4, 5, 6};
    std::vector<int> tested;
    // Lets everything through and records what it was asked about, so tested shows how far the
    // second part was walked.
    auto const logged = [&](int x) {
        tested.push_back(x);
        return true;
    };
    // The range must stand first: it ends after 2, and the filter is then not asked for a third
    // element, so 3 is missing from the log.
    EXPECT_EQ(forward_pairs(zip(range(1, 2), v | match(logged))), (int_pairs{{1, 1}, {2, 2}}));
    EXPECT_EQ(tested, (std::vector<int>{1, 2})) << "a part after the one that ended is not stepped";
}

TEST(Zip, ExactAtTheLimitsOfUint64) {
    // 2^64 elements, one more than a std::uint64_t counts, and 2^64 of long long.
    auto const all = range(0ull, ~0ull);
    auto const longs = range(LLONG_MIN, LLONG_MAX);
    constexpr unsigned long long top = ~0ull;
    using both = std::pair<unsigned long long, unsigned long long>;
    // The results are computed while the table is built, so an exception in one of them would end
    // the test before anything is compared. Ranges include both ends: 1 to 2^64 - 1 is one element
    // shorter than all, so its last partner in all is 2^64 - 2.
    struct {
        char const* what;
        std::optional<both> actual;
        std::optional<both> expected;
    } const cases[] = {
        {"zip(all, all) | back()", zip(all, all) | back(), both{top, top}},
        {"zip(all, 1 to 2^64 - 1) | back()", zip(all, range(1ull, top)) | back(),
         both{top - 1, top}},
        {"zip(1 to 2^64 - 1, all) | back()", zip(range(1ull, top), all) | back(),
         both{top, top - 1}},
        {"zip(all, all) | skip(2^64 - 1) | front()", zip(all, all) | skip(top) | front(),
         both{top, top}},
        {"zip(all, all) | reverse | skip(2^64 - 1) | front()",
         zip(all, all) | reverse | skip(top) | front(), both{0, 0}},
        {"zip(all, all) | skip(2^63) | skip(2^63 - 1) | front()",
         zip(all, all) | skip(1ull << 63) | skip((1ull << 63) - 1) | front(), both{top, top}},
        {"zip(all ++ all, all) | back()", zip(all | concat(all), all) | back(), both{top, top}},
        {"zip(all, all ++ all) | back()", zip(all, all | concat(all)) | back(), both{top, top}},
    };
    for (auto const& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.what;

    using mixed = std::pair<unsigned long long, long long>;
    // Both parts have 2^64 elements, so the last pair joins their upper ends although one starts
    // at zero and the other at LLONG_MIN.
    EXPECT_EQ(zip(all, longs) | back(), (mixed{top, LLONG_MAX}));
    // 2^64 - 1 pairs are the most the count can express; one more, as in the next line, must throw
    // and not wrap to zero.
    EXPECT_EQ(zip(all, range(1ull, top)) | count(), top);
    EXPECT_THROW(zip(all, all) | count(), std::overflow_error);
    EXPECT_THROW(zip(all | concat(all), all | concat(all)) | back(), std::overflow_error)
        << "the last element's index does not fit";
}
