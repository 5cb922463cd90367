/*
 * Checks count in three respects: the number it returns, the work it does to get it, and what
 * happens when the number does not fit. Tables cover the results of many pipelines, while counters
 * inside the predicates and functions show that a view of known size is answered without a walk
 * and that a filtered one is tested step by step. The last test works around 2^64 elements, where
 * count must be exact up to 2^64 - 1 and throw std::overflow_error beyond.
 */
#include <rill/concat.hpp>
#include <rill/container.hpp>
#include <rill/count.hpp>
#include <rill/filter.hpp>
#include <rill/match.hpp>
#include <rill/range.hpp>
#include <rill/reverse.hpp>
#include <rill/skip.hpp>
#include <rill/split.hpp>
#include <rill/take.hpp>
#include <rill/transform.hpp>

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <list>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using ints = std::vector<int>;

// Serves as a predicate and, since count does not look at values, also as a function for
// transform.
auto const odd = [](int x) { return x % 2 != 0; };

} // namespace

TEST(Count, CountsTheElements) {
    static_assert(std::is_same_v<decltype(ints{} | count()), std::uint64_t>);
    ints const v{1, 2, 3, 4, 5, 6, 7};
    std::list<int> const l(v.begin(), v.end());
    // Counted twice below, to show that counting leaves the stored view unchanged.
    auto const stored = v | skip(2);
    // match keeps what the predicate accepts and filter drops it, so the same seven numbers give 4
    // with match(odd) and 3 with filter(odd). The sum UINT_MAX + 1 is computed in 64 bits, because
    // in unsigned int it would wrap to 0.
    struct {
        char const* what;
        std::uint64_t counted;
        std::uint64_t expected;
    } const cases[] = {
        {"vector", v | count(), 7},
        {"empty vector", ints{} | count(), 0},
        {"list", l | count(), 7},
        {"list | skip(3)", l | skip(3) | count(), 4},
        {"reverse", v | reverse | count(), 7},
        {"match", v | match(odd) | count(), 4},
        {"filter", l | filter(odd) | count(), 3},
        {"match | transform", v | match(odd) | transform(odd) | count(), 4},
        {"match | reverse", v | match(odd) | reverse | count(), 4},
        {"match | take | reverse", l | match(odd) | take(3) | reverse | count(), 3},
        {"concat | match", v | concat(l) | match(odd) | count(), 8},
        {"concat of matches", v | match(odd) | concat(l | skip(1) | match(odd)) | count(), 7},
        {"concat of a match and a vector", v | match(odd) | concat(v) | count(), 11},
        {"concat of empty parts", ints{} | concat(ints{} | match(odd)) | count(), 0},
        {"take(3)", v | take(3) | count(), 3},
        {"take beyond the end", l | take(30) | count(), 7},
        {"last(2)", v | last(2) | count(), 2},
        {"skip(2), stored", stored | count(), 5},
        {"skip(2), stored, again", stored | count(), 5},
        {"skip beyond the end", v | skip(9) | count(), 0},
        {"owning view", container_copy_view(v) | count(), 7},
        {"range", range(-3, 3) | count(), 7},
        {"empty range", range(3, -3) | count(), 0},
        {"range of all ints", range(INT_MIN, INT_MAX) | count(), std::uint64_t(UINT_MAX) + 1},
        {"range of all ints, skipped", range(INT_MIN, INT_MAX) | skip(10) | count(),
         std::uint64_t(UINT_MAX) - 9},
        {"range to the largest long long", range(LLONG_MAX - 4, LLONG_MAX) | count(), 5},
        {"split pieces", std::string("a,b,,c") | split(",") | count(), 4},
        {"a string literal counts its zero", "ab" | count(), 3},
    };
    for (auto const& c : cases)
        EXPECT_EQ(c.counted, c.expected) << c.what;
}

TEST(Count, TestsEachElementOnceAndReadsNone) {
    ints const v{1, 2, 3, 4, 5, 6};
    int tested = 0;
    int read = 0;
    auto const counting_odd = [&tested](int x) {
        ++tested;
        return x % 2 != 0;
    };
    auto const counting_square = [&read](int x) {
        ++read;
        return x * x;
    };
    EXPECT_EQ(v | match(counting_odd) | transform(counting_square) | count(), 3u);
    EXPECT_EQ(tested, 6) << "the predicate runs once per element, as a loop of next() calls";
    EXPECT_EQ(read, 0) << "counting reads no element";

    tested = 0;
    // The three odd elements of the first part are found by testing all six; the second part adds
    // its size of 6 unread, making 9.
    EXPECT_EQ(v | match(counting_odd) | concat(v | transform(counting_square)) | count(), 9u);
    EXPECT_EQ(tested, 6);
    EXPECT_EQ(read, 0) << "a part that knows its size is not walked";
    tested = 0;
    // Here filter sits above transform, so each of the six squares must be computed to be tested.
    // The even values are 4, 16 and 36 from the squares and 2, 4 and 6 from v. read was still 0
    // before this line, so it needed no reset.
    EXPECT_EQ(v | transform(counting_square) | concat(v) | filter(counting_odd) | count(), 6u);
    EXPECT_EQ(tested, 12) << "the predicate runs once per element below it";
    EXPECT_EQ(read, 6) << "and reads them, as the steps of next() do";
}

