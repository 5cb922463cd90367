/*
 * Tests that a view built with concat walks two parts as one sequence, forwards, backwards and by
 * jumps, and checks at compile time which types the view and its elements have. A walk starts with
 * first() or last() and goes on with next() or previous(); current() is read after one of these
 * has returned true. A step off either end returns false but leaves the view beside that end, so
 * one step the other way lands on the end element again. The last test works with counts around
 * 2^64, where a walk element by element could not finish and the lengths have to be calculated.
 */
#include <rill/concat.hpp>
#include <rill/container.hpp>
#include <rill/count.hpp>
#include <rill/front.hpp>
#include <rill/join.hpp>
#include <rill/match.hpp>
#include <rill/print.hpp>
#include <rill/range.hpp>
#include <rill/reverse.hpp>
#include <rill/skip.hpp>
#include <rill/stride.hpp>
#include <rill/take.hpp>
#include <rill/transform.hpp>

#include "test_support.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <forward_list>
#include <list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace {

using test::int_vector;
using int_vector_view = container_wrapper_view<int_vector const&, int_vector, true>;
using int_list_view = container_wrapper_view<std::list<int> const&, std::list<int>, true>;

// The type in which a view hands out its elements. The tests compare it to tell references from
// values: int const& when both parts refer to stored ints, plain int when one part computes them.
template <class V>
using reference_of = detail::reference_t<V>;

} // namespace

TEST(Concat, YieldsTheFirstPartThenTheSecond) {
    // Both operands are lvalues, so both parts refer to the containers and neither is copied. The
    // vector and the list give two different part types, which the concat_view has to hold side by
    // side.
    static_assert(std::is_same_v<decltype(std::declval<int_vector const&>() |
                                          concat(std::declval<std::list<int> const&>())),
                                 concat_view<int_vector_view, int_list_view, true>>);
    using both = concat_view<int_vector_view, int_list_view, true>;
    static_assert(walks_backward_v<both>);
    static_assert(detail::stable_elements_v<both>);
    static_assert(detail::has_known_size_v<both> && detail::has_same_position_v<both>);

    // The sizes put the seam between the parts in different places: 0+0 has nothing on either
    // side, 1+0 and 0+1 have one empty part, and 2+1, 1+3 and 3+3 cross from one filled part to
    // the other.
    struct {
        int_vector a;
        int_vector b;
    } const cases[] = {
        {{}, {}}, {{1}, {}}, {{}, {2}}, {{1, 2}, {3}}, {{1}, {2, 3, 4}}, {{1, 2, 3}, {4, 5, 6}},
    };
    for (auto const& c : cases) {
        // The expected sequence is built without concat, by appending the second vector to a copy
        // of the first. For {1, 2} and {3} it is {1, 2, 3}, and backwards {3, 2, 1}.
        int_vector joined = c.a;
        joined.insert(joined.end(), c.b.begin(), c.b.end());
        std::list<int> const b(c.b.begin(), c.b.end());
        auto const view = c.a | concat(b);
        EXPECT_EQ(test::forward(view), joined) << c.a.size() << "+" << c.b.size();
        EXPECT_EQ(test::backward(view), test::reversed(joined)) << c.a.size() << "+" << c.b.size();
        EXPECT_EQ(test::forward(view | reverse), test::reversed(joined));
        EXPECT_EQ(detail::known_size(view), joined.size());
        // The joined text must match that of a single container with the same elements, so the
        // seam gets one separator like the other gaps, and an empty part adds none: {1} and {}
        // give "1", not "1,".
        EXPECT_EQ(view | join(","), container_view(joined) | join(","));
    }
    // Range bounds are inclusive, so range(7, 8) holds two numbers and range(1, 0) none. The first
    // concat becomes the left part of the second, which shows that a concat view nests and that an
    // empty part at the end adds nothing.
    EXPECT_EQ(test::forward(range(1, 3) | concat(range(7, 8)) | concat(range(1, 0))),
              (int_vector{1, 2, 3, 7, 8}));
}

