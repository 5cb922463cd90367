#include <rill/container.hpp>
#include <rill/core.hpp>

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

template <class V, std::enable_if_t<is_view_v<V>, bool> = true>
V operator|(V const& view, probe const&) {
    return view;
}

/// A view over 0..n-1 that records each protocol step, to show the drivers' call order.
class logging_view {
public:
    logging_view(int n, std::vector<std::string>& log) : n_(n), log_(&log) {}
    bool first() {
        log_->push_back("first");
        i_ = 0;
        return i_ < n_;
    }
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
    static_assert(!is_container_v<int[3]>);
    static_assert(!is_container_v<int>);
}

TEST(OwnedElements, ReferencesInPairsAndTuplesBecomeValues) {
    using detail::value_form_t;
    static_assert(std::is_same_v<value_form_t<int>, int>);
    static_assert(std::is_same_v<value_form_t<std::string_view>, std::string_view>,
                  "only references are turned into values");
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

    auto view = v | probe{};
    v[1] = 20;
    EXPECT_EQ(test::forward(view), (int_vector{1, 20, 3})) << "an lvalue container is referred to";
}

TEST(EntryPoints, TemporaryContainerPipedIntoAnAdaptorIsOwned) {
    auto view = int_vector{1, 2, 3} | probe{};
    static_assert(
        std::is_same_v<decltype(view), container_wrapper_view<int_vector, int_vector, true>>);
    int_vector const other{7, 8};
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
    a[0] = 100;
    EXPECT_EQ(test::forward(view), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(test::backward(view), (std::vector<int>{3, 2, 1}));
}

TEST(EntryPoints, StringLiteralKeepsItsTerminatingZero) {
    auto view = "ab" | probe{};
    static_assert(std::is_same_v<detail::element_t<decltype(view)>, char>);
    EXPECT_EQ(test::forward(view), (std::vector<char>{'a', 'b', '\0'}));
}

TEST(CallableSink, CallsOncePerElementInOrder) {
    int_vector const v{1, 2, 3};
    std::vector<int> seen;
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
    EXPECT_EQ(apply_calls({7}), (std::vector<apply_call>{{7, true, true}}));
    EXPECT_EQ(apply_calls({7, 8}), (std::vector<apply_call>{{7, true, false}, {8, false, true}}));
    EXPECT_EQ(apply_calls({1, 2, 3}),
              (std::vector<apply_call>{{1, true, false}, {2, false, false}, {3, false, true}}));
}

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
    EXPECT_EQ(log, (std::vector<std::string>{"first", "first"}));
}

TEST(Drivers, WalkAPrivateCopy) {
    int_vector const v{1, 2, 3};
    auto view = container_view(v);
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
    EXPECT_EQ(calls, 2);
}

TEST(ExactSize, CountsBeyondUint64) {
    using size = detail::exact_size;
    constexpr std::uint64_t top = ~std::uint64_t(0);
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

    EXPECT_EQ(size(1, 0).last_index("unused"), top);
    EXPECT_EQ(size(0).last_index("unused"), top) << "one below zero, wrapped round";
    EXPECT_THROW(size(1, 1).last_index("beyond"), std::overflow_error);
    EXPECT_THROW(size(1, 0).count("beyond"), std::overflow_error);
    EXPECT_EQ(size(top).count("unused"), top);
    EXPECT_EQ(size(2, 7).saturated(), top);
    EXPECT_TRUE(size(top) < size(1, 0));
    EXPECT_FALSE(size(1, 0) < size(top));
}