TEST(Count, TestsAReversedViewBackToFront) {
    ints const v{1, 2, 3, 4};
    std::vector<int> seen;
    auto const logging_odd = [&seen](int x) {
        seen.push_back(x);
        return x % 2 != 0;
    };
    EXPECT_EQ(v | match(logging_odd) | reverse | count(), 2u);
    // The order matters for a predicate with side effects: counting may not switch to a
    // front-to-back walk merely because the number would be the same.
    EXPECT_EQ(seen, (std::vector<int>{4, 3, 2, 1})) << "as a walk of the reversed view tests them";
}

TEST(Count, AgreesWithTheKnownSize) {
    // Where a view knows its size, count answers it without walking: the two must agree.
    ints const v{1, 2, 3, 4, 5};
    // Compares both answers with the same literal, not just with each other, so a shared error
    // would show. The if constexpr keeps known_size from being instantiated for a view that does
    // not know its size.
    auto const check = [](auto const& view, std::uint64_t expected) {
        using V = std::decay_t<decltype(view)>;
        if constexpr (detail::has_known_size_v<V>) {
            EXPECT_EQ(detail::known_size(view), expected);
        }
        EXPECT_EQ(view | count(), expected);
    };
    check(container_view(v), 5);
    check(v | reverse, 5);
    check(v | take(3), 3);
    check(v | take(9), 5);
    check(v | last(2), 2);
    check(v | skip(4), 1);
    check(v | skip(6), 0);
    check(range(1, 10), 10);
    check(range(1, 10) | skip(3) | take(4), 4);
    check(v | transform(odd), 5);
}

TEST(Count, ThrowsWhereTheCountDoesNotFit) {
    // 2^64 elements, one more than a std::uint64_t holds; the counts below them are exact.
    auto const all = range(0ull, ~0ull);
    // Also 2^64 elements, reached through a signed type, where the difference of the bounds does
    // not fit in long long.
    auto const longs = range(LLONG_MIN, LLONG_MAX);
    struct {
        char const* what;
        std::uint64_t counted;
        std::uint64_t expected;
    } const cases[] = {
        {"all but the largest unsigned long long", range(0ull, ~0ull - 1) | count(), ~0ull},
        {"all but the smallest long long", range(LLONG_MIN + 1, LLONG_MAX) | count(), ~0ull},
        {"all, stepped by 2", range(0ull, ~0ull, 2) | count(), 1ull << 63},
        {"all | take(2^64 - 1)", all | take(~0ull) | count(), ~0ull},
        {"all | last(2^64 - 1)", all | last(~0ull) | count(), ~0ull},
        {"all | skip(1)", all | skip(1) | count(), ~0ull},
    };
    for (auto const& c : cases)
        EXPECT_EQ(c.counted, c.expected) << c.what;

    auto const square = [](unsigned long long x) { return x * x; };
    EXPECT_THROW(all | count(), std::overflow_error);
    EXPECT_THROW(longs | count(), std::overflow_error);
    EXPECT_THROW(range(0ull, ~0ull, 1) | count(), std::overflow_error);
    EXPECT_THROW(range(~0ull, 0ull, -1) | count(), std::overflow_error);
    EXPECT_THROW(all | reverse | count(), std::overflow_error);
    EXPECT_THROW(all | transform(square) | count(), std::overflow_error);
    EXPECT_THROW(all | skip(0) | count(), std::overflow_error);
    // Neither part is too large by itself: 2^64 - 1 elements and one more. It is their sum that no
    // longer fits, so the addition has to be checked too.
    EXPECT_THROW(range(1ull, ~0ull) | concat(range(0ull, 0ull)) | count(), std::overflow_error);
    EXPECT_THROW(all | concat(all) | count(), std::overflow_error);
    // EXPECT_THROW does not look at the message, so the call is made once more to read it. That it
    // throws is already asserted above.
    try {
        (void)(all | count());
    } catch (std::overflow_error const& e) {
        EXPECT_STREQ(e.what(), "count: the view has more elements than a std::uint64_t holds");
    }
}
