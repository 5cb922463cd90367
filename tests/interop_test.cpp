// rill beside other code: other libraries' pipes work exactly as without rill, and any sequence
// with begin() and end() can start a pipeline.
#include <rill.hpp>

#include "test_support.hpp"

#include <gtest/gtest.h>

#include <array>
#include <forward_list>
#include <iterator>
#include <list>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_set>
#include <vector>

// clang 14 cannot compile libstdc++ 12's <ranges>; libc++ 14 has no views yet.
#if __cplusplus >= 202002L && __has_include(<ranges>) &&                                           \
    !(defined(__clang__) && defined(__GLIBCXX__) && __clang_major__ < 16) &&                       \
    !(defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 16000)
#define RILL_TEST_STD_VIEWS 1
#include <ranges>
#endif
#if __cplusplus >= 202002L && __has_include(<span>)
// The language version is tested as well, since a standard library may ship the header and leave
// it empty before C++20.
#define RILL_TEST_SPAN 1
#include <span>
#endif
#if __has_include(<range/v3/view/reverse.hpp>) && !defined(_LIBCPP_VERSION)
// One header stands for the whole library here: once it is found, the other range-v3 headers are
// included unchecked.
#define RILL_TEST_RANGE_V3 1
#include <range/v3/range/conversion.hpp>
#include <range/v3/view/reverse.hpp>
#include <range/v3/view/take.hpp>
#include <range/v3/view/transform.hpp>
#endif

namespace {

using ints = std::vector<int>;

// Compared with 0 and not with 1, because the remainder of a negative odd number is -1.
auto const is_odd = [](int x) { return x % 2 != 0; };
auto const times_ten = [](int x) { return x * 10; };

/// a | b, as a callable, to ask whether it compiles.
struct pipe_of {
    // The return type spells out a | b, so a pair without a fitting operator| removes this
    // overload instead of failing inside the body. std::is_invocable can then answer false. Both
    // operands arrive as const lvalues.
    template <class A, class B>
    auto operator()(A const& a, B const& b) const -> decltype(a | b) {
        return a | b;
    }
};

/// The elements of any sequence, walked with a range-based for.
template <class R>
ints walked(R&& r) {
    // R is a forwarding reference, so a sequence whose begin() is not const can be walked too, as
    // long as the caller passes it non-const.
    ints out;
    for (auto&& x : r)
        out.push_back(static_cast<int>(x));
    return out;
}

} // namespace

// A user's own pipe object: its operator| takes any sequence, and rill must leave it alone.
namespace user {
// An empty tag that selects the operator| below. Argument-dependent lookup finds that operator
// through this namespace, and its left operand is unconstrained, so containers and rill views both
// match it.
struct twice {};
template <class R>
ints operator|(R const& r, twice) {
    ints out;
    for (auto&& x : r) {
        out.push_back(static_cast<int>(x));
        out.push_back(static_cast<int>(x));
    }
    return out;
}
} // namespace user

TEST(ForeignPipes, AUsersOwnPipeObjectIsLeftToItsOperator) {
    ints const v{1, 2};
    EXPECT_EQ(v | user::twice{}, (ints{1, 1, 2, 2}));
    // reverse is applied first and gives 2, 1; the user's operator then walks the rill view and
    // doubles each element.
    EXPECT_EQ(container_view(v) | reverse | user::twice{}, (ints{2, 2, 1, 1}));
    EXPECT_EQ(range(3, 4) | user::twice{}, (ints{3, 3, 4, 4}));
}

TEST(ForeignPipes, CallablesStillSinkAndMisuseIsStillRills) {
    // A callable taking an element is a sink; one taking the whole view is not rill's.
    auto const whole = [](range_view<int> const& view) { return view.begin() != view.end(); };
    static_assert(!detail::is_rill_operand_v<range_view<int>, decltype(whole)>);
    auto const element = [](int) {};
    static_assert(detail::is_rill_operand_v<range_view<int>, decltype(element)>);
    auto const wrong = [](std::string const&) {};
    static_assert(detail::is_rill_operand_v<range_view<int>, decltype(wrong)>,
                  "a callable that takes neither gets rill's message");
}

