/*
 * Fixes the ground rules that pipelines are built on: which types pass as views or containers,
 * whether a left operand is referred to, owned or copied, and in what order ::apply and for_each
 * step a view. It then checks that holders joined without a source behave as the same stages piped
 * one by one, and that detail::exact_size counts correctly past 64 bits. Many checks are
 * static_asserts, so a changed type stops the build instead of failing a run. The helpers probe
 * and logging_view make the wrapping and the stepping visible to the tests.
 */
#include <rill/container.hpp>
#include <rill/core.hpp>
#include <rill/count.hpp>
#include <rill/match.hpp>
#include <rill/print.hpp>
#include <rill/range.hpp>
#include <rill/reverse.hpp>
#include <rill/skip.hpp>
#include <rill/take.hpp>
#include <rill/transform.hpp>

#include "test_support.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

using int_vector = std::vector<int>;
using int_vector_view = container_wrapper_view<int_vector const&, int_vector, true>;

/// A holder whose view-side pipe hands back the view it received, so a test can see which
/// entry point wrapped the left operand, and how.
struct probe : detail::holder {};

// Accepts views only, so a container on the left cannot arrive here unwrapped: the library's own |
// has to turn it into a view first, and the type returned here shows which one it chose.
template <class V, std::enable_if_t<is_view_v<V>, bool> = true>
V operator|(V const& view, probe const&) {
    return view;
}

/// A view over 0..n-1 that records each protocol step, to show the drivers' call order.
class logging_view {
public:
    // The log is kept as a pointer, so copies of the view write to the same log. The drivers walk
    // a copy, and its steps would otherwise be lost to the test.
    logging_view(int n, std::vector<std::string>& log) : n_(n), log_(&log) {}
    // Starts the walk over from 0 whatever the state was. For n = 0 it returns false, and
    // current() must then not be used.
    bool first() {
        log_->push_back("first");
        i_ = 0;
        return i_ < n_;
    }
    // Hands out a reference to the counter itself, so the value seen through it changes with the
    // following next().
    int const& current() { return i_; }
    bool next() {
        log_->push_back("next");
        return ++i_ < n_;
    }

private:
    int n_;
    int i_ = 0;
    std::vector<std::string>* log_;
};

using apply_call = std::tuple<int, bool, bool>;

// Records the arguments of the callback in call order, as tuples that can be compared whole: the
// element, then whether it is the first, then whether it is the last.
std::vector<apply_call> apply_calls(int_vector const& v) {
    std::vector<apply_call> calls;
    ::apply(container_view(v), [&](int const& x, bool is_first, bool is_last) {
        calls.emplace_back(x, is_first, is_last);
    });
    return calls;
}

} // namespace

TEST(Guards, TellViewsFromContainers) {
    static_assert(is_view_v<int_vector_view>);
    // logging_view has no base class and offers just first, current and next, so those three steps
    // are enough to pass as a view.
    static_assert(is_view_v<logging_view>);
    static_assert(!is_view_v<int_vector>);
    static_assert(!is_view_v<std::array<int, 3>>);
    static_assert(!is_view_v<std::string>);
    static_assert(!is_view_v<int>);

    static_assert(is_container_v<int_vector>);
    static_assert(is_container_v<std::array<char const*, 5>>);
    static_assert(is_container_v<std::string>);
    static_assert(is_container_v<std::list<int>>);
    static_assert(!is_container_v<int_vector_view>);
    static_assert(!is_container_v<logging_view>);
    // A built-in array is not a container here. It has an entry point of its own, which copies it
    // into a std::array.
    static_assert(!is_container_v<int[3]>);
    static_assert(!is_container_v<int>);
}

