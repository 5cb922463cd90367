/*
 * Checks two views over neighbouring elements: one yields overlapping windows of a chosen length,
 * each itself a view, and the other yields pairs of adjacent elements. Helpers copy windows and
 * pairs into plain vectors so that whole walks can be compared in either direction. The same
 * inputs run through vectors, lists, ranges and filtered views, because these differ in what is
 * known about size and position. Further tests cover turning round at the ends, jumps, how often a
 * computed element is read, and whether results own or borrow their elements.
 */
#include <rill/container.hpp>
#include <rill/front.hpp>
#include <rill/join.hpp>
#include <rill/match.hpp>
#include <rill/range.hpp>
#include <rill/reverse.hpp>
#include <rill/skip.hpp>
#include <rill/slide.hpp>
#include <rill/sum.hpp>
#include <rill/take.hpp>
#include <rill/to.hpp>
#include <rill/transform.hpp>

#include "test_support.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <limits>
#include <list>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#if __cplusplus >= 202002L
#include <ranges> // the concepts the views model
#endif

namespace {

using int_vector = std::vector<int>;
using windows = std::vector<int_vector>;
using int_pairs = std::vector<std::pair<int, int>>;
using int_vector_view = container_wrapper_view<int_vector const&, int_vector, true>;
using calls = std::vector<std::string>;

/// The windows of a slide view, each walked forwards, or all walked backwards.
template <class V>
windows forward_windows(V const& view) {
    windows out;
    for (auto const& w : test::forward(view))
        out.push_back(test::forward(w));
    return out;
}
template <class V>
windows backward_windows(V const& view) {
    // Both levels are walked backwards, the sequence of windows and the elements in each. Windows
    // {1, 2}, {2, 3} therefore come out as {3, 2}, {2, 1}.
    windows out;
    for (auto const& w : test::backward(view))
        out.push_back(test::backward(w));
    return out;
}

/// The windows in the other order, each reversed too.
windows mirrored(windows w) {
    // This gives the expected result for backward_windows from the forward table: {{1, 2}, {2, 3}}
    // becomes {{3, 2}, {2, 1}}.
    windows out;
    for (auto it = w.rbegin(); it != w.rend(); ++it)
        out.emplace_back(it->rbegin(), it->rend());
    return out;
}

/// The pairs as plain values, whatever the view hands out.
template <class E>
int_pairs values_of_pairs(std::vector<E> const& pairs) {
    // The incoming pairs may hold references, so first and second are copied into pairs of int,
    // which compare directly with the tables.
    int_pairs out;
    for (auto const& p : pairs)
        out.emplace_back(p.first, p.second);
    return out;
}
template <class V>
int_pairs values_of(V const& view) {
    return values_of_pairs(test::forward(view));
}
template <class V>
int_pairs backward_values_of(V const& view) {
    return values_of_pairs(test::backward(view));
}

auto const odd = [](int x) { return x % 2 != 0; };

} // namespace

