/*
 * Checks the view that passes each element through a callable, made with transform or convert. The
 * callable runs when current() is read, not when the view moves, so the tests record calls to show
 * which elements were read, how often and in what order. They also fix the exact view types, which
 * show whether a container or callable is referred to or owned: a named one is referred to and
 * must outlive the view, a temporary one is moved or copied in. The rest covers drivers that
 * consume the view and other views placed before or after it.
 */
#include <rill/container.hpp>
#include <rill/filter.hpp>
#include <rill/fold.hpp>
#include <rill/match.hpp>
#include <rill/print.hpp>
#include <rill/range.hpp>
#include <rill/reverse.hpp>
#include <rill/skip.hpp>
#include <rill/sum.hpp>
#include <rill/take.hpp>
#include <rill/transform.hpp>

#include "test_support.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using int_vector = std::vector<int>;
using int_vector_view = container_wrapper_view<int_vector const&, int_vector, true>;

/// Multiplies by a factor that a test may change between walks.
struct scale {
    // Read on each call, so a view that refers to this object sees a change at its next read.
    int factor;
    int operator()(int x) const { return x * factor; }
};

/// Counts its calls and records the elements it was called with.
struct recorder {
    // A pointer, so that every copy of the recorder appends to the same vector. That vector must
    // outlive the views using it.
    int_vector* seen;
    int operator()(int x) const {
        seen->push_back(x);
        return 10 * x;
    }
};

// Uses an lvalue of the view and keeps the reference, if any, so that returning by value and by
// reference can be told apart.
template <class V>
using result_t = decltype(std::declval<V&>().current());

} // namespace

TEST(Transform, YieldsTheResultForEachElement) {
    // The third argument is the callable's result type. The const& in the wrapped view shows that
    // the named vector is referred to, not copied.
    static_assert(std::is_same_v<decltype(std::declval<int_vector const&>() | transform(scale{2})),
                                 transform_view<int_vector_view, scale, int, true>>);
    static_assert(std::is_same_v<decltype(std::declval<int_vector const&>() | convert(scale{2})),
                                 transform_view<int_vector_view, scale, int, true>>);
    static_assert(
        !walks_backward_v<transform_view<int_vector_view, scale, int, true>>,
        "a transform view walks forwards only");

    struct {
        int_vector in;
        int_vector out;
    } const cases[] = {{{}, {}}, {{7}, {14}}, {{1, 2, 3}, {2, 4, 6}}};
    for (auto const& c : cases) {
        EXPECT_EQ(test::forward(c.in | transform(scale{2})), c.out) << c.in.size() << " elements";
        EXPECT_EQ(test::forward(c.in | convert(scale{2})), c.out) << c.in.size() << " elements";
    }
}

TEST(Transform, CurrentYieldsExactlyWhatTheCallableReturns) {
    int_vector const v{1, 2};
    // The return type has to be spelled out: a lambda returns by value by default, and the address
    // taken below needs a reference.
    auto same = v | transform([](int const& x) -> int const& { return x; });
    static_assert(std::is_same_v<result_t<decltype(same)>, int const&>);
    // The element type drops the reference and const that current() itself keeps.
    static_assert(std::is_same_v<decltype(same)::element_type, int>);
    // first() moves to the first element and reports whether there is one. It must succeed before
    // current() is read, hence the assertion that ends the test.
    ASSERT_TRUE(same.first());
    EXPECT_EQ(&same.current(), &v[0]) << "a returned reference is passed on, not copied";

    auto text = v | transform([](int x) { return std::to_string(x); });
    static_assert(std::is_same_v<result_t<decltype(text)>, std::string>);
    EXPECT_EQ(test::forward(text), (std::vector<std::string>{"1", "2"}));

    std::vector<std::string> const words{"a", "bcd"};
    // A member function pointer is called on the element, so the results are the lengths 1 and 3.
    auto sizes = words | transform(&std::string::size);
    static_assert(std::is_same_v<decltype(sizes)::element_type, std::size_t>);
    EXPECT_EQ(test::forward(sizes), (std::vector<std::size_t>{1, 3})) << "member pointers work";
}

TEST(Transform, RefersToANamedCallableAndOwnsATemporaryOne) {
    int_vector const v{1, 2, 3};
    scale named{2};
    auto const referring = v | transform(named);
    // The & in scale& is what makes the view refer to the named callable.
    static_assert(std::is_same_v<decltype(referring),
                                 transform_view<int_vector_view, scale&, int, true> const>);
    auto const owning = v | transform(scale{2});

    EXPECT_EQ(test::forward(referring), (int_vector{2, 4, 6}));
    // The view is not rebuilt: its next walk calls the same object, now with factor 10.
    named.factor = 10;
    EXPECT_EQ(test::forward(referring), (int_vector{10, 20, 30}))
        << "the second walk sees the change";
    // This view holds a scale of its own, so changing the named one leaves its factor at 2.
    EXPECT_EQ(test::forward(owning), (int_vector{2, 4, 6}));
}

TEST(Transform, CallsTheCallableOnEachReadOfCurrentOnly) {
    int_vector seen;
    auto view = int_vector{1, 2, 3} | transform(recorder{&seen});
    ASSERT_TRUE(view.first());
    // Moves from 1 to 2 without a call, so the reads below concern the second element.
    ASSERT_TRUE(view.next());
    EXPECT_TRUE(seen.empty()) << "walking calls nothing";
    EXPECT_EQ(view.current(), 20);
    EXPECT_EQ(view.current(), 20);
    // The result is not cached, so an expensive callable is paid for again at each read of the
    // same element.
    EXPECT_EQ(seen, (int_vector{2, 2})) << "each read calls it again";
}

