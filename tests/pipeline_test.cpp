// Whole pipelines: the drivers walk views their own, faster way, and must agree with the
// protocol walk on every element and on every call a caller can see.
#include <rill.hpp>

#include "test_support.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <list>
#include <string>
#include <vector>

namespace {

using ints = std::vector<int>;
using calls = std::vector<std::string>;

/// The elements for_each hands on.
template <class V>
test::element_vector<V> by_for_each(V const& view) {
    test::element_vector<V> out;
    for_each(view, [&](auto const& e) { out.push_back(e); });
    return out;
}

/// The elements apply hands on, checking its flags on the way.
template <class V>
test::element_vector<V> by_apply(V const& view) {
    test::element_vector<V> out;
    bool last_seen = false;
    ::apply(view, [&](auto const& e, bool is_first, bool is_last) {
        EXPECT_EQ(is_first, out.empty());
        EXPECT_FALSE(last_seen);
        last_seen = is_last;
        out.push_back(e);
    });
    EXPECT_EQ(last_seen, !out.empty());
    return out;
}

/// Checks that every way of walking the view yields what the protocol walk yields.
template <class V>
void expect_walks_agree(V const& view, test::element_vector<V> const& expected) {
    EXPECT_EQ(test::forward(view), expected) << "protocol walk";
    EXPECT_EQ(by_for_each(view), expected) << "for_each";
    EXPECT_EQ(by_apply(view), expected) << "apply";
    test::element_vector<V> sunk;
    view | [&](detail::element_t<V> e) { sunk.push_back(e); };
    EXPECT_EQ(sunk, expected) << "callable sink";
}

/// A predicate and a callable that log their calls, so walks can be compared call by call.
struct logged {
    calls* log;
    bool operator()(int x) const {
        log->push_back("p" + std::to_string(x));
        return x % 3 != 0;
    }
};
struct logged_square {
    calls* log;
    long operator()(int x) const {
        log->push_back("f" + std::to_string(x));
        return long(x) * x;
    }
};

/// Walks the view by its protocol or by for_each, logging each element handed on.
template <class V>
void walk_logging(V const& view, calls& log, bool by_protocol) {
    if (by_protocol) {
        auto walk = view;
        for (bool on = walk.first(); on; on = walk.next())
            log.push_back("sink" + std::to_string(walk.current()));
    } else {
        for_each(view, [&](auto const& x) { log.push_back("sink" + std::to_string(x)); });
    }
}

} // namespace

