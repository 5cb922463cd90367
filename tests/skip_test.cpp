/*
 * Checks a view that drops a number of leading elements and yields the rest. Small tables cover
 * counts below, at and beyond the length, and kept views show that a walk does not use them up.
 * The later tests use ranges of 2^64 elements, where a skip has to be passed down as a jump
 * through the layers below and the arithmetic sits at the edge of std::uint64_t.
 */
#include <rill/container.hpp>
#include <rill/count.hpp>
#include <rill/print.hpp>
#include <rill/range.hpp>
#include <rill/reverse.hpp>
#include <rill/skip.hpp>
#include <rill/take.hpp>
#include <rill/transform.hpp>

#include "test_support.hpp"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using int_vector = std::vector<int>;
using int_vector_view = container_wrapper_view<int_vector const&, int_vector, true>;

} // namespace

TEST(Skip, DropsTheFirstCountElements) {
    static_assert(std::is_same_v<decltype(std::declval<int_vector const&>() | skip(1)),
                                 skip_view<int_vector_view, true>>);
    static_assert(!walks_backward_v<skip_view<int_vector_view, true>>,
                  "a skip view walks forwards only");

    // The largest count checks that skipping far beyond three elements ends in an empty view
    // rather than wrapping round to a position inside it.
    constexpr auto all = std::numeric_limits<std::uint64_t>::max();
    struct {
        std::uint64_t count;
        int_vector in;
        int_vector out;
    } const cases[] = {
        {0, {}, {}},
        {1, {}, {}},
        {0, {7}, {7}},
        {1, {7}, {}},
        {2, {7}, {}},
        {0, {1, 2, 3}, {1, 2, 3}},
        {1, {1, 2, 3}, {2, 3}},
        {2, {1, 2, 3}, {3}},
        {3, {1, 2, 3}, {}},
        {4, {1, 2, 3}, {}},
        {all, {1, 2, 3}, {}},
    };
    for (auto const& c : cases)
        EXPECT_EQ(test::forward(c.in | skip(c.count)), c.out)
            << "skip(" << c.count << ") over " << c.in.size() << " elements";
}

TEST(Skip, KeptViewSkipsAgainOnEveryWalk) {
    int_vector v{1, 2, 3, 4};
    auto const view = v | skip(2);
    EXPECT_EQ(test::output_of([&] { view | print; }), "3,4\n");
    EXPECT_EQ(test::output_of([&] { view | print; }), "3,4\n") << "a sink walks a copy";
    // Growing the vector may move its storage, so the view has to refer to the vector itself.
    // Iterators saved when the view was made could be invalid here.
    v.push_back(5);
    EXPECT_EQ(test::forward(view), (int_vector{3, 4, 5})) << "the vector is viewed in place";
}

TEST(Skip, OwnsATemporaryContainer) {
    // The temporary vector ends with this statement, so the wrapper type holds int_vector by value
    // instead of int_vector const&.
    auto const view = int_vector{1, 2, 3} | skip(1);
    static_assert(std::is_same_v<
                  decltype(view),
                  skip_view<container_wrapper_view<int_vector, int_vector, true>, true> const>);
    EXPECT_EQ(test::forward(view), (int_vector{2, 3}));
}

TEST(Skip, PrintsWords) {
    std::array<char const*, 5> const words{"one", "two", "three", "four", "five"};
    EXPECT_EQ(test::output_of([&] { words | skip(2) | print; }), "three,four,five\n");
}

TEST(Skip, JumpsThroughEveryLayerWhoseStepsCannotBeSeen) {
    // Stepping one element at a time, each of these would take centuries.
    constexpr auto all = std::numeric_limits<std::uint64_t>::max();
    using values = std::vector<std::uint64_t>;
    // Both ends are included, so this range has 2^64 elements. In the first row take(all) drops
    // the final one, leaving 0 to all - 1, and skipping all - 5 of those leaves five. In the
    // second, last(all) drops the 0, so the walk starts at 1 + (all - 2) = all - 1.
    auto const numbers = range(std::uint64_t(0), all);
    struct {
        char const* what;
        values walked;
        values expected;
    } const cases[] = {
        {"take | skip", test::forward(numbers | take(all) | skip(all - 5)),
         {all - 5, all - 4, all - 3, all - 2, all - 1}},
        {"last | skip", test::forward(numbers | last(all) | skip(all - 2)), {all - 1, all}},
        {"reverse | skip", test::forward(numbers | reverse | skip(all - 1)), {1, 0}},
        {"take | reverse | skip", test::forward(numbers | take(all) | reverse | skip(all - 2)),
         {1, 0}},
        {"transform | skip",
         test::forward(numbers | transform([](std::uint64_t x) { return x / 2; }) | skip(all)),
         {all / 2}},
        {"skip | skip", test::forward(numbers | skip(all - 3) | skip(2)), {all - 1, all}},
        {"take | skip past the count", test::forward(numbers | take(10) | skip(all)), {}},
    };
    for (auto const& c : cases)
        EXPECT_EQ(c.walked, c.expected) << c.what;

    std::uint64_t sum = 0;
    // The three elements left are all - 3, all - 2 and all - 1. Subtracting all - 10 turns them
    // into 7, 8 and 9, so the sum stays small.
    for_each(numbers | take(all) | skip(all - 3), [&](std::uint64_t x) { sum += x - (all - 10); });
    EXPECT_EQ(sum, 7u + 8u + 9u) << "for_each walks the same jump";
}

TEST(Skip, ExactAtTheLimitsOfUint64) {
    // 2^64 elements, one more than a std::uint64_t counts, and 2^64 of long long.
    auto const all = range(0ull, ~0ull);
    auto const longs = range(LLONG_MIN, LLONG_MAX);
    // Skipping 5 of 2^64 leaves 2^64 - 5, which is ~0ull - 4. In the last row the two skips add up
    // to 2^64, which wraps to 0 in a std::uint64_t; a merged count that wrapped would skip nothing
    // instead of everything.
    struct {
        char const* what;
        std::uint64_t counted;
        std::uint64_t expected;
    } const cases[] = {
        {"skip(5)", all | skip(5) | count(), ~0ull - 4},
        {"skip(1)", all | skip(1) | count(), ~0ull},
        {"skip(2^64 - 1)", all | skip(~0ull) | count(), 1},
        {"long long, skip(5)", longs | skip(5) | count(), ~0ull - 4},
        {"reverse | skip(5)", all | reverse | skip(5) | count(), ~0ull - 4},
        {"skip(2^63) | skip(2^63 - 1)", all | skip(1ull << 63) | skip((1ull << 63) - 1) | count(),
         1},
        {"skip(2^63) | skip(2^63)", all | skip(1ull << 63) | skip(1ull << 63) | count(), 0},
    };
    for (auto const& c : cases)
        EXPECT_EQ(c.counted, c.expected) << c.what;
    // With nothing skipped the count is 2^64, which the result type cannot hold, so count() throws
    // rather than returning 0.
    EXPECT_THROW(all | skip(0) | count(), std::overflow_error);
}
