/*
 * Tests chunk_by, which cuts a sequence between two neighbours where the predicate fails for them
 * and hands out each run as a view. The helpers copy the runs of a walk, from either end, into
 * nested vectors that compare with one ==. Tables of inputs check the runs, shared logs record the
 * predicate calls and element reads that a walk costs, and the last test steps one view by hand
 * across both ends.
 */
#include <rill/chunk_by.hpp>
#include <rill/container.hpp>
#include <rill/join.hpp>
#include <rill/match.hpp>
#include <rill/range.hpp>
#include <rill/reverse.hpp>
#include <rill/take.hpp>
#include <rill/transform.hpp>

#include "test_support.hpp"

#include <gtest/gtest.h>

#include <iterator>
#include <list>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using test::calls;
using test::int_vector;
using runs = std::vector<int_vector>;
using int_vector_view = container_wrapper_view<int_vector const&, int_vector, true>;

/// A run's elements, walked forwards.
auto const elements_of = [](auto run) { return test::forward(run); };

template <class V>
runs forward_runs(V const& view) {
    runs out;
    for (auto const& r : test::forward(view))
        out.push_back(test::forward(r));
    return out;
}
template <class V>
runs backward_runs(V const& view) {
    runs out;
    for (auto const& r : test::backward(view))
        out.push_back(test::backward(r));
    return out;
}
// Turns round both the order of the runs and the elements in each, so {{1, 2}, {0}} becomes {{0},
// {2, 1}}. That is what a backward walk must give, since the cuts fall at the same places from
// either end.
runs mirrored(runs r) {
    runs out;
    for (auto it = r.rbegin(); it != r.rend(); ++it)
        out.emplace_back(it->rbegin(), it->rend());
    return out;
}

/// Holds while the elements do not go down.
struct rising {
    bool operator()(int a, int b) const { return a <= b; }
};

} // namespace

TEST(ChunkBy, YieldsTheRunsInWhichThePredicateHolds) {
    using view_type = chunk_by_view<int_vector_view, rising, true>;
    static_assert(std::is_same_v<decltype(std::declval<int_vector const&>() | chunk_by(rising{})),
                                 view_type>);
    static_assert(is_view_v<detail::element_t<view_type>>, "a run is a view to pipe on");
    static_assert(walks_backward_v<view_type>);
    auto const positive = [](int x) { return x > 0; };
    static_assert(walks_backward_v<decltype(int_vector() | match(positive) |
                                                           chunk_by(rising{}))>,
                  "runs are found from either end, so no size is needed");
    static_assert(detail::has_same_position_v<view_type>);

    // In 1, 2, 2, 1, 5, 0 the predicate fails for (2, 1) and (5, 0), which leaves three runs. An
    // empty input has no runs, not one empty run.
    struct {
        int_vector in;
        runs expected;
    } const cases[] = {
        {{}, {}},
        {{1}, {{1}}},
        {{1, 2, 3}, {{1, 2, 3}}},
        {{3, 2, 1}, {{3}, {2}, {1}}},
        {{1, 2, 2, 1, 5, 0}, {{1, 2, 2}, {1, 5}, {0}}},
        {{4, 1, 1, 1}, {{4}, {1, 1, 1}}},
    };
    for (auto const& c : cases) {
        std::list<int> const list(c.in.begin(), c.in.end());
        EXPECT_EQ(forward_runs(c.in | chunk_by(rising{})), c.expected) << c.in.size();
        EXPECT_EQ(backward_runs(c.in | chunk_by(rising{})), mirrored(c.expected)) << c.in.size();
        EXPECT_EQ(forward_runs(list | chunk_by(rising{})), c.expected) << "over a list";
        EXPECT_EQ(backward_runs(list | chunk_by(rising{})), mirrored(c.expected)) << "over a list";
        // mirrored() cannot supply this expectation, because the relation is not symmetric: 3, 2,
        // 1 gives three runs, but reversed it rises and gives one. A reversed copy of the input is
        // cut instead.
        EXPECT_EQ(
            forward_runs(c.in | reverse | chunk_by(rising{}) | reverse),
            forward_runs(int_vector(c.in.rbegin(), c.in.rend()) | chunk_by(rising{}) | reverse));
        auto const view = c.in | chunk_by(rising{});
        EXPECT_EQ(std::distance(view.begin(), view.end()),
                  static_cast<std::ptrdiff_t>(c.expected.size()));
        EXPECT_EQ(test::jumps_against_steps(view, 4, [](auto run) { return test::forward(run); }),
                  "");
    }
    auto const joined = [](auto run) { return run | join("+"); };
    EXPECT_EQ(range(1, 9) | chunk_by([](int a, int b) { return a / 3 == b / 3; }) |
                  transform(joined) | join(","),
              "1+2,3+4+5,6+7+8,9");
    std::vector<std::string> const words{"apple", "avocado", "banana", "cherry", "cranberry"};
    EXPECT_EQ(words | chunk_by([](auto const& a, auto const& b) { return a[0] == b[0]; }) |
                  transform([](auto run) { return run | join("/"); }) | join(" "),
              "apple/avocado banana cherry/cranberry");
}