TEST(Pipelines, DriversAgreeWithTheProtocolWalk) {
    ints const v{1, 2, 3, 4, 5, 6, 7};
    std::list<int> const l{1, 2, 3, 4, 5, 6, 7};
    auto const is_odd = [](int x) { return x % 2 != 0; };

    expect_walks_agree(v | reverse, {7, 6, 5, 4, 3, 2, 1});
    expect_walks_agree(l | reverse | reverse, {1, 2, 3, 4, 5, 6, 7});
    expect_walks_agree(v | match(is_odd), {1, 3, 5, 7});
    expect_walks_agree(v | filter(is_odd) | reverse, {6, 4, 2});
    expect_walks_agree(v | reverse | match(is_odd) | take(2), {7, 5});
    expect_walks_agree(v | take(3), {1, 2, 3});
    expect_walks_agree(v | take(30), {1, 2, 3, 4, 5, 6, 7});
    expect_walks_agree(v | last(3), {5, 6, 7});
    expect_walks_agree(v | last(30), {1, 2, 3, 4, 5, 6, 7});
    expect_walks_agree(l | last(2), {6, 7});
    expect_walks_agree(v | take(5) | reverse, {5, 4, 3, 2, 1});
    expect_walks_agree(v | skip(4), {5, 6, 7});
    expect_walks_agree(v | skip(7), {});
    expect_walks_agree(v | match(is_odd) | skip(1) | take(2), {3, 5});
    expect_walks_agree(v | transform([](int x) { return x * 10; }) | take(2), {10, 20});
    expect_walks_agree(v | skip(1) | reverse | reverse, {2, 3, 4, 5, 6, 7});
    expect_walks_agree(range(1, 10) | last(4), {7, 8, 9, 10});
    expect_walks_agree(range(1, 10) | skip(8), {9, 10});
    expect_walks_agree(range(1, 10) | reverse | skip(8), {2, 1});
    expect_walks_agree(range(1, 10) | reverse | take(3) | reverse, {8, 9, 10});
    expect_walks_agree(range(1, 100) | reverse | filter(is_odd) | take(3), {100, 98, 96});
    expect_walks_agree("a,b" | split(","), {"a", std::string("b\0", 2)});

    auto const below_five = [](int x) { return x < 5; };
    std::vector<ints> const grid{{}, {1, 2}, {}, {3}, {4, 5, 6}};
    expect_walks_agree(v | take_while(below_five), {1, 2, 3, 4});
    expect_walks_agree(v | take_while(below_five) | take(2), {1, 2});
    expect_walks_agree(l | reverse | take_while(is_odd), {7});
    expect_walks_agree(v | skip_while(below_five), {5, 6, 7});
    expect_walks_agree(l | skip_while(below_five) | reverse, {7, 6, 5});
    expect_walks_agree(range(1, 10) | skip_while(below_five) | last(2), {9, 10});
    expect_walks_agree(v | concat(l), {1, 2, 3, 4, 5, 6, 7, 1, 2, 3, 4, 5, 6, 7});
    expect_walks_agree(v | concat(range(8, 9)) | reverse | take(4), {9, 8, 7, 6});
    expect_walks_agree(v | concat(l) | take(8), {1, 2, 3, 4, 5, 6, 7, 1});
    expect_walks_agree(v | concat(l) | skip(5) | take(3), {6, 7, 1});
    expect_walks_agree(v | take(2) | concat(v | match(is_odd)) | last(3), {3, 5, 7});
    expect_walks_agree(grid | flatten(), {1, 2, 3, 4, 5, 6});
    expect_walks_agree(grid | flatten() | reverse | take(4), {6, 5, 4, 3});
    expect_walks_agree(grid | flatten() | skip(2) | take(2), {3, 4});
    expect_walks_agree(range(0, 3) | transform([](int n) { return range(1, n); }) | flatten(),
                       {1, 1, 2, 1, 2, 3});
    expect_walks_agree(range(0, 3) | transform([](int n) { return ints(n, n); }) | flatten() |
                           take(4),
                       {1, 2, 2, 3});
}

TEST(Pipelines, DriversAgreeAtTheLimitsOfTheIntegerType) {
    expect_walks_agree(range(INT_MAX - 2, INT_MAX) | skip(1), {INT_MAX - 1, INT_MAX});
    expect_walks_agree(range(INT_MAX - 2, INT_MAX) | skip(3), {});
    expect_walks_agree(range(INT_MAX - 2, INT_MAX) | last(2), {INT_MAX - 1, INT_MAX});
    expect_walks_agree(range(INT_MAX - 2, INT_MAX) | last(5), {INT_MAX - 2, INT_MAX - 1, INT_MAX});
    expect_walks_agree(range(INT_MIN, INT_MIN + 2) | reverse | skip(2), {INT_MIN});
    expect_walks_agree(range(INT_MIN, INT_MIN + 2) | reverse | last(2), {INT_MIN + 1, INT_MIN});
    expect_walks_agree(range(INT_MIN, INT_MAX) | take(2), {INT_MIN, INT_MIN + 1});
    expect_walks_agree(range(INT_MIN, INT_MAX) | reverse | take(2), {INT_MAX, INT_MAX - 1});
    expect_walks_agree(range(INT_MIN, INT_MAX) | skip(std::uint64_t(UINT_MAX)), {INT_MAX});
    expect_walks_agree(range(LLONG_MAX - 1, LLONG_MAX) | last(1), {LLONG_MAX});
    expect_walks_agree(range(LLONG_MIN, LLONG_MAX) | skip(UINT64_MAX), {LLONG_MAX});
    expect_walks_agree(range(0u, UINT_MAX) | reverse | take(1), {UINT_MAX});
}