TEST(OwnedElements, ReferencesInPairsAndTuplesBecomeValues) {
    using detail::value_form_t;
    static_assert(std::is_same_v<value_form_t<int>, int>);
    static_assert(std::is_same_v<value_form_t<std::string_view>, std::string_view>,
                  "only references are turned into values");
    // The const goes together with the reference: std::string const& becomes a plain std::string,
    // which can be stored and moved.
    static_assert(std::is_same_v<value_form_t<std::pair<std::string const&, int&>>,
                                 std::pair<std::string, int>>);
    static_assert(std::is_same_v<value_form_t<std::pair<std::string const, int>>,
                                 std::pair<std::string const, int>>,
                  "a member that is a value keeps its const");
    static_assert(
        std::is_same_v<value_form_t<std::tuple<int&, std::pair<std::string const&, long>>>,
                       std::tuple<int, std::pair<std::string, long>>>,
        "at every depth");

    using pairs = std::vector<std::pair<std::string const*, int>>;
    using reference_view = container_wrapper_view<pairs const&, pairs, true>;
    using owning_view = container_wrapper_view<pairs, pairs, true>;
    // Borrowed means that the elements live outside the view. A view referring to a vector
    // qualifies; one that owns its vector does not, since the elements die with it.
    static_assert(detail::borrowed_elements_v<reference_view>);
    static_assert(!detail::borrowed_elements_v<owning_view>);
    static_assert(detail::borrowed_elements_v<
                      container_wrapper_view<std::string_view, std::string_view, true>>,
                  "a copied string view refers to what it viewed");
    static_assert(!detail::borrowed_elements_v<logging_view>, "a view rill does not know");
}

TEST(EntryPoints, ContainerOnTheLeftIsViewedInPlace) {
    int_vector v{1, 2, 3};
    std::array<int, 2> a{4, 5};
    std::string s = "ab";
    static_assert(std::is_same_v<decltype(v | probe{}), int_vector_view>);
    static_assert(
        std::is_same_v<decltype(a | probe{}), container_wrapper_view<std::array<int, 2> const&,
                                                                     std::array<int, 2>, true>>);
    static_assert(std::is_same_v<decltype(s | probe{}),
                                 container_wrapper_view<std::string const&, std::string, true>>);

    // The write comes after the view is made, so finding 20 in the walk proves that no copy was
    // taken. It also means that v has to outlive the view.
    auto view = v | probe{};
    v[1] = 20;
    EXPECT_EQ(test::forward(view), (int_vector{1, 20, 3})) << "an lvalue container is referred to";
}

TEST(EntryPoints, TemporaryContainerPipedIntoAnAdaptorIsOwned) {
    auto view = int_vector{1, 2, 3} | probe{};
    static_assert(
        std::is_same_v<decltype(view), container_wrapper_view<int_vector, int_vector, true>>);
    int_vector const other{7, 8};
    // The temporary vector is gone by now, so both walks can only read elements that the view
    // itself holds.
    EXPECT_EQ(test::forward(view), (int_vector{1, 2, 3}));
    EXPECT_EQ(test::backward(view), (int_vector{3, 2, 1}));
    EXPECT_EQ(test::forward(other | probe{}), (int_vector{7, 8}));
}