#if defined(RILL_TEST_STD_VIEWS)

TEST(ForeignPipes, StandardAdaptorsAfterContainers) {
    ints const constant{1, 2, 3, 4};
    ints mutable_ints{1, 2, 3, 4};
    // The ref_view in the type also shows that a named vector is referred to and not copied.
    static_assert(std::is_same_v<decltype(constant | std::views::reverse),
                                 std::ranges::reverse_view<std::ranges::ref_view<ints const>>>,
                  "the standard's own operator| made it, as without rill");
    EXPECT_EQ(walked(constant | std::views::reverse), (ints{4, 3, 2, 1}));
    EXPECT_EQ(walked(mutable_ints | std::views::reverse), (ints{4, 3, 2, 1}));
    EXPECT_EQ(walked(constant | std::views::transform(times_ten)), (ints{10, 20, 30, 40}));
    EXPECT_EQ(walked(constant | std::views::filter(is_odd)), (ints{1, 3}));
    EXPECT_EQ(walked(constant | std::views::take(2)), (ints{1, 2}));
    EXPECT_EQ(walked(constant | std::views::drop(3)), (ints{4}));
    EXPECT_EQ(walked(constant | std::views::common), constant);
    EXPECT_EQ(walked(ints{5, 6} | std::views::reverse), (ints{6, 5})) << "a temporary";
    EXPECT_EQ(walked(std::array<int, 2>{7, 8} | std::views::transform(times_ten)), (ints{70, 80}));
    int raw[] = {1, 2, 3};
    EXPECT_EQ(walked(raw | std::views::reverse), (ints{3, 2, 1})) << "a built-in array";
}

TEST(ForeignPipes, StandardAdaptorsAfterRillViews) {
    ints const v{1, 2, 3, 4, 5};
    // Yields 1, 3, 5, the input of each pipeline below that starts from it. Match over a vector
    // walks both ways, which std::views::reverse requires.
    auto const odd = v | match(is_odd);
    EXPECT_EQ(walked(odd | std::views::reverse), (ints{5, 3, 1}));
    EXPECT_EQ(walked(odd | std::views::transform(times_ten)), (ints{10, 30, 50}));
    EXPECT_EQ(walked(odd | std::views::filter([](int x) { return x > 1; })), (ints{3, 5}));
    EXPECT_EQ(walked(odd | std::views::take(2) | std::views::common), (ints{1, 3}));
    EXPECT_EQ(walked(odd | std::views::drop(1)), (ints{3, 5}));
    EXPECT_EQ(walked(range(1, 4) | std::views::reverse), (ints{4, 3, 2, 1})) << "a temporary";
    // skip(6) leaves 7, 8, 9 of the nine numbers.
    EXPECT_EQ(walked(range(1, 9) | skip(6) | std::views::transform(times_ten)), (ints{70, 80, 90}));
    // And back: a standard view pipeline piped on into rill.
    EXPECT_EQ(walked(odd | std::views::reverse | take(2)), (ints{5, 3}));
}

TEST(ForeignPipes, StandardAdaptorsBesideComposedHolders) {
    // The standard's adaptors compose among themselves as without rill, and no rill holder
    // composes with one of them: rill's composition takes two of its own holders only.
    auto const std_pair = std::views::transform(times_ten) | std::views::take(2);
    EXPECT_EQ(walked(ints{1, 2, 3} | std_pair), (ints{10, 20}));
    using std_take = decltype(std::views::take(2));
    // pipe_of turns the question into a type trait, so the test can demand that a match holder
    // piped into the standard's take does not compile.
    static_assert(!std::is_invocable_v<pipe_of, match_class<decltype(is_odd) const&>, std_take>);
    auto const rill_pair = match(is_odd) | transform(times_ten);
    // The rill pair runs first and makes 10, 30 out of 1, 2, 3; drop(1) then removes the 10.
    EXPECT_EQ(walked(ints{1, 2, 3} | rill_pair | std::views::drop(1)), (ints{30}));
}

