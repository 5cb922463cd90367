// Whole pipelines: the drivers walk views their own, faster way, and must agree with the
// protocol walk on every element and on every call a caller can see.
#include <rill.hpp>

#include "pipelines_in_a_header.hpp"
#include "test_support.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <list>
#include <numeric>
#include <optional>
#include <string>
#include <type_traits>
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
    // Set from is_last on each call, so it is still false on entry unless an earlier call already
    // claimed to be the last.
    bool last_seen = false;
    ::apply(view, [&](auto const& e, bool is_first, bool is_last) {
        // Nothing has been stored yet exactly when this is the first call.
        EXPECT_EQ(is_first, out.empty());
        EXPECT_FALSE(last_seen);
        last_seen = is_last;
        out.push_back(e);
    });
    // An empty view must make no call at all, and a non-empty one must have flagged its final
    // element.
    EXPECT_EQ(last_seen, !out.empty());
    return out;
}

/// Checks that every way of walking the view yields what the protocol walk yields.
template <class V>
void expect_walks_agree(V const& view, test::element_vector<V> const& expected) {
    // The protocol walk is itself checked against the literal values, so the drivers cannot merely
    // agree with it on a wrong answer.
    EXPECT_EQ(test::forward(view), expected) << "protocol walk";
    EXPECT_EQ(by_for_each(view), expected) << "for_each";
    EXPECT_EQ(by_apply(view), expected) << "apply";
    test::element_vector<V> sunk;
    view | [&](detail::element_t<V> e) { sunk.push_back(e); };
    EXPECT_EQ(sunk, expected) << "callable sink";
}

/// A predicate and a callable that log their calls, so walks can be compared call by call.
struct logged {
    // A pointer, so that copies of the predicate made while a pipeline is built or copied still
    // write to one log. The log must outlive those views.
    calls* log;
    bool operator()(int x) const {
        // Logged before the answer is known, so rejected elements leave a trace too: 3 records
        // "p3" and is then refused as a multiple of three.
        log->push_back("p" + std::to_string(x));
        return x % 3 != 0;
    }
};
struct logged_square {
    calls* log;
    long operator()(int x) const {
        log->push_back("f" + std::to_string(x));
        // Widened before multiplying, so the product is computed as a long.
        return long(x) * x;
    }
};

/// Walks the view by its protocol or by for_each, logging each element handed on.
template <class V>
void walk_logging(V const& view, calls& log, bool by_protocol) {
    if (by_protocol) {
        // The parameter is const, so the walk steps through a copy of its own. current() is read
        // only after first() or next() has returned true.
        auto walk = view;
        for (bool on = walk.first(); on; on = walk.next())
            log.push_back("sink" + std::to_string(walk.current()));
    } else {
        for_each(view, [&](auto const& x) { log.push_back("sink" + std::to_string(x)); });
    }
}

} // namespace