TEST(EntryPoints, BuiltInArrayPipedIntoAnAdaptorOwnsItsCopy) {
    int a[3] = {1, 2, 3};
    auto view = a | probe{};
    static_assert(
        std::is_same_v<decltype(view),
                       container_wrapper_view<std::array<int, 3>, std::array<int, 3>, true>>);
    // Changing the array after the pipe leaves the view at 1, because the elements were copied
    // when the view was made.
    a[0] = 100;
    EXPECT_EQ(test::forward(view), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(test::backward(view), (std::vector<int>{3, 2, 1}));
}

TEST(EntryPoints, StringLiteralKeepsItsTerminatingZero) {
    // The literal is an array of three char, and it is treated like any other built-in array, so
    // the zero counts as an element.
    auto view = "ab" | probe{};
    static_assert(std::is_same_v<detail::element_t<decltype(view)>, char>);
    EXPECT_EQ(test::forward(view), (std::vector<char>{'a', 'b', '\0'}));
}

TEST(CallableSink, CallsOncePerElementInOrder) {
    int_vector const v{1, 2, 3};
    std::vector<int> seen;
    // A generic lambda would accept the whole vector as readily as an int. The static_assert makes
    // sure it is called with the elements.
    v | [&](auto x) {
        static_assert(std::is_same_v<decltype(x), int>);
        seen.push_back(x);
    };
    EXPECT_EQ(seen, v) << "a container piped into a generic lambda";

    seen.clear();
    container_view(v) | [&](int x) { seen.push_back(x); };
    EXPECT_EQ(seen, v) << "a view piped into a callable";

    seen.clear();
    std::vector<int> const empty;
    empty | [&](int x) { seen.push_back(x); };
    EXPECT_TRUE(seen.empty());
}

TEST(CallableSink, CallsItsOwnCopyOfTheCallable) {
    int_vector const v{1, 2, 3};
    int calls = 0;
    // own lives inside the lambda, while calls reports its latest value. Each pipe copies the
    // lambda with own at 0 and counts to 3; if the named object itself were called, the second
    // pipe would leave 6.
    auto counter = [&calls, own = 0](int) mutable {
        ++own;
        calls = own;
    };
    v | counter;
    v | counter;
    EXPECT_EQ(calls, 3) << "each pipe starts from a fresh copy, as a std::function would";
}

TEST(Apply, PassesFlagsAndCopies) {
    EXPECT_TRUE(apply_calls({}).empty());
    // A single element is first and last at once, so both flags are true in the same call.
    EXPECT_EQ(apply_calls({7}), (std::vector<apply_call>{{7, true, true}}));
    EXPECT_EQ(apply_calls({7, 8}), (std::vector<apply_call>{{7, true, false}, {8, false, true}}));
    EXPECT_EQ(apply_calls({1, 2, 3}),
              (std::vector<apply_call>{{1, true, false}, {2, false, false}, {3, false, true}}));
}

// ::apply has to know whether an element is the last before it passes it on, so it calls next()
// ahead of the callback. Since current() of logging_view refers to the counter, "f0" after "next"
// also shows that the element was copied before the step. for_each needs no such flag: it calls
// back first and steps afterwards, ending with the next() that returns false.
TEST(Drivers, ApplyStepsBeforeTheCallbackAndForEachAfter) {
    std::vector<std::string> log;
    logging_view const view(2, log);

    ::apply(view, [&](int x, bool, bool) { log.push_back("f" + std::to_string(x)); });
    EXPECT_EQ(log, (std::vector<std::string>{"first", "next", "f0", "next", "f1"}));

    log.clear();
    for_each(view, [&](int x) { log.push_back("f" + std::to_string(x)); });
    EXPECT_EQ(log, (std::vector<std::string>{"first", "f0", "next", "f1", "next"}));

    log.clear();
    logging_view const empty(0, log);
    ::apply(empty, [&](int, bool, bool) { log.push_back("f"); });
    for_each(empty, [&](int) { log.push_back("f"); });
    // One "first" comes from each driver: when first() returns false, neither next() nor the
    // callback follows.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "first"}));
}

TEST(Drivers, WalkAPrivateCopy) {
    int_vector const v{1, 2, 3};
    auto view = container_view(v);
    // Puts the view on its second element before the drivers run. They still start at 1, and the
    // view still stands on 2 afterwards.
    ASSERT_TRUE(view.first());
    ASSERT_TRUE(view.next());
    std::vector<int> seen;
    for_each(view, [&](int x) { seen.push_back(x); });
    for_each(view, [&](int x) { seen.push_back(x); });
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 1, 2, 3}));
    EXPECT_EQ(view.current(), 2) << "the caller's view is never advanced";
}

TEST(Drivers, ExceptionsFromTheCallbackPropagate) {
    int_vector const v{1, 2, 3};
    int calls = 0;
    auto throw_at_two = [&](int x) {
        ++calls;
        if (x == 2)
            throw std::runtime_error("two");
    };
    EXPECT_THROW(for_each(container_view(v), throw_at_two), std::runtime_error);
    // The walk ends at the throw: 1 and 2 were passed to the callback, 3 was not.
    EXPECT_EQ(calls, 2);
}

// --- holders composed into a pipeline without its source -----------------------------------------

namespace {

bool is_odd(int x) {
    return x % 2 != 0;
}

/// Two non-rill operands whose | is their own.
struct flags {
    int bits;
};
flags operator|(flags a, flags b) {
    return {a.bits | b.bits};
}

// False unless the specialization below applies, which it does exactly when the expression A | B
// compiles. This lets a test assert that a pipe is rejected.
template <class A, class B, class = void>
inline constexpr bool pipes_v = false;
template <class A, class B>
inline constexpr bool pipes_v<A, B, std::void_t<decltype(std::declval<A>() | std::declval<B>())>> =
    true;

} // namespace