TEST(ChunkBy, CallsThePredicateOncePerAdjacentPairPerWalk) {
    int_vector const v{1, 2, 1, 3, 3};
    calls log;
    // The predicate logs through a pointer, so copies of the view write to the same log, which has
    // to outlive them.
    auto const view = v | chunk_by(test::logged{&log, "<=", rising{}});
    // Five elements have four neighbouring pairs, so a full walk costs four calls, with the
    // arguments in sequence order even when walking backwards. The first run alone costs two: 1<=2
    // extends it and 2<=1 ends it.
    test::logged_walk<decltype(view), runs> const walks[] = {
        {"walked forwards", forward_runs, {{1, 2}, {1, 3, 3}}, {"1<=2", "2<=1", "1<=3", "3<=3"}},
        {"walked backwards", backward_runs, {{3, 3, 1}, {2, 1}}, {"3<=3", "1<=3", "2<=1", "1<=2"}},
        {"through a driver",
         [](auto const& w) { return test::driven(w, elements_of); },
         {{1, 2}, {1, 3, 3}},
         {"1<=2", "2<=1", "1<=3", "3<=3"}},
        {"the first run only",
         [](auto const& w) { return test::driven(w | take(1), elements_of); },
         {{1, 2}},
         {"1<=2", "2<=1"}},
        {"the first run, walked both ways: walking a run calls nothing",
         [](auto const& w) {
             auto walk = w;
             if (!walk.first())
                 return runs{};
             auto const run = walk.current();
             return runs{test::forward(run), test::backward(run)};
         },
         {{1, 2}, {2, 1}},
         {"1<=2", "2<=1"}},
    };
    test::expect_logged_walks(view, log, walks);
}

TEST(ChunkBy, ComputedElementsAreReadOncePerWalk) {
    calls log;
    auto const tenth = [&log](int x) {
        log.push_back("f" + std::to_string(x));
        return x / 10;
    };
    auto const view = int_vector{1, 5, 12, 15, 30} | transform(tenth) |
                      chunk_by([](int a, int b) { return a == b; });
    EXPECT_EQ(view | transform([](auto run) { return run | join("+"); }) | join(","), "0+0,1+1,3");
    // Each run's elements are read again when the run is walked.
    EXPECT_EQ(log, (calls{"f1", "f5", "f12", "f1", "f5", "f15", "f30", "f12", "f15", "f30"}));
}

TEST(ChunkBy, TurnsAroundAtEitherEnd) {
    int_vector const v{1, 2, 0, 5};
    auto view = v | chunk_by(rising{});
    auto const run = [&] { return test::forward(view.current()); };
    ASSERT_TRUE(view.first());
    EXPECT_FALSE(view.previous()) << "in front of the front";
    // The failed previous() left the view in front of the first run, so this step lands on {1, 2},
    // not on {0, 5}.
    ASSERT_TRUE(view.next());
    EXPECT_EQ(run(), (int_vector{1, 2}));
    ASSERT_TRUE(view.next());
    EXPECT_EQ(run(), (int_vector{0, 5}));
    EXPECT_FALSE(view.next()) << "past the end";
    ASSERT_TRUE(view.previous());
    EXPECT_EQ(run(), (int_vector{0, 5}));
    ASSERT_TRUE(view.previous());
    EXPECT_EQ(run(), (int_vector{1, 2}));
    ASSERT_TRUE(view.next());
    EXPECT_EQ(run(), (int_vector{0, 5})) << "forwards again after walking back";
}
