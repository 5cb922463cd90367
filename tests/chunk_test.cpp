/*
 * Tests chunk, which cuts a sequence into groups of a fixed length, the last one shorter when the
 * elements run out. Helpers copy the groups of a walk into nested vectors, and tables compare them
 * for containers, lists and ranges, in both directions and through further stages. Other tests
 * step and jump by hand, check that groups refer to the container's own elements, and reject a
 * length of zero. The last test uses a range of 2^64 elements, where sizes and positions no longer
 * fit the usual arithmetic.
 */
#include <rill/chunk.hpp>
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
#include <rill/to.hpp>
#include <rill/transform.hpp>

#include "test_support.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <list>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using int_vector = std::vector<int>;
using groups = std::vector<int_vector>;
using int_vector_view = container_wrapper_view<int_vector const&, int_vector, true>;

/// The groups of a chunk view, each walked forwards, or backwards when walked backwards.
template <class V>
groups forward_groups(V const& view) {
    groups out;
    for (auto const& g : test::forward(view))
        out.push_back(test::forward(g));
    return out;
}
// Both levels go backwards, so the groups {1, 2} and {3} come out as {{3}, {2, 1}}.
template <class V>
groups backward_groups(V const& view) {
    groups out;
    for (auto const& g : test::backward(view))
        out.push_back(test::backward(g));
    return out;
}

/// The groups in the other order, each reversed too.
groups mirrored(groups g) {
    groups out;
    for (auto it = g.rbegin(); it != g.rend(); ++it)
        out.emplace_back(it->rbegin(), it->rend());
    return out;
}

// Comparing with 0 rather than 1 keeps negative odd numbers, whose remainder is -1.
auto const odd = [](int x) { return x % 2 != 0; };
auto const joined = [](auto group) { return group | join(","); };

} // namespace

TEST(Chunk, GroupsConsecutiveElements) {
    using view_type = chunk_view<int_vector_view, true>;
    static_assert(
        std::is_same_v<decltype(std::declval<int_vector const&>() | chunk(2)), view_type>);
    // A group is a bounded take laid over the underlying view, not a copied vector, which is why
    // its type has no container of its own.
    static_assert(std::is_same_v<detail::element_t<view_type>,
                                 take_view<detail::resume_view<int_vector_view>, true>>);
    static_assert(is_view_v<detail::element_t<view_type>>, "a group is a view to pipe on");
    static_assert(walks_backward_v<view_type>);
    static_assert(walks_backward_v<detail::element_t<view_type>>);
    static_assert(!walks_backward_v<decltype(int_vector() | match(odd) | chunk(2))>,
                  "where the last group starts cannot be known without the size");
    static_assert(!walks_backward_v<decltype(int_vector() | skip(1) | chunk(2))>);
    static_assert(detail::stable_elements_v<detail::element_t<view_type>>,
                  "a group's elements are the container's");

    // The largest length must still give one group. Rounding up with size + length - 1 would wrap
    // for it: 7 + (2^64 - 1) - 1 becomes 5, and 5 / length is 0 groups.
    constexpr auto all = std::numeric_limits<std::uint64_t>::max();
    int_vector const seven{1, 2, 3, 4, 5, 6, 7};
    struct {
        std::uint64_t length;
        int_vector in;
        groups expected;
    } const cases[] = {
        {1, {}, {}},
        {3, {}, {}},
        {1, {1}, {{1}}},
        {2, {1}, {{1}}},
        {1, {1, 2, 3}, {{1}, {2}, {3}}},
        {2, seven, {{1, 2}, {3, 4}, {5, 6}, {7}}},
        {3, seven, {{1, 2, 3}, {4, 5, 6}, {7}}},
        {4, {1, 2, 3, 4, 5, 6, 7, 8}, {{1, 2, 3, 4}, {5, 6, 7, 8}}},
        {7, seven, {seven}},
        {8, seven, {seven}},
        {all, seven, {seven}},
    };
    for (auto const& c : cases) {
        std::list<int> const list(c.in.begin(), c.in.end());
        // For the empty inputs hi is 0, so range(1, hi) has to be empty as well.
        int const hi = static_cast<int>(c.in.size()); // each input is 1 to hi
        auto const chunked = c.in | chunk(c.length);
        EXPECT_EQ(forward_groups(chunked), c.expected) << "chunk(" << c.length << ") over " << hi;
        EXPECT_EQ(backward_groups(chunked), mirrored(c.expected))
            << "chunk(" << c.length << ") over " << hi;
        EXPECT_EQ(forward_groups(list | chunk(c.length)), c.expected) << "over a list";
        EXPECT_EQ(backward_groups(list | chunk(c.length)), mirrored(c.expected)) << "over a list";
        EXPECT_EQ(forward_groups(range(1, hi) | chunk(c.length)), c.expected) << "over a range";
        EXPECT_EQ(backward_groups(range(1, hi) | chunk(c.length)), mirrored(c.expected))
            << "over a range";
        // This is an ASSERT because the loop below indexes the expected groups by position and
        // must not run past them.
        ASSERT_EQ(detail::known_size(chunked), c.expected.size());
        std::size_t i = 0;
        for (auto const& g : test::forward(chunked))
            EXPECT_EQ(detail::known_size(g), c.expected[i++].size()) << "a group knows its length";
    }
}