// Each row gives the elements expected in order, and expect_walks_agree walks the view in four
// ways. match keeps what the predicate accepts while filter drops it, so filter(is_odd) leaves 2,
// 4, 6. Counts larger than the view, such as take(30) and last(30), simply yield the whole of it.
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
    // Skipping exactly as many elements as there are must leave an empty view.
    expect_walks_agree(v | skip(7), {});
    expect_walks_agree(v | match(is_odd) | skip(1) | take(2), {3, 5});
    expect_walks_agree(v | transform([](int x) { return x * 10; }) | take(2), {10, 20});
    expect_walks_agree(v | skip(1) | reverse | reverse, {2, 3, 4, 5, 6, 7});
    expect_walks_agree(range(1, 10) | last(4), {7, 8, 9, 10});
    expect_walks_agree(range(1, 10) | skip(8), {9, 10});
    expect_walks_agree(range(1, 10) | reverse | skip(8), {2, 1});
    // The inner part selects 10, 9, 8, and reversing that must return to 8 and stop at 10 without
    // running on beyond the three taken.
    expect_walks_agree(range(1, 10) | reverse | take(3) | reverse, {8, 9, 10});
    expect_walks_agree(range(1, 100) | reverse | filter(is_odd) | take(3), {100, 98, 96});
    // The literal is an array of four chars including its terminating zero, and that zero stays in
    // the last piece. The length 2 is needed because a plain "b\0" would be cut at the zero.
    expect_walks_agree("a,b" | split(","), {"a", std::string("b\0", 2)});

    auto const below_five = [](int x) { return x < 5; };
    // Empty rows at the front and in the middle make flatten pass over them in both directions.
    std::vector<ints> const grid{{}, {1, 2}, {}, {3}, {4, 5, 6}};
    expect_walks_agree(v | take_while(below_five), {1, 2, 3, 4});
    expect_walks_agree(v | take_while(below_five) | take(2), {1, 2});
    // 7 is accepted and 6 ends the view, although the odd 5, 3 and 1 come after it.
    expect_walks_agree(l | reverse | take_while(is_odd), {7});
    expect_walks_agree(v | skip_while(below_five), {5, 6, 7});
    // Walking backwards has to stop at 5, the first element kept by a forward walk.
    expect_walks_agree(l | skip_while(below_five) | reverse, {7, 6, 5});
    expect_walks_agree(range(1, 10) | skip_while(below_five) | last(2), {9, 10});
    expect_walks_agree(v | concat(l), {1, 2, 3, 4, 5, 6, 7, 1, 2, 3, 4, 5, 6, 7});
    // Going backwards, the walk crosses from the second part, 9 and 8, into the end of the first,
    // 7 and 6.
    expect_walks_agree(v | concat(range(8, 9)) | reverse | take(4), {9, 8, 7, 6});
    expect_walks_agree(v | concat(l) | take(8), {1, 2, 3, 4, 5, 6, 7, 1});
    // The selection begins in the vector and ends in the list, so both skip and take count across
    // the seam.
    expect_walks_agree(v | concat(l) | skip(5) | take(3), {6, 7, 1});
    expect_walks_agree(v | take(2) | concat(v | match(is_odd)) | last(3), {3, 5, 7});
    expect_walks_agree(grid | flatten(), {1, 2, 3, 4, 5, 6});
    expect_walks_agree(grid | flatten() | reverse | take(4), {6, 5, 4, 3});
    expect_walks_agree(grid | flatten() | skip(2) | take(2), {3, 4});
    // The inner ranges are temporaries made by the callable. For n = 0 it returns range(1, 0),
    // which is empty and adds nothing.
    expect_walks_agree(range(0, 3) | transform([](int n) { return range(1, n); }) | flatten(),
                       {1, 1, 2, 1, 2, 3});
    // Here the inner containers are themselves temporaries, so flatten must keep the current one
    // alive while it is walked. ints(n, n) holds n copies of n, giving 1, 2, 2, 3, 3, 3 before
    // take.
    expect_walks_agree(range(0, 3) | transform([](int n) { return ints(n, n); }) | flatten() |
                           take(4),
                       {1, 2, 2, 3});

    expect_walks_agree(
        v | enumerate(),
        {{0, v[0]}, {1, v[1]}, {2, v[2]}, {3, v[3]}, {4, v[4]}, {5, v[5]}, {6, v[6]}});
    expect_walks_agree(l | match(is_odd) | enumerate() | take(2),
                       {{0, *l.begin()}, {1, *std::next(l.begin(), 2)}});
    // Numbers stay with their elements when reversed: the pairs run from {9, 10} down, and
    // dropping seven leaves {2, 3}, {1, 2}, {0, 1}.
    expect_walks_agree(range(1, 10) | enumerate() | reverse | skip(7), {{2, 3}, {1, 2}, {0, 1}});
    // With reverse placed first, the numbering starts at the back of v, so index 6 belongs to
    // v[0].
    expect_walks_agree(v | reverse | enumerate() | last(2), {{5, v[1]}, {6, v[0]}});
    // zip ends with its shortest part, here after three pairs.
    expect_walks_agree(zip(v, range(1, 3)), {{v[0], 1}, {v[1], 2}, {v[2], 3}});
    // Reversing must start at the second pair. Starting each part from its own end would wrongly
    // match 7 of the list with 2 of the vector.
    expect_walks_agree(zip(l, v | take(2)) | reverse,
                       {{*std::next(l.begin()), v[1]}, {*l.begin(), v[0]}});
    expect_walks_agree(range(1, 9) | zip(v | match(is_odd)),
                       {{1, v[0]}, {2, v[2]}, {3, v[4]}, {4, v[6]}});
    expect_walks_agree(zip(v, l | reverse, range(0, 1)),
                       {{v[0], *l.rbegin(), 0}, {v[1], *std::next(l.rbegin()), 1}});
    // Turns each group into text, so groups can be compared by content with string literals.
    auto const joined = [](auto group) { return group | join(","); };
    expect_walks_agree(v | chunk(3) | transform(joined), {"1,2,3", "4,5,6", "7"});
    // Groups are cut from the front even when walked backwards, so the short group "7" comes first
    // and "5,6" next, not "6,7".
    expect_walks_agree(l | chunk(2) | reverse | take(2) | transform(joined), {"7", "5,6"});
    expect_walks_agree(v | filter(is_odd) | chunk(2) | transform(joined), {"2,4", "6"});
    expect_walks_agree(v | stride(3), {1, 4, 7});
    // Reversed, the walk must land on the same elements as forwards. Seven elements at a stride of
    // two end exactly on the last one.
    expect_walks_agree(l | stride(2) | reverse, {7, 5, 3, 1});
    // The stride gives 1, 5, 9, and the next step would pass the end, so last must count from 9
    // and not from 10.
    expect_walks_agree(range(1, 10) | stride(4) | last(2), {5, 9});
    expect_walks_agree(v | match(is_odd) | stride(2) | take(5), {1, 5});
}