TEST(Slide, YieldsTheOverlappingWindows) {
    using view_type = slide_view<int_vector_view, true>;
    static_assert(
        std::is_same_v<decltype(std::declval<int_vector const&>() | slide(2)), view_type>);
    // A window is a take over a view that resumes at the window's first element, so it carries a
    // position in the source rather than a copy of the elements.
    static_assert(std::is_same_v<detail::element_t<view_type>,
                                 take_view<detail::resume_view<int_vector_view>, true>>);
    static_assert(is_view_v<detail::element_t<view_type>>, "a window is a view to pipe on");
    static_assert(walks_backward_v<view_type>);
    static_assert(!walks_backward_v<decltype(int_vector() | match(odd) | slide(2))>,
                  "where the last window starts cannot be known without the size");
    static_assert(detail::stable_elements_v<detail::element_t<view_type>>,
                  "a window's elements are the container's");
#if __cplusplus >= 202002L
    static_assert(std::ranges::bidirectional_range<view_type>);
    static_assert(std::ranges::bidirectional_range<pairwise_view<int_vector_view, true>>);
    static_assert(
        !std::ranges::bidirectional_range<decltype(int_vector() | match(odd) | slide(2))>);
    // Without a known size the view still walks forwards, and more than once; only the backward
    // direction is lost.
    static_assert(std::ranges::forward_range<decltype(int_vector() | match(odd) | slide(2))>);
#endif

    // n elements give n - length + 1 windows, so 5 elements and length 3 give 3. A length above n
    // must give none: with the largest length, 5 - length + 1 would wrap round to 7 in unsigned
    // arithmetic.
    constexpr auto all = std::numeric_limits<std::uint64_t>::max();
    int_vector const five{1, 2, 3, 4, 5};
    struct {
        std::uint64_t length;
        int_vector in;
        windows expected;
    } const cases[] = {
        {1, {}, {}},
        {3, {}, {}},
        {1, {1}, {{1}}},
        {2, {1}, {}},
        {1, {1, 2, 3}, {{1}, {2}, {3}}},
        {2, five, {{1, 2}, {2, 3}, {3, 4}, {4, 5}}},
        {3, five, {{1, 2, 3}, {2, 3, 4}, {3, 4, 5}}},
        {5, five, {five}},
        {6, five, {}},
        {all, five, {}},
    };
    for (auto const& c : cases) {
        std::list<int> const list(c.in.begin(), c.in.end());
        // For an empty input hi is 0, and range(1, 0) stands in as the empty range.
        int const hi = static_cast<int>(c.in.size()); // each input is 1 to hi
        auto const slid = c.in | slide(c.length);
        EXPECT_EQ(forward_windows(slid), c.expected) << "slide(" << c.length << ") over " << hi;
        EXPECT_EQ(backward_windows(slid), mirrored(c.expected))
            << "slide(" << c.length << ") over " << hi;
        EXPECT_EQ(forward_windows(list | slide(c.length)), c.expected) << "over a list";
        EXPECT_EQ(backward_windows(list | slide(c.length)), mirrored(c.expected)) << "over a list";
        EXPECT_EQ(forward_windows(range(1, hi) | slide(c.length)), c.expected) << "over a range";
        EXPECT_EQ(backward_windows(range(1, hi) | slide(c.length)), mirrored(c.expected));
        // The filtered elements are first collected into a vector, whose windows then serve as the
        // expected result. For 1 to 5 and length 2 both sides must give {1, 3}, {3, 5}.
        EXPECT_EQ(forward_windows(c.in | match(odd) | slide(c.length)),
                  forward_windows(test::forward(c.in | match(odd)) | slide(c.length)))
            << "over a view of unknown length";
        // The size must be known without a walk and must equal the number of windows, including 0
        // when the length exceeds the input.
        ASSERT_EQ(detail::known_size(slid), c.expected.size());
        for (auto const& w : test::forward(slid))
            EXPECT_EQ(detail::known_size(w), c.length) << "a window knows its length";
    }
}

TEST(Slide, WindowsPipeOn) {
    int_vector const v{1, 2, 3, 4, 5, 6};
    auto const total = [](auto w) { return w | sum(); };
    // Four windows fit into six elements, and their sums are 1 + 2 + 3 = 6, then 9, 12 and 15.
    EXPECT_EQ(v | slide(3) | transform(total) | join(","), "6,9,12,15");
    EXPECT_EQ(v | slide(3) | reverse | transform(total) | join(","), "15,12,9,6");
    // The inner reverse turns round each window but not the order of the windows, so {1, 2} prints
    // as 21 and still comes first.
    EXPECT_EQ(v | slide(2) | transform([](auto w) { return w | reverse | join(""); }) | join(","),
              "21,32,43,54,65");
    // The skip comes before the windows are formed, so they cover 2 to 6: 2 + 3 + 4 + 5 = 14 and 3
    // + 4 + 5 + 6 = 18.
    EXPECT_EQ(v | skip(1) | slide(4) | transform(total) | join(","), "14,18");
    EXPECT_EQ(v | slide(2) | take(2) | transform(total) | join(","), "3,5");
    // The window is copied out of a temporary slide view and used after that view is gone. This
    // works because v is a named vector that the window refers to.
    auto const second = *std::next((v | slide(3)).begin());
    EXPECT_EQ(&*second.begin(), &v[1]) << "a window refers to the container";
}

TEST(Slide, SinksWalkEachWindowExactly) {
    int_vector const v{1, 2, 3, 4, 5, 6, 7};
    std::list<int> const l(v.begin(), v.end());
    // The lengths run from single elements to 7, where one window covers the whole input.
    for (std::uint64_t length : {1, 2, 3, 7}) {
        for (auto const& w : test::forward(v | slide(length)))
            EXPECT_EQ(test::walks_against_steps(w), "") << length;
        for (auto const& w : test::forward(l | slide(length)))
            EXPECT_EQ(test::walks_against_steps(w), "") << length << " over a list";
    }
    // The inner take stops after two of the three elements, and the next window must still start
    // one element further on: 1 + 2 = 3, 2 + 3 = 5, up to 5 + 6 = 11.
    auto const total = [](auto w) { return w | take(2) | sum(); };
    EXPECT_EQ(v | slide(3) | transform(total) | join(","), "3,5,7,9,11");
}

