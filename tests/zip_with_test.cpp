/*
 * Checks that zip_with calls a function on the elements zip would put side by side and yields its
 * results as values, ending with the shortest part. Small cases are compared with an indexed loop,
 * with zip followed by transform, and with walks in both directions. A logging callable shows when
 * the function runs: on reading an element, not on moving. The last test changes a variable the
 * callable refers to between two walks of one view.
 */
#include <rill/container.hpp>
#include <rill/join.hpp>
#include <rill/match.hpp>
#include <rill/range.hpp>
#include <rill/reverse.hpp>
#include <rill/take.hpp>
#include <rill/transform.hpp>
#include <rill/zip.hpp>
#include <rill/zip_with.hpp>

#include "test_support.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <list>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using int_vector = std::vector<int>;
using int_vector_view = container_wrapper_view<int_vector const&, int_vector, true>;
using calls = std::vector<std::string>;

int_vector reversed(int_vector const& v) {
    return int_vector(v.rbegin(), v.rend());
}

// Subtraction depends on the order of its arguments, so mixing up the two parts would show: 5 and
// 1 give 4, not -4.
struct minus {
    int operator()(int a, int b) const { return a - b; }
};

/// a - b, logging its calls.
struct logged_minus {
    // A pointer, so that copies of the callable write to the same log, which must outlive each
    // view that uses it.
    calls* log;
    int operator()(int a, int b) const {
        log->push_back(std::to_string(a) + "-" + std::to_string(b));
        return a - b;
    }
};

auto const odd = [](int x) { return x % 2 != 0; };

} // namespace

TEST(ZipWith, AppliesFToTheElementsZipWouldPair) {
    using view_type = decltype(std::declval<int_vector const&>() |
                               zip_with(minus{}, std::declval<int_vector const&>()));
    // The piped source becomes the first part, and with it the first argument of f.
    static_assert(
        std::is_same_v<view_type, zip_with_view<minus, int_vector_view, int_vector_view>>);
    static_assert(std::is_same_v<detail::reference_t<view_type>, int>, "values");
    static_assert(walks_backward_v<view_type>);
    static_assert(detail::has_known_size_v<view_type>);
    static_assert(
        walks_backward_v<decltype(zip_with(minus{}, int_vector(), range(1, 3)))>);
    static_assert(!walks_backward_v<decltype(int_vector() | match(odd) |
                                                            zip_with(minus{}, int_vector()))>,
                  "as zip: no last element without the sizes");

    // Covers empty parts and a shorter one on either side; {5, 7, 9} with {1} leaves the single
    // result 4.
    struct {
        int_vector a;
        int_vector b;
    } const cases[] = {
        {{}, {}}, {{1}, {}}, {{}, {1}}, {{5, 7, 9}, {1, 2, 3}}, {{5, 7, 9}, {1}}, {{5}, {1, 2, 3}},
    };
    for (auto const& c : cases) {
        int_vector expected;
        for (std::size_t i = 0; i < c.a.size() && i < c.b.size(); ++i)
            expected.push_back(c.a[i] - c.b[i]);
        std::list<int> const list(c.b.begin(), c.b.end());
        auto const view = c.a | zip_with(minus{}, c.b);
        EXPECT_EQ(test::forward(view), expected);
        EXPECT_EQ(test::backward(view), reversed(expected));
        EXPECT_EQ(test::forward(zip_with(minus{}, c.a, list) | reverse), reversed(expected));
        EXPECT_EQ(detail::known_size(view), expected.size());
        int_vector walked;
        // Hands the elements to a callback instead of stepping the view from outside, a separate
        // route that must give the same sequence.
        for_each(view, [&](int x) { walked.push_back(x); });
        EXPECT_EQ(walked, expected) << "through a driver";
        // The same vector collects the next walk, so the forward results have to go first.
        walked.clear();
        for_each(view | reverse, [&](int x) { walked.push_back(x); });
        EXPECT_EQ(walked, reversed(expected)) << "reversed, through a driver";
        EXPECT_EQ(test::jumps_against_steps(view, 4), "");
        EXPECT_EQ(test::forward(c.a | zip_with(minus{}, c.b)),
                  test::forward(c.a | zip(c.b) |
                                transform([](auto const& p) { return p.first - p.second; })));
    }

    std::vector<std::string> const names{"ada", "alan", "grace"};
    auto const line = [](std::string const& name, int year, char mark) {
        return name + "@" + std::to_string(year) + mark;
    };
    // The two characters of the string make it the shortest part, so "grace" is never reached.
    EXPECT_EQ(zip_with(line, names, range(1815, 1900), std::string("!?")) | join(","),
              "ada@1815!,alan@1816?");
    EXPECT_EQ(names |
                  zip_with([](std::string const& a, std::string const& b) { return a + b; },
                           names | reverse) |
                  join(","),
              "adagrace,alanalan,graceada");
    // The odd numbers 1, 3, 5 less 1, 2, 3 give 0, 1, 2; the filter's 7 and 9 find no partner.
    EXPECT_EQ(range(1, 9) | match(odd) | zip_with(minus{}, range(1, 3)) | join(","), "0,1,2");
}

TEST(ZipWith, WalksHandOnWhatStepsReach) {
    int_vector const v{1, 2, 3, 4, 5, 6};
    std::list<int> const l{9, 8, 7, 6};
    auto const sum3 = [](int a, int b, int c) { return a + b + c; };
    EXPECT_EQ(test::walks_against_steps(v | zip_with(minus{}, l)), "") << "sized";
    EXPECT_EQ(test::walks_against_steps(v | zip_with(minus{}, v | match(odd))), "") << "unsized";
    // The filter passes 9 and 7, so three parts of different kinds end after two sums, 1 + 9 + 1
    // and 2 + 7 + 2.
    EXPECT_EQ(test::walks_against_steps(zip_with(sum3, v, l | match(odd), range(1, 3))), "");
}

TEST(ZipWith, CallsFOnEveryReadNeverWhileStepping) {
    int_vector const a{5, 7, 9};
    int_vector const b{1, 2, 3};
    calls log;
    auto const view = a | zip_with(logged_minus{&log}, b);
    EXPECT_EQ(view | take(2) | join(","), "4,5");
    // One call for each element joined, and none for the third pair, which take(2) leaves out.
    EXPECT_EQ(log, (calls{"5-1", "7-2"}));
    log.clear();
    // A copy, since moving changes the view and the original is const. From the last of three
    // pairs, two steps back reach 5 and 1.
    auto walk = view;
    ASSERT_TRUE(walk.last());
    detail::walker<decltype(walk)>::retreat(walk, 2);
    EXPECT_TRUE(log.empty()) << "stepping calls nothing";
    EXPECT_EQ(walk.current(), 4);
    // Reading twice in the same place is deliberate: the result is not kept, so the log must show
    // two equal calls.
    EXPECT_EQ(walk.current(), 4);
    EXPECT_EQ(log, (calls{"5-1", "5-1"})) << "each read calls f, as transform does";
}

TEST(ZipWith, ANamedCallableIsReferredTo) {
    int scale = 1;
    auto const scaled = [&scale](int a, int b) { return scale * (a + b); };
    auto const view = zip_with(scaled, range(1, 3), range(1, 3));
    EXPECT_EQ(view | join(","), "2,4,6");
    // The lambda holds scale by reference and the view keeps no results, so the second walk
    // computes afresh: 10 * (1 + 1) is 20.
    scale = 10;
    EXPECT_EQ(view | join(","), "20,40,60");
}
