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

    expect_walks_agree(
        v | enumerate(),
        {{0, v[0]}, {1, v[1]}, {2, v[2]}, {3, v[3]}, {4, v[4]}, {5, v[5]}, {6, v[6]}});
    expect_walks_agree(l | match(is_odd) | enumerate() | take(2),
                       {{0, *l.begin()}, {1, *std::next(l.begin(), 2)}});
    expect_walks_agree(range(1, 10) | enumerate() | reverse | skip(7), {{2, 3}, {1, 2}, {0, 1}});
    expect_walks_agree(v | reverse | enumerate() | last(2), {{5, v[1]}, {6, v[0]}});
    expect_walks_agree(zip(v, range(1, 3)), {{v[0], 1}, {v[1], 2}, {v[2], 3}});
    expect_walks_agree(zip(l, v | take(2)) | reverse,
                       {{*std::next(l.begin()), v[1]}, {*l.begin(), v[0]}});
    expect_walks_agree(range(1, 9) | zip(v | match(is_odd)),
                       {{1, v[0]}, {2, v[2]}, {3, v[4]}, {4, v[6]}});
    expect_walks_agree(zip(v, l | reverse, range(0, 1)),
                       {{v[0], *l.rbegin(), 0}, {v[1], *std::next(l.rbegin()), 1}});
    auto const joined = [](auto group) { return group | join(","); };
    expect_walks_agree(v | chunk(3) | transform(joined), {"1,2,3", "4,5,6", "7"});
    expect_walks_agree(l | chunk(2) | reverse | take(2) | transform(joined), {"7", "5,6"});
    expect_walks_agree(v | filter(is_odd) | chunk(2) | transform(joined), {"2,4", "6"});
    expect_walks_agree(v | stride(3), {1, 4, 7});
    expect_walks_agree(l | stride(2) | reverse, {7, 5, 3, 1});
    expect_walks_agree(range(1, 10) | stride(4) | last(2), {5, 9});
    expect_walks_agree(v | match(is_odd) | stride(2) | take(5), {1, 5});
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

TEST(Pipelines, NewAdaptorsMakeTheProtocolWalksCalls) {
    ints const v{1, 2, 3, 4, 5, 6, 7, 8, 9};
    auto const compare = [&](auto pipeline, char const* what) {
        calls protocol_log;
        calls driver_log;
        auto walk = pipeline(protocol_log);
        for (bool on = walk.first(); on; on = walk.next())
            protocol_log.push_back("sink" + test::text_of(walk.current()));
        for_each(pipeline(driver_log),
                 [&](auto const& x) { driver_log.push_back("sink" + test::text_of(x)); });
        EXPECT_EQ(driver_log, protocol_log) << what;
        EXPECT_NE(driver_log.size(), 0u) << what;
    };
    auto const square = [](calls& log) { return transform(logged_square{&log}); };
    compare([&](calls& log) { return v | match(logged{&log}) | enumerate() | take(4); },
            "match | enumerate | take");
    compare([&](calls& log) { return v | reverse | match(logged{&log}) | stride(2); },
            "match | stride");
    compare([&](calls& log) { return v | match(logged{&log}) | stride(2) | take(2); },
            "match | stride | take");
    compare([&](calls& log) { return zip(v | match(logged{&log}), v | square(log)); },
            "zip of match and transform");
    compare([&](calls& log) { return zip(v | square(log), v | match(logged{&log})) | take(3); },
            "zip of transform and match, taken from");
    compare(
        [&](calls& log) {
            return v | match(logged{&log}) | chunk(2) |
                   transform([](auto g) { return g | join(","); });
        },
        "match | chunk");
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