TEST(Slide, TurnsAroundAtEitherEndAndJumps) {
    int_vector const v{1, 2, 3, 4, 5, 6, 7};
    auto view = v | slide(3);
    // It captures the view by reference and reads current() anew on every call, so it shows the
    // window at the position reached so far.
    auto const first_of = [&] { return test::forward(view.current()); };
    // Each call starts from the position the one before it left. Stepping off either end returns
    // false, and a single step back must land on the end window, not on the one beyond it.
    ASSERT_TRUE(view.last());
    EXPECT_EQ(first_of(), (int_vector{5, 6, 7}));
    EXPECT_FALSE(view.next()) << "past the end";
    ASSERT_TRUE(view.previous()) << "back onto the last window";
    EXPECT_EQ(first_of(), (int_vector{5, 6, 7}));
    ASSERT_TRUE(view.first());
    EXPECT_FALSE(view.previous()) << "in front of the front";
    ASSERT_TRUE(view.next()) << "back onto the first window";
    EXPECT_EQ(first_of(), (int_vector{1, 2, 3}));

    std::list<int> const l(v.begin(), v.end());
    // Windows are turned into vectors here, so that jumps and steps are compared by the elements
    // they reach.
    auto const read = [](auto window) { return test::forward(window); };
    // Length 8 is longer than the input and gives no window at all. The limit of 9 is beyond the
    // largest number of windows, which is 7 at length 1.
    for (std::uint64_t length : {1, 2, 3, 7, 8}) {
        EXPECT_EQ(test::jumps_against_steps(v | slide(length), 9, read), "") << length;
        EXPECT_EQ(test::jumps_against_steps(l | slide(length), 9, read), "") << length;
        EXPECT_EQ(test::jumps_against_steps(v | match(odd) | slide(length), 9, read), "");
    }
}

TEST(Slide, RejectsWindowsOfZero) {
#if defined(__cpp_exceptions)
    // One message, whichever way the zero comes in.
    EXPECT_EQ(test::invalid_argument_of([] { return slide(0); }),
              "slide needs windows of at least 1 element");
    // Building the view directly does not go through slide(), so the constructor must reject a
    // zero length as well.
    EXPECT_EQ(
        test::invalid_argument_of([] { return slide_view<range_view<int>, true>(range(1, 3), 0); }),
        "slide needs windows of at least 1 element");
#endif
    // One is the smallest length accepted, and it puts every element in a window of its own.
    EXPECT_EQ(forward_windows(range(1, 2) | slide(1)), (windows{{1}, {2}}));
}