TEST(Concat, ElementsOfOneTypeOrOfACommonOne) {
    int_vector const ints{1, 2};
    std::vector<long> const longs{3};
    std::vector<char const*> const texts{"c"};
    std::vector<std::string> const strings{"a", "b"};
    // This view computes each element when asked, so there is no stored int that a reference could
    // point to. Joined to ints it forces the whole view to hand out values.
    auto const doubled = ints | transform([](int x) { return x * 2; });
    static_assert(std::is_same_v<reference_of<decltype(ints | concat(ints))>, int const&>,
                  "references to one type stay references");
    static_assert(std::is_same_v<reference_of<decltype(ints | concat(longs))>, long>,
                  "the common type, by value");
    static_assert(std::is_same_v<reference_of<decltype(ints | concat(doubled))>, int>,
                  "a part that computes its elements yields values");
    static_assert(std::is_same_v<reference_of<decltype(strings | concat(texts))>, std::string>);
    // The second part here is a range, whose numbers are stored nowhere. One such part is enough
    // to make the elements of the joined view unstable, although those of ints would be stable
    // alone.
    static_assert(!detail::stable_elements_v<decltype(ints | concat(range(1, 2)))>);

    EXPECT_EQ(test::forward(ints | concat(longs)), (std::vector<long>{1, 2, 3}));
    EXPECT_EQ(test::forward(strings | concat(texts)), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(test::forward(ints | concat(doubled)), (int_vector{1, 2, 2, 4}));
    // The same vector is both parts, so last() ends in the second one, on the second element of
    // ints. Comparing addresses proves that current() passes on the container's own element: a
    // copy would have equal value but another address.
    auto view = ints | concat(ints);
    ASSERT_TRUE(view.last());
    EXPECT_EQ(&view.current(), &ints[1]) << "a reference into the container";
}

// Long strings live on the heap, so that a view of one that is gone reads freed memory.
TEST(Concat, NeverHandsOutAViewOfAValueItComputedOrOwns) {
    using views = std::vector<std::string_view>;
    std::string const long_text = "a text long enough to be kept outside the string itself";
    views const viewed{long_text};
    auto const make_string = [](int n) {
        return std::to_string(n) + " and a tail long enough to live on the heap";
    };
    // The common type of a string and a string_view is string_view. That is sound only while the
    // string outlives the view, as these named strings do. The assertions that follow cover the
    // cases where it would not, and there the type must be std::string.
    std::vector<std::string> const named{long_text};
    static_assert(std::is_same_v<reference_of<decltype(named | concat(viewed))>, std::string_view>,
                  "views of a caller's strings stay views");
    // make_string returns a temporary. A string_view of it would dangle as soon as current()
    // returned.
    static_assert(std::is_same_v<
                      reference_of<decltype(range(1, 2) | transform(make_string) | concat(viewed))>,
                      std::string>,
                  "computed strings are handed out as strings");
    static_assert(
        std::is_same_v<reference_of<decltype(container_copy_view(named) | concat(viewed))>,
                       std::string>,
        "so are the strings of a view that owns them");
    static_assert(
        std::is_same_v<
            reference_of<decltype(container_view(viewed) | concat(std::vector<std::string>{"x"}))>,
            std::string>,
        "on either side");

    // The temporary vector of views moves into the concat view, but the characters its one element
    // points at belong to long_text, which lives to the end of the test.
    auto const computed = range(1, 2) | transform(make_string) | concat(views{long_text});
    std::vector<std::string> const expected{make_string(1), make_string(2), long_text};
    EXPECT_EQ(test::forward(computed), expected);
    EXPECT_EQ(computed | join("|"), expected[0] + "|" + expected[1] + "|" + long_text);
    // A second walk, through begin() and end(), since the iterators must hand out strings that are
    // still alive when the loop body reads them.
    std::vector<std::string> walked;
    for (auto const& s : computed)
        walked.emplace_back(s);
    EXPECT_EQ(walked, expected);
}

// An operand is held according to what it is: a named container by reference, a temporary
// container by value, a built-in array as a copy in a std::array, and a view as the view itself.
// The left side, range(0, 0), is the single element 0, so each expected result starts with 0.
TEST(Concat, TakesItsOperandAsASourceIsTaken) {
    int_vector named{1, 2};
    int const array[] = {5, 6};
    auto const in_place = range(0, 0) | concat(named);
    auto const owned = range(0, 0) | concat(int_vector{3, 4});
    auto const copied = range(0, 0) | concat(array);
    auto const of_view = range(0, 0) | concat(range(7, 8));
    using owning = container_wrapper_view<int_vector, int_vector, true>;
    static_assert(std::is_same_v<decltype(in_place),
                                 concat_view<range_view<int>, int_vector_view, true> const>);
    static_assert(
        std::is_same_v<decltype(owned), concat_view<range_view<int>, owning, true> const>);
    static_assert(std::is_same_v<
                  decltype(copied),
                  concat_view<range_view<int>,
                              container_wrapper_view<std::array<int, 2>, std::array<int, 2>, true>,
                              true> const>);
    static_assert(std::is_same_v<decltype(of_view),
                                 concat_view<range_view<int>, range_view<int>, true> const>);
    // The write comes after the views are built, so that only a view that refers to the vector can
    // show the 10. It also changes what the forward_list checks below expect of named.
    named[0] = 10;
    EXPECT_EQ(test::forward(in_place), (int_vector{0, 10, 2})) << "the named container, in place";
    EXPECT_EQ(test::forward(owned), (int_vector{0, 3, 4}));
    EXPECT_EQ(test::forward(copied), (int_vector{0, 5, 6}));
    EXPECT_EQ(test::forward(of_view), (int_vector{0, 7, 8}));
    EXPECT_EQ(test::forward(int_vector{1} | concat(int_vector{2})), (int_vector{1, 2}))
        << "a temporary on either side is owned";

    // A forward_list has no way back, and one such part is enough to make the whole view forward
    // only. Both orders are walked, so the one-way part is once the second and once the first.
    std::forward_list<int> const forwards{3, 4};
    auto const one_way = named | concat(forwards);
    static_assert(!walks_backward_v<decltype(one_way)>,
                  "backwards only where both parts walk backwards");
    EXPECT_EQ(test::forward(one_way), (int_vector{10, 2, 3, 4}));
    EXPECT_EQ(test::forward(forwards | concat(named)), (int_vector{3, 4, 10, 2}));
}

TEST(Concat, TurnsAroundAtEitherEndAndBetweenItsParts) {
    int_vector const a{1, 2};
    int_vector const none;
    std::list<int> const b{3};
    struct {
        char const* what;
        int_vector front;
        // The empty cases matter because the end element then lies in the other part: with an
        // empty front, first() has to pass on to the back part, and with an empty back, last() has
        // to fall back to the front part.
        int_vector back;
    } const cases[] = {{"both parts", a, {3}}, {"empty front", none, {3}}, {"empty back", a, {}}};
    for (auto const& c : cases) {
        std::list<int> const back(c.back.begin(), c.back.end());
        auto view = c.front | concat(back);
        int_vector elements = c.front;
        elements.insert(elements.end(), c.back.begin(), c.back.end());
        ASSERT_TRUE(view.first()) << c.what;
        EXPECT_FALSE(view.previous()) << c.what << ": in front of the front";
        ASSERT_TRUE(view.next()) << c.what << ": back onto the first element";
        EXPECT_EQ(view.current(), elements.front()) << c.what;
        ASSERT_TRUE(view.last()) << c.what;
        EXPECT_FALSE(view.next()) << c.what << ": past the end";
        ASSERT_TRUE(view.previous()) << c.what << ": back onto the last element";
        EXPECT_EQ(view.current(), elements.back()) << c.what;
        int_vector back_and_forth;
        // The loop stops when previous() fails, which leaves the view in front of the first
        // element.
        for (bool on = view.last(); on; on = view.previous())
            back_and_forth.push_back(view.current());
        // Starting with next() rather than first() continues from that place, so the first element
        // comes twice. For {1, 2} and {3} the whole trip is 3, 2, 1, 1, 2, 3.
        for (bool on = view.next(); on; on = view.next())
            back_and_forth.push_back(view.current());
        int_vector expected = test::reversed(elements);
        expected.insert(expected.end(), elements.begin(), elements.end());
        EXPECT_EQ(back_and_forth, expected) << c.what;
    }
    auto const empty = none | concat(std::list<int>{});
    // The copy is needed because the steps change the view and empty is const.
    auto walk = empty;
    EXPECT_FALSE(walk.first());
    EXPECT_FALSE(walk.last());
}

TEST(Concat, JumpsThroughBothParts) {
    int_vector const a{1, 2, 3};
    std::list<int> const b{4, 5, 6};
    int_vector const none;
    // The jumps differ in where they land. skip(2) stays in the first part, skip(4) uses up its
    // three elements and one of the second, and skip(6) uses up both, which leaves an empty view.
    EXPECT_EQ(test::forward(a | concat(b) | skip(2)), (int_vector{3, 4, 5, 6}));
    EXPECT_EQ(test::forward(a | concat(b) | skip(4)), (int_vector{5, 6}));
    EXPECT_EQ(test::forward(a | concat(b) | skip(6)), int_vector{});
    EXPECT_EQ(test::forward(a | concat(b) | last(4)), (int_vector{3, 4, 5, 6}));
    EXPECT_EQ(test::forward(a | concat(b) | last(2)), (int_vector{5, 6}));
    EXPECT_EQ(test::backward(a | concat(b) | take(5)), (int_vector{5, 4, 3, 2, 1}));
    // Asking for more than there is stops at the real end: take(5) of three elements starts its
    // backward walk at 3, and last(5) on the next line starts at 4.
    EXPECT_EQ(test::backward(a | concat(none) | take(5)), (int_vector{3, 2, 1}));
    EXPECT_EQ(test::forward(none | concat(b) | last(5)), (int_vector{4, 5, 6}));
    // In reverse the second part comes first: 6, 5 and 4 are skipped there, then 3 in the first
    // part, which leaves 2 and 1.
    EXPECT_EQ(test::forward(a | concat(b) | reverse | skip(4)), (int_vector{2, 1}));

    auto walk = a | concat(b);
    using walker = detail::walker<decltype(walk)>;
    ASSERT_TRUE(walk.first());
    // advance and retreat return the number of steps they could not make. From 1, four steps reach
    // 5 with none left, and three steps back from there reach 2.
    EXPECT_EQ(walker::advance(walk, 4), 0u);
    EXPECT_EQ(walk.current(), 5);
    EXPECT_EQ(walker::retreat(walk, 3), 0u);
    EXPECT_EQ(walk.current(), 2);
    // From 2 there is one step back to 1, so two of the three remain and the view ends up in front
    // of the first element. next() then returns to 1, from where 9 steps need only 5 to reach 6,
    // which leaves 4 and puts the view past the end.
    EXPECT_EQ(walker::retreat(walk, 3), 2u);
    ASSERT_TRUE(walk.next());
    EXPECT_EQ(walker::advance(walk, 9), 4u);
    ASSERT_TRUE(walk.previous());
    EXPECT_EQ(walk.current(), 6);
}

TEST(Concat, WalksItsPartsAsTheirOwnWalksDo) {
    int_vector const v{1, 2, 3, 4};
    test::calls log;
    // The predicate notes each element it is asked about in log, so the log shows how far the
    // second part has been walked.
    auto const logged = test::logged{&log, "", [](int x) { return x % 2 == 0; }};
    auto const view = v | concat(v | match(logged)) | take(3);
    EXPECT_EQ(test::driven(view), (int_vector{1, 2, 3}));
    EXPECT_TRUE(log.empty()) << "the second part is not started once the walk is done";
    // The first part gives four elements, so the fifth is the first match in the second part.
    // Finding it tests 1, which fails, and 2, which passes; 3 must not be tested, as take(5) is
    // then complete.
    for_each(v | concat(v | match(logged)) | take(5), [](int) {});
    EXPECT_EQ(log, (test::calls{"1", "2"}));
}

TEST(Concat, PrintsWords) {
    std::vector<std::string> const words{"one", "two"};
    EXPECT_EQ(test::output_of([&] { words | concat(words | reverse) | print; }),
              "one,two,two,one\n");
}

TEST(Concat, ExactAtTheLimitsOfUint64) {
    // 2^64 elements in each part, one more than a std::uint64_t counts: 2^65 in all.
    auto const all = range(0ull, ~0ull);
    constexpr unsigned long long top = ~0ull;
    test::row<std::optional<unsigned long long>> const cases[] = {
        {"all ++ all | stride(2) | back()", all | concat(all) | stride(2) | back(), top - 1},
        {"all ++ all | stride(2^64 - 1) | back()", all | concat(all) | stride(top) | back(),
         top - 1},
        {"all ++ all | skip(2^64 - 1) | skip(1) | front()",
         all | concat(all) | skip(top) | skip(1) | front(), 0},
        {"all ++ all | reverse | skip(2^64 - 1) | front()",
         all | concat(all) | reverse | skip(top) | front(), 0},
    };
    for (auto const& c : cases)
        EXPECT_EQ(c.found, c.expected) << c.what;

    std::vector<unsigned long long> const one{7};
    // These are the two sides of the limit. range(2, top) has top - 1 elements and one more makes
    // top, the largest count that fits. range(1, top) has top elements, so one more makes 2^64 and
    // count() throws instead of returning 0.
    EXPECT_EQ(range(2ull, top) | concat(one) | count(), top);
    EXPECT_EQ(all | concat(all) | stride(top) | count(), 3u);
    // 2^65 elements in steps of 2^63 give the indices 0, 2^63, 2^64 and 3 * 2^63.
    EXPECT_EQ(all | concat(all) | stride(1ull << 63) | count(), 4u);
    EXPECT_THROW(range(1ull, top) | concat(one) | count(), std::overflow_error);
    EXPECT_THROW(all | concat(all) | count(), std::overflow_error);
    EXPECT_THROW(all | concat(all) | stride(1) | back(), std::overflow_error)
        << "the last element's index does not fit";
}