TEST(Chunk, GroupsPipeOn) {
    int_vector const ten{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // Each pipeline has its own type, so every row is walked into strings while the table is
    // built. The place of reverse matters: after chunk(4) it starts with the short group 9,10,
    // inside transform it turns only the elements of each group, and before chunk(4) it makes the
    // groups count from 10 down. match(odd) keeps the odd numbers, while filter(odd) drops them.
    struct {
        char const* what;
        std::vector<std::string> actual;
        std::vector<std::string> expected;
    } const cases[] = {
        {"chunk(3) | transform(join)",
         test::forward(ten | chunk(3) | transform(joined)),
         {"1,2,3", "4,5,6", "7,8,9", "10"}},
        {"chunk(4) | reverse | transform(join)",
         test::forward(ten | chunk(4) | reverse | transform(joined)),
         {"9,10", "5,6,7,8", "1,2,3,4"}},
        {"chunk(4) | transform(reverse | join)",
         test::forward(ten | chunk(4) | transform([](auto g) { return g | reverse | join(","); })),
         {"4,3,2,1", "8,7,6,5", "10,9"}},
        {"chunk(3) | transform(last(2) | join)",
         test::forward(ten | chunk(3) | transform([](auto g) { return g | last(2) | join(","); })),
         {"2,3", "5,6", "8,9", "10"}},
        {"match | chunk(2)",
         test::forward(ten | match(odd) | chunk(2) | transform(joined)),
         {"1,3", "5,7", "9"}},
        {"match | chunk(2) | transform(reverse | join)",
         test::forward(ten | match(odd) | chunk(2) |
                       transform([](auto g) { return g | reverse | join(","); })),
         {"3,1", "7,5", "9"}},
        {"filter | chunk(3)",
         test::forward(ten | filter(odd) | chunk(3) | transform(joined)),
         {"2,4,6", "8,10"}},
        {"skip(3) | chunk(3)",
         test::forward(ten | skip(3) | chunk(3) | transform(joined)),
         {"4,5,6", "7,8,9", "10"}},
        {"reverse | chunk(4)",
         test::forward(ten | reverse | chunk(4) | transform(joined)),
         {"10,9,8,7", "6,5,4,3", "2,1"}},
        {"chunk(2) | chunk(2)",
         test::forward(range(1, 5) | chunk(2) | chunk(2) |
                       transform([](auto outer) { return outer | transform(joined) | join("|"); })),
         {"1,2|3,4", "5"}},
        {"chunk(3) | take(2)",
         test::forward(ten | chunk(3) | take(2) | transform(joined)),
         {"1,2,3", "4,5,6"}},
    };
    for (auto const& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.what;
    EXPECT_EQ(test::output_of([&] {
                  ten | chunk(4) | transform([](auto g) { return g | join("+"); }) | print;
              }),
              "1+2+3+4,5+6+7+8,9+10\n");
}

TEST(Chunk, SinksWalkEachGroupExactly) {
    int_vector const v{1, 2, 3, 4, 5, 6, 7};
    std::list<int> const l(v.begin(), v.end());
    // Over seven elements, 3 and 4 leave a short last group of 1 and 3 elements, 7 fits exactly,
    // and 8 is longer than the input.
    for (std::uint64_t length : {1, 3, 4, 7, 8}) {
        for (auto const& g : test::forward(v | chunk(length)))
            EXPECT_EQ(test::walks_against_steps(g), "") << length;
        for (auto const& g : test::forward(l | chunk(length)))
            EXPECT_EQ(test::walks_against_steps(g), "") << length << " over a list";
    }
}

TEST(Chunk, GroupsReferToTheContainer) {
    int_vector const v{1, 2, 3, 4, 5};
    // The temporary view and its iterator are gone after this statement, so the group has to stand
    // on its own. It still refers to v, which must outlive it: the second group starts at index 2,
    // and the address check below shows that no copy is handed out.
    auto const second = *std::next((v | chunk(2)).begin());
    auto const it = second.begin();
    EXPECT_EQ(&*it, &v[2]);
    EXPECT_EQ(test::forward(second), (int_vector{3, 4}))
        << "a group outlives the walk it came from";
    EXPECT_EQ(test::backward(second), (int_vector{4, 3}));
}

TEST(Chunk, TurnsAroundAtEitherEnd) {
    int_vector const v{1, 2, 3, 4, 5};
    auto view = v | chunk(2);
    auto const first_of = [&] { return test::forward(view.current()); };
    ASSERT_TRUE(view.last());
    EXPECT_EQ(first_of(), (int_vector{5}));
    // Stepping back from the short group must move the start by a whole length, from index 4 to
    // index 2, and not by the one element that {5} holds.
    ASSERT_TRUE(view.previous());
    EXPECT_EQ(first_of(), (int_vector{3, 4}));
    ASSERT_TRUE(view.previous());
    EXPECT_FALSE(view.previous()) << "in front of the front";
    // The failed previous() counts as a position in front of the first group, so next() returns to
    // that group instead of passing over it.
    ASSERT_TRUE(view.next()) << "back onto the first group";
    EXPECT_EQ(first_of(), (int_vector{1, 2}));
    ASSERT_TRUE(view.next());
    ASSERT_TRUE(view.next());
    EXPECT_FALSE(view.next()) << "past the end";
    ASSERT_TRUE(view.previous()) << "back onto the last group";
    EXPECT_EQ(first_of(), (int_vector{5}));
    EXPECT_TRUE(view.first());
    // The view already stands on {1, 2}, yet the helper's walk starts from the front and lists
    // that group too.
    EXPECT_EQ(forward_groups(view), (groups{{1, 2}, {3, 4}, {5}}));
}

TEST(Chunk, JumpsLandWhereStepsDo) {
    int_vector const v{1, 2, 3, 4, 5, 6, 7, 8};
    std::list<int> const l(v.begin(), v.end());
    auto const read = [](auto group) { return test::forward(group); };
    for (std::uint64_t length : {1, 2, 3, 7, 8, 9}) {
        EXPECT_EQ(test::jumps_against_steps(v | chunk(length), 10, read), "") << length;
        EXPECT_EQ(test::jumps_against_steps(l | chunk(length), 10, read), "") << length;
        EXPECT_EQ(test::jumps_against_steps(range(1, 8) | chunk(length), 10, read), "");
        EXPECT_EQ(test::jumps_against_steps(v | match(odd) | chunk(length), 10, read), "");
    }
    // The dereference binds tighter than the pipe, so take(count) shortens the first group, {1, 2,
    // 3}, and not the sequence of groups. A count of 3 takes it whole.
    for (std::uint64_t count : {1, 2, 3})
        EXPECT_EQ(test::jumps_against_steps(*(v | chunk(3)).begin() | take(count), 4), "")
            << "a group jumps too";
}

TEST(Chunk, RejectsGroupsOfZero) {
#if defined(__cpp_exceptions)
    // One message, whichever way the zero comes in.
    EXPECT_EQ(test::invalid_argument_of([] { return chunk(0); }),
              "chunk needs groups of at least 1 element");
    // Building the view directly goes round chunk(), so the constructor has to reject the zero
    // itself.
    EXPECT_EQ(
        test::invalid_argument_of([] { return chunk_view<range_view<int>, true>(range(1, 3), 0); }),
        "chunk needs groups of at least 1 element");
#endif
    // The smallest length allowed. It stays outside the guard so that the test still checks
    // something in a build without exceptions.
    EXPECT_EQ(forward_groups(range(1, 2) | chunk(1)), (groups{{1}, {2}}));
}

TEST(Chunk, ExactAtTheLimitsOfUint64) {
    // 2^64 elements, one more than a std::uint64_t counts.
    auto const all = range(0ull, ~0ull);
    constexpr unsigned long long top = ~0ull;
    using values = std::vector<unsigned long long>;
    // Keeps "no such group" apart from an empty group by returning nullopt. The elements are
    // copied into memory, so the table expects at most two of them per row; the huge groups
    // further down are only counted.
    auto const collected = [](auto const& group) -> std::optional<values> {
        if (!group)
            return std::nullopt;
        return *group | to<std::vector>();
    };
    // 2^64 elements make 2^63 groups of two, so skipping 2^63 - 1 groups leaves just the last one.
    // Skipping 2^64 - 1 must leave none, though the start index would wrap: (2^64 - 1) * 2 becomes
    // 2^64 - 2, exactly where the last group starts. With groups of 2^63 the product wraps to
    // 2^63, the start of the second and last group.
    struct {
        char const* what;
        std::optional<values> actual;
        std::optional<values> expected;
    } const cases[] = {
        {"chunk(2) | back()", collected(all | chunk(2) | back()), values{top - 1, top}},
        {"chunk(3) | back(): 2^64 = 3 q + 1", collected(all | chunk(3) | back()), values{top}},
        {"chunk(2) | reverse | skip(1) | front()",
         collected(all | chunk(2) | reverse | skip(1) | front()), values{top - 3, top - 2}},
        {"chunk(2) | skip(2^63 - 1) | front()",
         collected(all | chunk(2) | skip((1ull << 63) - 1) | front()), values{top - 1, top}},
        {"chunk(2) | skip(2^64 - 1) | front(), one jump",
         collected(all | chunk(2) | skip(top) | front()), std::nullopt},
        {"chunk(2^63) | skip(2^64 - 1) | front()",
         collected(all | chunk(1ull << 63) | skip(top) | front()), std::nullopt},
    };
    for (auto const& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.what;

    // The total of 2^64 would itself wrap to 0, so the last group's length cannot come from a
    // plain size. For length 2^63 + 1 it is 2^64 - (2^63 + 1) = 2^63 - 1, and for 2^63 the last
    // group is full. Counts this large have to be worked out, since walking the elements would not
    // finish in practical time.
    struct {
        char const* what;
        std::uint64_t actual;
        std::uint64_t expected;
    } const counts[] = {
        {"chunk(2^64 - 1) | count()", all | chunk(top) | count(), 2},
        {"chunk(2) | count()", all | chunk(2) | count(), 1ull << 63},
        {"the first group of chunk(2^64 - 1)", *(all | chunk(top) | front()) | count(), top},
        {"the last group of chunk(2^64 - 1)", *(all | chunk(top) | back()) | count(), 1},
        {"the last group of chunk(2^63 + 1)", *(all | chunk((1ull << 63) + 1) | back()) | count(),
         (1ull << 63) - 1},
        {"the last group of chunk(2^63)", *(all | chunk(1ull << 63) | back()) | count(),
         1ull << 63},
    };
    for (auto const& c : counts)
        EXPECT_EQ(c.actual, c.expected) << c.what;
}