TEST(Transform, CallsTheCallableOnlyForTheElementsReadDownstream) {
    int_vector const v{1, 2, 3, 4, 5};
    struct {
        char const* pipeline;
        // The pipelines have different types, so each is wrapped in a lambda without captures,
        // which converts to this common function pointer type.
        int_vector (*walk)(int_vector const&, recorder);
        int_vector out;
        int_vector seen;
    } const cases[] = {
        {"skip(2)",
         [](int_vector const& in, recorder r) {
             // The skipped 1 and 2 are passed over without reading current(), so the recorder
             // starts at 3.
             return test::forward(in | transform(r) | skip(2));
         },
         {30, 40, 50},
         {3, 4, 5}},
        {"take(2)",
         [](int_vector const& in, recorder r) {
             // Nothing beyond the second element is read, so 3, 4 and 5 never reach the callable.
             return test::forward(in | transform(r) | take(2));
         },
         {10, 20},
         {1, 2}},
    };
    for (auto const& c : cases) {
        int_vector seen;
        EXPECT_EQ(c.walk(v, recorder{&seen}), c.out) << c.pipeline;
        EXPECT_EQ(seen, c.seen) << c.pipeline;
    }
}

TEST(Transform, DriversCallTheCallableOncePerElementInOrder) {
    int_vector const v{1, 2, 3, 4};
    auto const odd = [](int x) { return x % 2 != 0; };
    auto const plus = [](int total, int x) { return total + x; };
    int_vector seen;
    int_vector got;
    // A driver that read current() twice for one element would leave duplicates in seen, though
    // got would look right.
    for_each(v | transform(recorder{&seen}), [&](int x) { got.push_back(x); });
    EXPECT_EQ(got, (int_vector{10, 20, 30, 40}));
    EXPECT_EQ(seen, v);
    seen.clear();
    got.clear();
    // The match comes first, so 2 and 4 are dropped before the callable could see them.
    for_each(v | match(odd) | transform(recorder{&seen}), [&](int x) { got.push_back(x); });
    EXPECT_EQ(got, (int_vector{10, 30}));
    EXPECT_EQ(seen, (int_vector{1, 3}));
    // Each driver needs an empty record, or calls from the one before would be counted too.
    seen.clear();
    // The fold starts at 5 and adds 10, 20, 30 and 40, giving 105. The sum below has no starting
    // value and gives 100.
    EXPECT_EQ(v | transform(recorder{&seen}) | fold(5, plus), 105);
    EXPECT_EQ(seen, v);
    seen.clear();
    EXPECT_EQ(v | transform(recorder{&seen}) | sum<long>(), 100);
    EXPECT_EQ(seen, v);

    std::vector<std::string> const words{"a", "bcd"};
    std::vector<std::size_t> sizes;
    for_each(words | transform(&std::string::size), [&](std::size_t n) { sizes.push_back(n); });
    EXPECT_EQ(sizes, (std::vector<std::size_t>{1, 3})) << "member pointers work";
    // Starting at 1 and adding the lengths 1 and 3 gives 5.
    EXPECT_EQ(words | transform(&std::string::size) | fold(std::size_t{1}, std::plus<>()), 5u);
    EXPECT_EQ(words | transform(&std::string::size) | sum(), 4u);
}

TEST(Transform, OverOtherViews) {
    auto const reversed = int_vector{1, 2, 3} | reverse | transform(scale{2});
    static_assert(
        std::is_same_v<
            decltype(reversed),
            transform_view<reverse_view<container_wrapper_view<int_vector, int_vector, true>, true>,
                           scale, int, true> const>);
    EXPECT_EQ(test::forward(reversed), (int_vector{6, 4, 2})) << "the temporary vector is owned";

    auto const ranged = range(1, 3) | transform(scale{3});
    static_assert(
        std::is_same_v<decltype(ranged), transform_view<range_view<int>, scale, int, true> const>);
    EXPECT_EQ(test::forward(ranged), (int_vector{3, 6, 9}));
    // A range whose start is above its end is empty, and transforming it yields nothing.
    EXPECT_EQ(test::forward(range(5, 4) | transform(scale{3})), int_vector{});

    // Named and not const, so the view's type holds a plain reference to this lambda, as the alias
    // below spells out.
    auto to_text = [](int x) { return std::to_string(x); };
    auto has_one = [](std::string const& s) { return s.find('1') != std::string::npos; };
    auto const filtered = range(9, 12) | transform(to_text) | filter(has_one);
    using texts = transform_view<range_view<int>, decltype(to_text)&, std::string, true>;
    static_assert(std::is_same_v<decltype(filtered), filter_view<texts, true> const>);
    // The base class takes a predicate on std::string, although the range underneath yields int.
    static_assert(std::is_base_of_v<match_view<texts, std::function<bool(std::string)>, true>,
                                    filter_view<texts, true>>,
                  "the filter finds the transformed element type");
    // The filter drops what the predicate accepts: "10", "11" and "12" contain a 1, so "9" is
    // left.
    EXPECT_EQ(test::forward(filtered), (std::vector<std::string>{"9"}));
}

TEST(Transform, PrintsWords) {
    std::array<char const*, 5> const words{"one", "two", "three", "four", "five"};
    // Takes the array's element type directly, while the lambda below has each element converted
    // to a temporary std::string. Both must give the same lengths.
    auto length = [](char const* word) { return std::strlen(word); };
    auto size = [](std::string const& word) { return word.size(); };
    // Printing ends the pipeline and needs no parentheses. The numbers are separated by commas,
    // with one newline after the last.
    EXPECT_EQ(test::output_of([&] { words | transform(length) | print; }), "3,3,5,4,4\n");
    EXPECT_EQ(test::output_of([&] { words | convert(size) | print; }), "3,3,5,4,4\n");
}