TEST(Pipelines, DriversMakeTheProtocolWalksCallsInItsOrder) {
    ints const v{1, 2, 3, 4, 5, 6, 7, 8, 9};
    calls protocol_log;
    calls driver_log;
    auto pipeline = [&](calls& log) {
        return v | reverse | match(logged{&log}) | transform(logged_square{&log}) | take(4);
    };

    auto const protocol_view = pipeline(protocol_log);
    auto walk = protocol_view;
    for (bool on = walk.first(); on; on = walk.next())
        protocol_log.push_back("sink" + std::to_string(walk.current()));

    for_each(pipeline(driver_log),
             [&](long x) { driver_log.push_back("sink" + std::to_string(x)); });
    EXPECT_EQ(driver_log, protocol_log);
    EXPECT_EQ(driver_log, (calls{"p9", "p8", "f8", "sink64", "p7", "f7", "sink49", "p6", "p5", "f5",
                                 "sink25", "p4", "f4", "sink16"}))
        << "take(4) stops before testing the element after the fourth";
}

TEST(Pipelines, DriversCallPredicatesAsTheProtocolWalkOfEachNewAdaptor) {
    ints const v{1, 2, 4, 5, 3, 6, 7};
    std::vector<ints> const grid{{1, 2}, {}, {3, 4, 5}, {6}};
    struct {
        char const* what;
        calls (*walk)(ints const&, std::vector<ints> const&, bool by_protocol);
    } const cases[] = {
        {"take_while",
         [](ints const& v, std::vector<ints> const&, bool by_protocol) {
             calls log;
             auto const view = v | take_while(logged{&log}) | transform(logged_square{&log});
             walk_logging(view, log, by_protocol);
             return log;
         }},
        {"skip_while | take",
         [](ints const& v, std::vector<ints> const&, bool by_protocol) {
             calls log;
             walk_logging(v | skip_while(logged{&log}) | take(2), log, by_protocol);
             return log;
         }},
        {"concat of matches | take",
         [](ints const& v, std::vector<ints> const&, bool by_protocol) {
             calls log;
             walk_logging(v | match(logged{&log}) | concat(v | match(logged{&log})) | take(7), log,
                          by_protocol);
             return log;
         }},
        {"reverse | concat",
         [](ints const& v, std::vector<ints> const&, bool by_protocol) {
             calls log;
             walk_logging(v | reverse | match(logged{&log}) | concat(v | take_while(logged{&log})),
                          log, by_protocol);
             return log;
         }},
        {"flatten | match | take",
         [](ints const&, std::vector<ints> const& grid, bool by_protocol) {
             calls log;
             walk_logging(grid | flatten() | match(logged{&log}) | take(3), log, by_protocol);
             return log;
         }},
    };
    for (auto const& c : cases)
        EXPECT_EQ(c.walk(v, grid, false), c.walk(v, grid, true)) << c.what;
}

TEST(Pipelines, ApplyStepsBeforeEachCallAsItsProtocolWalkDoes) {
    ints const v{1, 2, 3, 4, 5, 6};
    calls log;
    ::apply(v | match(logged{&log}) | take(3), [&](int x, bool, bool is_last) {
        log.push_back("f" + std::to_string(x) + (is_last ? "!" : ""));
    });
    EXPECT_EQ(log, (calls{"p1", "p2", "f1", "p3", "p4", "f2", "f4!"}));
}

TEST(Pipelines, SkipAndLastTestEveryElementTheyPassUnderAFilter) {
    ints const v{1, 2, 3, 4, 5, 6, 7, 8, 9};
    calls log;
    EXPECT_EQ(by_for_each(v | match(logged{&log}) | skip(2)), (ints{4, 5, 7, 8}));
    EXPECT_EQ(log.size(), v.size()) << "each element is tested once, dropped or not";

    log.clear();
    EXPECT_EQ(by_for_each(v | match(logged{&log}) | last(2)), (ints{7, 8}));
    EXPECT_EQ(log, (calls{"p9", "p8", "p7", "p8"}))
        << "last(2) steps back over 9 to 8 and 7, then walks forwards to 8";
}