// Ranges include their upper limit, so a driver that steps or computes a position one past either
// end would overflow a signed type. The rows approach both ends in both directions.
TEST(Pipelines, DriversAgreeAtTheLimitsOfTheIntegerType) {
    expect_walks_agree(range(INT_MAX - 2, INT_MAX) | skip(1), {INT_MAX - 1, INT_MAX});
    expect_walks_agree(range(INT_MAX - 2, INT_MAX) | skip(3), {});
    expect_walks_agree(range(INT_MAX - 2, INT_MAX) | last(2), {INT_MAX - 1, INT_MAX});
    // Asking for more than the three elements there are must not move the start below INT_MAX - 2.
    expect_walks_agree(range(INT_MAX - 2, INT_MAX) | last(5), {INT_MAX - 2, INT_MAX - 1, INT_MAX});
    expect_walks_agree(range(INT_MIN, INT_MIN + 2) | reverse | skip(2), {INT_MIN});
    expect_walks_agree(range(INT_MIN, INT_MIN + 2) | reverse | last(2), {INT_MIN + 1, INT_MIN});
    expect_walks_agree(range(INT_MIN, INT_MAX) | take(2), {INT_MIN, INT_MIN + 1});
    expect_walks_agree(range(INT_MIN, INT_MAX) | reverse | take(2), {INT_MAX, INT_MAX - 1});
    // The range has 2^32 elements, more than an int or a 32-bit unsigned can count. Skipping 2^32
    // - 1 of them leaves just INT_MAX.
    expect_walks_agree(range(INT_MIN, INT_MAX) | skip(std::uint64_t(UINT_MAX)), {INT_MAX});
    expect_walks_agree(range(LLONG_MAX - 1, LLONG_MAX) | last(1), {LLONG_MAX});
    // This range has 2^64 elements, one more than the largest 64-bit count, so its size cannot be
    // held in that type. Skipping UINT64_MAX leaves one element, and stepping there one at a time
    // would take far too long for a test.
    expect_walks_agree(range(LLONG_MIN, LLONG_MAX) | skip(UINT64_MAX), {LLONG_MAX});
    expect_walks_agree(range(0u, UINT_MAX) | reverse | take(1), {UINT_MAX});
}