#endif

#if defined(RILL_TEST_RANGE_V3)

TEST(ForeignPipes, RangeV3AfterContainersAndRillViews) {
    ints const v{1, 2, 3, 4, 5};
    EXPECT_EQ(walked(v | ranges::views::reverse), (ints{5, 4, 3, 2, 1}));
    EXPECT_EQ(walked(v | ranges::views::transform(times_ten) | ranges::views::take(2)),
              (ints{10, 20}));
    // Given the bare template, ranges::to deduces the element type from the sequence.
    EXPECT_EQ(v | ranges::to<std::vector>(), v);
    auto const odd = v | match(is_odd);
    EXPECT_EQ(walked(odd | ranges::views::reverse), (ints{5, 3, 1}));
    EXPECT_EQ(walked(odd | ranges::views::transform(times_ten)), (ints{10, 30, 50}));
    auto const numbers = range(1, 9); // range-v3 takes a temporary only when it is a view of its own
    EXPECT_EQ(walked(numbers | ranges::views::take(3)), (ints{1, 2, 3}));
    EXPECT_EQ(odd | ranges::to<std::vector>(), (ints{1, 3, 5}));
    // A conversion reads its source at once, so the temporary range is accepted here although the
    // lazy adaptor above needs a named one.
    EXPECT_EQ((range(1, 3) | ranges::to<std::set<int>>()), (std::set<int>{1, 2, 3}));
}

#else

// Has the same name as the test it replaces, so a run without range-v3 reports a skip instead of
// silently lacking the test.
TEST(ForeignPipes, RangeV3AfterContainersAndRillViews) {
    GTEST_SKIP() << "range-v3 is not installed (Debian: librange-v3-dev), or not usable with "
                    "this standard library";
}

#endif

TEST(Sources, ForwardOnlyContainersMakeForwardOnlyViews) {
    std::forward_list<int> const singly{1, 2, 3, 4};
    auto const view = container_view(singly);
    static_assert(!walks_backward_v<decltype(view)>);
    static_assert(std::is_same_v<decltype(view.begin())::iterator_category,
                                 std::forward_iterator_tag>);
    EXPECT_EQ(test::forward(singly | match(is_odd)), (ints{1, 3}));
    EXPECT_EQ(test::forward(singly | skip(1) | take(2)), (ints{2, 3}));
    EXPECT_EQ(singly | join(","), "1,2,3,4");
    // The 3 stands two steps from the front. Counting up to a found iterator works only if
    // iterators in mid-walk compare equal by position.
    EXPECT_EQ(std::distance(view.begin(), std::find(view.begin(), view.end(), 3)), 2);

    static_assert(!walks_backward_v<decltype(singly | match(is_odd))>);
    static_assert(!walks_backward_v<decltype(singly | take(2))>,
                  "adaptors over it walk forwards only too");

    // A single element, because the order of an unordered_set is unspecified and more could not be
    // compared with a fixed list.
    std::unordered_set<int> const unordered{7};
    EXPECT_EQ(test::forward(unordered | transform(times_ten)), (ints{70}));
    EXPECT_EQ(test::forward(std::forward_list<int>{5, 6} | take(1)), (ints{5}))
        << "a temporary is moved into the view";
}

TEST(Sources, StringViewsAreCopiedAndWalkBothWays) {
    std::string const text = "abc";
    std::string_view const shown = text;
    auto const view = shown | reverse;
    // No reference appears in the wrapper's arguments. What is copied is the string_view, not the
    // characters, so text has to outlive the view. The const is stripped because view itself is
    // declared const.
    static_assert(std::is_same_v<std::remove_const_t<decltype(view)>,
                                 reverse_view<container_wrapper_view<std::string_view,
                                                                     std::string_view, true>,
                                              true>>);
    EXPECT_EQ(test::forward(view), (std::vector<char>{'c', 'b', 'a'}));
    EXPECT_EQ(test::forward(std::string_view("xy") | take(1)), (std::vector<char>{'x'}));
    // The string_view is a temporary, but the literal behind it lasts for the whole program.
    EXPECT_EQ(std::string_view("a,b") | split(",") | join("+"), "a+b");
}