TEST(ComposedHolders, AreExactlyTheStagesInTurn) {
    int_vector const v{1, 2, 3, 4, 5, 6, 7};
    auto const square = [](int x) { return x * x; };
    auto const odd_squares = match(is_odd) | transform(square);
    static_assert(detail::is_holder_v<decltype(odd_squares)>);
    // Comparing types is stricter than comparing results: the composed pipeline must build the
    // very same view, with no extra layer around it.
    static_assert(
        std::is_same_v<decltype(v | odd_squares), decltype(v | match(is_odd) | transform(square))>);
    // The grouping must leave no trace either: adding a stage to an already composed holder gives
    // the type of the flat chain.
    static_assert(std::is_same_v<decltype(v | (odd_squares | take(3))),
                                 decltype(v | match(is_odd) | transform(square) | take(3))>);
    static_assert(std::is_same_v<decltype(range(1, 9) | (take(2) | reverse)),
                                 decltype(range(1, 9) | take(2) | reverse)>);
    struct row {
        char const* what;
        int_vector found;
        int_vector expected;
    };
    // The position of a composed stage matters. In "composed in front" skip(2) drops 1 and 2
    // before the test for odd, leaving 3, 5 and 7, hence 9, 25, 49; skipping after the squares
    // would leave 25 and 49.
    row const table[] = {
        {"two stages", test::forward(v | odd_squares), {1, 9, 25, 49}},
        {"composed further", test::forward(v | (odd_squares | take(3))), {1, 9, 25}},
        {"composed in front", test::forward(v | (skip(2) | odd_squares)), {9, 25, 49}},
        {"a range", test::forward(range(1, 9) | (take(4) | reverse)), {4, 3, 2, 1}},
        {"a temporary container", test::forward(int_vector{3, 4, 5} | odd_squares), {9, 25}},
        {"a built-in array", test::forward(std::array<int, 3>{1, 2, 3} | odd_squares), {1, 9}},
    };
    for (auto const& r : table)
        EXPECT_EQ(r.found, r.expected) << r.what;
}

TEST(ComposedHolders, EndInASink) {
    int_vector const v{1, 2, 3, 4, 5};
    // A composed holder may end in a sink and be used again on sources of different types, here a
    // vector and a range. The range includes its upper bound, so 1 to 10 has five odd numbers.
    auto const n_odd = match(is_odd) | count();
    EXPECT_EQ(v | n_odd, 3u);
    EXPECT_EQ(range(1, 10) | n_odd, 5u);
    EXPECT_EQ(test::output_of([&] { v | (match(is_odd) | print); }), "1,3,5\n");
    int total = 0;
    auto const add = [&total](int x) { total += x; };
    v | (skip(3) | transform([](int x) { return x * 10; })) | add;
    // skip(3) leaves 4 and 5, so the sum is 40 + 50.
    EXPECT_EQ(total, 90);
}

TEST(ComposedHolders, MakeTheCallsOfTheStagesAndReferToNamedCallables) {
    int_vector const v{1, 2, 3, 4};
    std::vector<std::string> log;
    auto const test_it = [&log](int x) {
        log.push_back("test " + std::to_string(x));
        return x != 2;
    };
    auto const map_it = [&log](int x) {
        log.push_back("map " + std::to_string(x));
        return x + 1;
    };
    (void)(v | match(test_it) | transform(map_it) | take(2) | count());
    v | match(test_it) | transform(map_it) | take(2) | [](int) {};
    // The log of the stages piped one by one becomes the expectation for the composed ones. The
    // test thus fixes no number of calls, only that composing neither adds, drops nor reorders
    // any.
    std::vector<std::string> const expected = log;
    log.clear();
    auto const stages = match(test_it) | transform(map_it) | take(2);
    (void)(v | (stages | count()));
    v | stages | [](int) {};
    EXPECT_EQ(log, expected);

    int limit = 2;
    auto const below = [&limit](int x) { return x < limit; };
    auto named = below;
    // The type of kept.head shows that it holds a reference to named, so named must outlive kept.
    // With limit at 2 only 1 passes; with 4, the elements 1, 2 and 3 do.
    auto const kept = match(named) | count();
    static_assert(std::is_same_v<decltype(kept.head), match_class<decltype(named)&>>);
    EXPECT_EQ(v | kept, 1u);
    limit = 4;
    EXPECT_EQ(v | kept, 3u) << "the named callable is referred to, so a change to it shows";
}