TEST(Pairwise, PairsEachElementWithTheNext) {
    using view_type = pairwise_view<int_vector_view, true>;
    static_assert(
        std::is_same_v<decltype(std::declval<int_vector const&>() | pairwise()), view_type>);
    // Elements that live in a container are paired by reference, so nothing is copied. Computed
    // elements have no lasting place to refer to, and the next assertion expects those pairs to
    // hold values.
    static_assert(std::is_same_v<detail::element_t<view_type>, std::pair<int const&, int const&>>,
                  "references into the container");
    auto const twice = [](int x) { return x * 2; };
    using computed = decltype(range(1, 3) | transform(twice) | pairwise());
    static_assert(std::is_same_v<detail::element_t<computed>, std::pair<int, int>>,
                  "copies of computed elements");
    static_assert(walks_backward_v<view_type>);
    static_assert(
        !walks_backward_v<decltype(int_vector() | match(odd) | pairwise())>);

    // n elements give n - 1 pairs, but both 0 and 1 elements give none, so the subtraction must
    // not be made on an empty input.
    struct {
        int_vector in;
        int_pairs expected;
    } const cases[] = {
        {{}, {}},
        {{1}, {}},
        {{1, 2}, {{1, 2}}},
        {{1, 2, 3, 4}, {{1, 2}, {2, 3}, {3, 4}}},
    };
    for (auto const& c : cases) {
        // Only the order of the pairs is reversed. Each pair keeps its earlier element first, so
        // {1, 2}, {2, 3} becomes {2, 3}, {1, 2}.
        int_pairs const backwards(c.expected.rbegin(), c.expected.rend());
        std::list<int> const list(c.in.begin(), c.in.end());
        EXPECT_EQ(values_of(c.in | pairwise()), c.expected) << c.in.size();
        EXPECT_EQ(backward_values_of(c.in | pairwise()), backwards) << c.in.size();
        EXPECT_EQ(values_of(list | pairwise() | reverse), backwards) << c.in.size();
        EXPECT_EQ(values_of(c.in | match(odd) | pairwise()),
                  values_of(test::forward(c.in | match(odd)) | pairwise()));
        int_pairs walked;
        for_each(c.in | pairwise(), [&](auto const& p) { walked.emplace_back(p.first, p.second); });
        EXPECT_EQ(walked, c.expected) << "through a driver";
        // The vector is used again for the reversed walk, so the forward pairs have to go first.
        walked.clear();
        for_each(c.in | pairwise() | reverse,
                 [&](auto const& p) { walked.emplace_back(p.first, p.second); });
        EXPECT_EQ(walked, backwards) << "reversed, through a driver";
        EXPECT_EQ(detail::known_size(c.in | pairwise()), c.expected.size());
        // The function turns each pair into a pair of int values, so the comparison is by content
        // rather than through references. The limit of 5 exceeds the three pairs of the longest
        // input.
        EXPECT_EQ(test::jumps_against_steps(c.in | pairwise(), 5,
                                            [](auto const& p) { return std::pair<int, int>(p); }),
                  "");
    }
    int_vector const v{1, 2, 3};
    // The addresses show that the pair refers to v's own elements; equal values alone would not
    // rule out copies.
    auto const first = *(v | pairwise()).begin();
    EXPECT_EQ(&first.first, &v[0]);
    EXPECT_EQ(&first.second, &v[1]);
    EXPECT_EQ(range(1, 5) | pairwise() | transform([](auto p) { return p.second * p.first; }) |
                  join(","),
              "2,6,12,20");
}

TEST(Pairwise, ASinkReadsEachComputedElementOnce) {
    calls log;
    // Each call leaves a mark with its argument, so the log shows both how often elements are
    // computed and in which order.
    auto const doubled = [&log](int x) {
        log.push_back("f" + std::to_string(x));
        return 2 * x;
    };
    auto const view = range(1, 4) | transform(doubled) | pairwise();
    int_pairs walked;
    for_each(view, [&](auto const& p) { walked.emplace_back(p.first, p.second); });
    EXPECT_EQ(walked, (int_pairs{{2, 4}, {4, 6}, {6, 8}}));
    // The three pairs hold six values, but 2 and 3 each belong to two pairs. Four calls mean that
    // the second half of one pair is carried over as the first half of the next instead of being
    // computed again.
    EXPECT_EQ(log, (calls{"f1", "f2", "f3", "f4"}));
    log.clear();
    // Two pairs need the elements 1, 2 and 3, so "f4" in the log would mean the walk had read one
    // element too many.
    view | take(2) | [&](auto const&) {};
    EXPECT_EQ(log, (calls{"f1", "f2", "f3"})) << "a take above stops the walk";
}

// Strings too long for the string's own small buffer, so that reading one after it is gone is a
// read of freed memory.
TEST(Pairwise, ResultsOwnTheElementsOfAViewThatOwnsThem) {
    using words = std::vector<std::string>;
    std::string const a = "the first string, too long to be kept inside std::string";
    std::string const b = "the second string, also too long for the small buffer";
    // The view owns the temporary vector and both are gone after this statement, so to() must
    // store pairs of strings, not pairs of references.
    auto const owned = words{a, b} | pairwise() | to<std::vector>();
    static_assert(
        std::is_same_v<decltype(owned), std::vector<std::pair<std::string, std::string>> const>);
    EXPECT_EQ(owned, (std::vector<std::pair<std::string, std::string>>{{a, b}}));
    words const named{a, b};
    auto const borrowed = named | pairwise() | to<std::vector>();
    static_assert(
        std::is_same_v<decltype(borrowed),
                       std::vector<std::pair<std::string const&, std::string const&>> const>,
        "the named container outlives the result");
    // Equal addresses show that the result still refers to the strings in named, which is why
    // named must outlive borrowed.
    EXPECT_EQ(&borrowed.front().first, &named[0]);
    // The same rule holds for a single element: front() is read after its source is gone, so the
    // pair it returns must own its strings.
    auto const first = words{a, b} | pairwise() | front();
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->second, b);
}