/// A sequence of the caller's own: begin() and end() over a pointer pair.
struct numbers_of_mine {
    // Deliberately bare: with no value_type, no iterator alias and no size(), the element type has
    // to come from what begin() returns.
    int values[3] = {4, 5, 6};
    // Const, since the test pipes a const object. The pointers lead into values and are valid only
    // while the object lives.
    int const* begin() const { return values; }
    int const* end() const { return values + 3; }
};

TEST(Sources, AnySequenceWithBeginAndEnd) {
    numbers_of_mine const mine;
    EXPECT_EQ(test::forward(mine | reverse), (ints{6, 5, 4}));
    EXPECT_EQ(test::forward(container_view(mine) | last(2)), (ints{5, 6}));
    EXPECT_EQ(mine | join(" "), "4 5 6");
}

#if defined(RILL_TEST_SPAN)

TEST(Sources, SpansAreViewedInPlace) {
    ints v{1, 2, 3};
    // Covers the first two of the three elements, so 3 must not turn up.
    std::span<int const> const part(v.data(), 2);
    EXPECT_EQ(test::forward(part | reverse), (ints{2, 1}));
    // Written after the span was made. The span now sees 10 and 2, both even, so match finds
    // nothing; a copy of the elements would still have yielded 1.
    v[0] = 10;
    EXPECT_EQ(test::forward(part | match(is_odd)), (ints{}))
        << "the span's copy still looks at the vector";
    EXPECT_EQ(test::forward(std::span<int const>(v) | last(1)), (ints{3}));
}

#endif

#if defined(RILL_TEST_STD_VIEWS)

TEST(Sources, StandardViewsAndPipelines) {
    ints const v{1, 2, 3, 4, 5, 6};
    EXPECT_EQ(test::forward(std::views::iota(1, 6) | reverse), (ints{5, 4, 3, 2, 1}));
    EXPECT_EQ(test::forward(std::views::iota(1) | take(3)), (ints{1, 2, 3}))
        << "an unbounded view walks forwards";
    // An unbounded iota has no last element from which a backward walk could start.
    static_assert(!walks_backward_v<
                  decltype(container_view(std::views::iota(1)))>);
    // Leaves out the first and last elements, so the subrange runs from 2 to 5.
    std::ranges::subrange const middle(v.begin() + 1, v.end() - 1);
    EXPECT_EQ(test::forward(middle | reverse), (ints{5, 4, 3, 2}));

    // A standard pipeline whose begin() caches, and so cannot be walked through const.
    auto const odd_tens = v | std::views::filter(is_odd) | std::views::transform(times_ten);
    // filter_view has no const begin(), and odd_tens is const, so this works only if rill walks a
    // non-const copy of it.
    EXPECT_EQ(test::forward(odd_tens | reverse), (ints{50, 30, 10}));
    EXPECT_EQ(test::forward(v | std::views::filter(is_odd) | last(2)), (ints{3, 5}));
    auto const view = container_view(odd_tens);
    EXPECT_EQ(walked(view), (ints{10, 30, 50}));
    EXPECT_EQ(walked(view), (ints{10, 30, 50})) << "walked twice";
    EXPECT_EQ(std::ranges::distance(view), 3);

    // An iterator copied from one that is gone walks on: the view it holds, and the standard
    // view inside, are its own.
    auto const numbers = container_view(std::views::iota(1, 6));
    // The optional allows the iterator to be declared outside the block and filled inside it, so
    // that it outlives the one it was copied from.
    std::optional<decltype(numbers.begin())> kept;
    {
        auto a = numbers.begin();
        ++a;
        kept.emplace(a);
    }
    // The copy was taken on 2, so this step reaches 3. The upper bound of iota is excluded, which
    // leaves 3, 4 and 5 up to the end.
    ++*kept;
    EXPECT_EQ(**kept, 3);
    EXPECT_EQ(std::distance(*kept, numbers.end()), 3);
}

#endif