TEST(ComposedHolders, LeaveOtherOperandsAlone) {
    EXPECT_EQ((flags{1} | flags{4}).bits, 5);
    EXPECT_EQ(1 | 2, 3);
    // A holder on the left joins with another holder only, so an int or a container on its right
    // must not compile. The last assertion is the counter-check: without it, a pipes_v that was
    // false for everything would pass too.
    static_assert(!pipes_v<take, int>);
    static_assert(!pipes_v<take, int_vector>);
    static_assert(pipes_v<take, reverse_class const&>);
}

TEST(ExactSize, CountsBeyondUint64) {
    using size = detail::exact_size;
    // The two arguments of size are the high and the low 64 bits, so size(1, 0) is 2^64 and
    // size(1, top) is 2^65 - 1. For example, (2^64 - 1)^2 = (2^64 - 2) * 2^64 + 1, which is
    // size(top - 1, 1).
    constexpr std::uint64_t top = ~std::uint64_t(0);
    // divided returns the quotient and writes the remainder here. The table compares quotients
    // only, so the remainders are checked by calls of their own after the loop.
    std::uint64_t remainder = 0;
    struct {
        char const* what;
        size actual;
        size expected;
    } const cases[] = {
        {"one more than 2^64 - 1", size::one_more_than(top), size(1, 0)},
        {"one more than 2^64 - 2", size::one_more_than(top - 1), top},
        {"a sum that carries", size(top) + size(2), size(1, 1)},
        {"a difference that borrows", size(1, 1) - size(2), top},
        {"(2^64 - 1)^2", size::product(top, top), size(top - 1, 1)},
        {"2^32 * 2^32", size::product(1ull << 32, 1ull << 32), size(1, 0)},
        {"3 * (2^63 + 5)", size::product(3, (1ull << 63) + 5), size(1, (1ull << 63) + 15)},
        {"2^65 - 1 by 2^64 - 1", size(1, top).divided(top, remainder), 2},
        {"2^65 - 1 by 2", size(1, top).divided(2, remainder), top},
        {"(2^64 - 1)^2 by 2^64 - 1", size(top - 1, 1).divided(top, remainder), top},
        {"2^64 by 3", size(1, 0).divided(3, remainder), top / 3},
        {"2^64 without 5", size(1, 0).without(5), top - 4},
        {"5 without 2^64 - 1", size(5).without(top), 0},
        {"after the last of 2^64", size(1, 0).after(top), 0},
        {"after the first of 2^64", size(1, 0).after(0), top},
    };
    for (auto const& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.what;

    size(1, top).divided(top, remainder);
    EXPECT_EQ(remainder, 1u) << "2^65 - 1 = 2 (2^64 - 1) + 1";
    size(1, 0).divided(3, remainder);
    EXPECT_EQ(remainder, 1u) << "2^64 = 3 q + 1";
    size(top - 1, 1).divided(top, remainder);
    EXPECT_EQ(remainder, 0u);

    // The last index is one less than the count, so 2^64 elements still have an index that fits
    // although their count does not. One element more, size(1, 1), has the last index 2^64, and
    // that throws.
    EXPECT_EQ(size(1, 0).last_index("unused"), top);
    EXPECT_EQ(size(0).last_index("unused"), top) << "one below zero, wrapped round";
    EXPECT_THROW(size(1, 1).last_index("beyond"), std::overflow_error);
    EXPECT_THROW(size(1, 0).count("beyond"), std::overflow_error);
    EXPECT_EQ(size(top).count("unused"), top);
    // Where count throws, saturated settles for the largest 64-bit value.
    EXPECT_EQ(size(2, 7).saturated(), top);
    // The high halves must decide first: by the low halves alone, top would be greater than 0 and
    // 2^64 would seem the smaller.
    EXPECT_TRUE(size(top) < size(1, 0));
    EXPECT_FALSE(size(1, 0) < size(top));
}