TEST(Pipelines, DriversMakeTheProtocolWalksCallsInItsOrder) {
    ints const v{1, 2, 3, 4, 5, 6, 7, 8, 9};
    calls protocol_log;
    calls driver_log;
    // Builds the same pipeline anew for whichever log it is given, so the two walks record
    // separately.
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
    // The literal log guards against both walks being wrong alike. 9 and 6 are tested and refused;
    // 8, 7, 5 and 4 are each squared and handed on before the next test. After the fourth element
    // there is no "p3".
    EXPECT_EQ(driver_log, (calls{"p9", "p8", "f8", "sink64", "p7", "f7", "sink49", "p6", "p5", "f5",
                                 "sink25", "p4", "f4", "sink16"}))
        << "take(4) stops before testing the element after the fourth";
}

TEST(Pipelines, NewAdaptorsMakeTheProtocolWalksCalls) {
    ints const v{1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Takes a function that builds the pipeline, and calls it once per log. One walk uses the
    // protocol and the other for_each, and the resulting logs must match entry by entry.
    auto const compare = [&](auto pipeline, char const* what) {
        calls protocol_log;
        calls driver_log;
        auto walk = pipeline(protocol_log);
        for (bool on = walk.first(); on; on = walk.next())
            protocol_log.push_back("sink" + test::text_of(walk.current()));
        for_each(pipeline(driver_log),
                 [&](auto const& x) { driver_log.push_back("sink" + test::text_of(x)); });
        EXPECT_EQ(driver_log, protocol_log) << what;
        // Two empty logs would also be equal, so this makes sure that the walks really called
        // something.
        EXPECT_NE(driver_log.size(), 0u) << what;
    };
    // Returns only the adaptor, to be piped onto a view at the point of use.
    auto const square = [](calls& log) { return transform(logged_square{&log}); };
    compare([&](calls& log) { return v | match(logged{&log}) | enumerate() | take(4); },
            "match | enumerate | take");
    compare([&](calls& log) { return v | reverse | match(logged{&log}) | stride(2); },
            "match | stride");
    compare([&](calls& log) { return v | match(logged{&log}) | stride(2) | take(2); },
            "match | stride | take");
    // Both parts log to the same place, so the order in which zip advances and reads them is
    // compared too. The match yields six elements and the transform nine, so here the filtered
    // part runs out first.
    compare([&](calls& log) { return zip(v | match(logged{&log}), v | square(log)); },
            "zip of match and transform");
    compare([&](calls& log) { return zip(v | square(log), v | match(logged{&log})) | take(3); },
            "zip of transform and match, taken from");
    compare(
        [&](calls& log) {
            // join walks each group inside the transform, so the predicate calls made while
            // reading a group count as well.
            return v | match(logged{&log}) | chunk(2) |
                   transform([](auto g) { return g | join(","); });
        },
        "match | chunk");
}

TEST(Pipelines, DriversCallPredicatesAsTheProtocolWalkOfEachNewAdaptor) {
    // 3 is the first multiple of three. take_while therefore stops there although 7 would pass
    // again, and skip_while starts there and keeps 3, 6, 7.
    ints const v{1, 2, 4, 5, 3, 6, 7};
    std::vector<ints> const grid{{1, 2}, {}, {3, 4, 5}, {6}};
    struct {
        char const* what;
        // A plain function pointer, which the lambdas convert to because they capture nothing.
        // Each call creates its own log, so a row can be run once per way of walking.
        calls (*walk)(ints const&, std::vector<ints> const&, bool by_protocol);
    } const cases[] = {
        {"take_while",
         [](ints const& v, std::vector<ints> const&, bool by_protocol) {
             calls log;
             // The transform after it shows that the element ending the view is tested but never
             // squared: "p3" may appear, "f3" may not.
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
             // Each match yields 1, 2, 4, 5, 7, so take(7) ends two elements into the second part.
             walk_logging(v | match(logged{&log}) | concat(v | match(logged{&log})) | take(7), log,
                          by_protocol);
             return log;
         }},
        {"reverse | concat",
         [](ints const& v, std::vector<ints> const&, bool by_protocol) {
             calls log;
             // The two parts log through different adaptors and run in opposite directions: 7, 5,
             // 4, 2, 1 and then 1, 2, 4, 5.
             walk_logging(v | reverse | match(logged{&log}) | concat(v | take_while(logged{&log})),
                          log, by_protocol);
             return log;
         }},
        {"match | take | skip",
         [](ints const& v, std::vector<ints> const&, bool by_protocol) {
             calls log;
             walk_logging(v | match(logged{&log}) | take(4) | skip(2), log, by_protocol);
             return log;
         }},
        {"match | take | skip all it takes",
         [](ints const& v, std::vector<ints> const&, bool by_protocol) {
             calls log;
             // Nothing is handed on, so the log holds predicate calls alone, and the driver must
             // still make those the protocol makes.
             walk_logging(v | match(logged{&log}) | take(3) | skip(3), log, by_protocol);
             return log;
         }},
        {"flatten | match | take",
         [](ints const&, std::vector<ints> const& grid, bool by_protocol) {
             calls log;
             // Yields 1, 2, 4. The third element lies inside a row, so the walk stops with that
             // row unfinished.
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
    // The filter lets 1, 2, 4, 5, 7, 8 through, and skip drops the first two of these, not of v.
    EXPECT_EQ(by_for_each(v | match(logged{&log}) | skip(2)), (ints{4, 5, 7, 8}));
    EXPECT_EQ(log.size(), v.size()) << "each element is tested once, dropped or not";

    // Starts afresh, so the next comparison sees only the calls made by last.
    log.clear();
    EXPECT_EQ(by_for_each(v | match(logged{&log}) | last(2)), (ints{7, 8}));
    EXPECT_EQ(log, (calls{"p9", "p8", "p7", "p8"}))
        << "last(2) steps back over 9 to 8 and 7, then walks forwards to 8";
}

namespace {

/// The sinks' predicate: multiples of three, or pieces of one character.
struct chosen {
    // Two overloads let one set of checks serve views of numbers and views of text.
    bool operator()(int x) const { return x % 3 == 0; }
    bool operator()(std::string const& s) const { return s.size() == 1; }
};

// Translates the result of a standard algorithm into that of a sink: the end iterator, meaning not
// found or empty, becomes nullopt.
template <class T>
std::optional<T> if_any(std::vector<T> const& v, typename std::vector<T>::const_iterator i) {
    return i == v.end() ? std::nullopt : std::optional<T>(*i);
}

template <class L>
auto walked(L const& left) {
    // A container has no walk of its own, so it is wrapped in a view first, while a view is walked
    // directly.
    if constexpr (is_container_v<L>)
        return test::forward(container_view(left));
    else
        return test::forward(left);
}

/// Checks every sink over a view or a container against the same computation on its elements,
/// walked by hand.
template <class L>
void expect_sinks_agree(char const* what, L const& view) {
    // These stored elements are the reference for the checks below, so a sink that takes a faster
    // route is compared with the plain walk.
    auto const e = walked(view);
    using E = typename decltype(e)::value_type;
    // Appending makes the fold depend on order, so it equals e only if each element arrives once
    // and in sequence. A sum would not notice a swap.
    auto const push = [](std::vector<E> acc, E const& x) {
        acc.push_back(x);
        return acc;
    };
    EXPECT_EQ(view | count(), e.size()) << what;
    EXPECT_EQ(view | to<std::vector>(), e) << what;
    EXPECT_EQ(view | to<std::list>(), std::list<E>(e.begin(), e.end())) << what;
    // Starting from E{} works for both element types: numbers add up from 0 and strings are joined
    // onto an empty one.
    EXPECT_EQ(view | sum(), std::accumulate(e.begin(), e.end(), E{})) << what;
    EXPECT_EQ(view | fold(std::vector<E>{}, push), e) << what;
    EXPECT_EQ(view | minimum(), if_any(e, std::min_element(e.begin(), e.end()))) << what;
    // std::max_element returns the first of equal largest elements, and the end iterator for an
    // empty vector, which if_any turns into nullopt.
    EXPECT_EQ(view | maximum(), if_any(e, std::max_element(e.begin(), e.end()))) << what;
    EXPECT_EQ(view | any_of(chosen{}), std::any_of(e.begin(), e.end(), chosen{})) << what;
    // For an empty view this is true, as is none_of, while any_of is false.
    EXPECT_EQ(view | all_of(chosen{}), std::all_of(e.begin(), e.end(), chosen{})) << what;
    EXPECT_EQ(view | none_of(chosen{}), std::none_of(e.begin(), e.end(), chosen{})) << what;
    EXPECT_EQ(view | find(chosen{}), if_any(e, std::find_if(e.begin(), e.end(), chosen{}))) << what;
    EXPECT_EQ(view | front(), if_any(e, e.begin())) << what;
    // back() on an empty vector is undefined, so emptiness is tested first.
    EXPECT_EQ(view | back(), e.empty() ? std::nullopt : std::optional<E>(e.back())) << what;
}

} // namespace

TEST(Pipelines, SinksAgreeWithTheProtocolWalk) {
    // Repeated values and an unsorted order keep the extremes away from the ends, so a sink that
    // just returned the first or last element would fail.
    ints const v{4, 1, 3, 1, 5, 9, 2, 6, 5};
    std::list<int> const l(v.begin(), v.end());
    int const raw[] = {7, 3, 9};
    auto const is_odd = [](int x) { return x % 2 != 0; };

    expect_sinks_agree("vector", v);
    expect_sinks_agree("empty vector", ints{});
    expect_sinks_agree("list", container_view(l));
    expect_sinks_agree("array", container_view(::to_array(raw)));
    expect_sinks_agree("owning view", container_copy_view(v));
    expect_sinks_agree("temporary vector | take", ints{3, 6, 1} | take(2));
    expect_sinks_agree("range", range(-4, 8));
    // With no step given, a range whose end lies below its start is empty and does not count down.
    expect_sinks_agree("empty range", range(4, -8));
    expect_sinks_agree("match", v | match(is_odd));
    expect_sinks_agree("filter", l | filter(is_odd));
    expect_sinks_agree("reverse", v | reverse);
    expect_sinks_agree("list | reverse", l | reverse);
    expect_sinks_agree("take", v | take(4));
    expect_sinks_agree("last", l | last(3));
    expect_sinks_agree("skip", l | skip(2));
    expect_sinks_agree("skip | take", v | skip(2) | take(30));
    expect_sinks_agree("transform", v | transform([](int x) { return x * 10 - 7; }));
    expect_sinks_agree("reverse | match | take", v | reverse | match(is_odd) | take(2));
    expect_sinks_agree("range | reverse | skip", range(1, 20) | reverse | skip(3));
    expect_sinks_agree("skip | reverse | reverse", l | skip(4) | reverse | reverse);
    // The two adjacent commas produce an empty piece, which must be counted and is also the
    // minimum. The chosen pieces are those of one character: c, d and e.
    expect_sinks_agree("split", std::string("ab,c,,d,e") | split(","));
    expect_sinks_agree("split | reverse | take",
                       std::string("x,yy,z") | split(",") | reverse | take(2));
}

TEST(Pipelines, SinksThatStopEarlyCallThePredicatesAsALoopDoes) {
    ints const v{1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Walks backwards over what the filter accepts, giving 8, 7, 5, 4, 2. Since 9 and 6 are
    // refused on the way, the log also shows how far the source was read.
    auto pipeline = [&](calls& log) { return v | match(logged{&log}) | reverse | take(5); };
    // What a loop over the protocol calls, up to the element that answers.
    auto loop = [&](auto sink_predicate) {
        calls log;
        auto walk = pipeline(log);
        for (bool on = walk.first(); on; on = walk.next())
            if (sink_predicate(log, walk.current()))
                break;
        return log;
    };
    // Makes a predicate that logs each value as "q" and ends the loop at the target. It stands for
    // the sink's own predicate in the hand-written loop.
    auto const picks = [](int target) {
        return [target](calls& log, int x) {
            log.push_back("q" + std::to_string(x));
            return x == target;
        };
    };
    // front has no predicate, so this one logs nothing and stops at the first element.
    auto const first_one = [](calls&, int) { return true; };

    struct {
        char const* what;
        calls sink_log;
        calls loop_log;
    } const cases[] = {
        {"any_of",
         [&] {
             // Each lambda runs while the table is being built, and returns the log after its sink
             // has finished.
             calls log;
             EXPECT_TRUE(pipeline(log) | any_of([&log](int x) {
                             log.push_back("q" + std::to_string(x));
                             return x == 5;
                         }));
             return log;
         }(),
         loop(picks(5))},
        {"none_of",
         [&] {
             calls log;
             // One accepted element settles the answer as false, so the walk must end at 7.
             EXPECT_FALSE(pipeline(log) | none_of([&log](int x) {
                              log.push_back("q" + std::to_string(x));
                              return x == 7;
                          }));
             return log;
         }(),
         loop(picks(7))},
        {"all_of",
         [&] {
             calls log;
             // The first refused element decides, so the condition is the reverse of the loop's:
             // it fails at 4, where picks(4) succeeds.
             EXPECT_FALSE(pipeline(log) | all_of([&log](int x) {
                              log.push_back("q" + std::to_string(x));
                              return x != 4;
                          }));
             return log;
         }(),
         loop(picks(4))},
        {"find",
         [&] {
             calls log;
             EXPECT_EQ(pipeline(log) | find([&log](int x) {
                           log.push_back("q" + std::to_string(x));
                           // 8 and 7 are too large, so 5 is the first hit even though 4 and 2
                           // would also qualify.
                           return x < 6;
                       }),
                       5);
             return log;
         }(),
         loop(picks(5))},
        {"front",
         [&] {
             calls log;
             // The filter refuses 9 first, so the log holds "p9" and "p8" and nothing after them.
             EXPECT_EQ(pipeline(log) | front(), 8);
             return log;
         }(),
         loop(first_one)},
    };
    for (auto const& c : cases)
        EXPECT_EQ(c.sink_log, c.loop_log) << c.what;
    // Spells out one log in full, so that a mistake shared by sink and loop would still show. "p6"
    // has no "q6" because refused elements never reach the sink.
    EXPECT_EQ(cases[0].sink_log, (calls{"p9", "p8", "q8", "p7", "q7", "p6", "p5", "q5"}))
        << "any_of stops at 5 without testing 4";
}

TEST(Pipelines, BuildWithoutWarningsInAHeader) {
    EXPECT_EQ(pipelines_in_a_header(), "10,6;2,4,6;2,2,3,4;1,2,4,7;1,2,1,1,1,1,1;6,7;5,12,13;2,6,12;"
                                       "1,2,2,3,4,5,6;2,4,4");
}
