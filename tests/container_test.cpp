/*
 * Tests the views over containers: how they walk, whether they refer to a container or own one,
 * and how their copies behave, together with to_array, which turns a built-in array into a
 * std::array. The typed tests run the same walks over a vector, a list and a deque. In them a step
 * off either end returns false and a step back returns to the end element. The ownership tests
 * change, destroy or move the source and then look at what the view still shows. Further tests
 * walk copies of one view independently, at last on several threads at once.
 */
#include <rill/container.hpp>

#include "test_support.hpp"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <deque>
#include <list>
#include <memory>
#include <numeric>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

// clang 14 cannot compile libstdc++ 12's <ranges>; libc++ 14 has no views yet.
#if __cplusplus >= 202002L && __has_include(<ranges>) &&                                           \
    !(defined(__clang__) && defined(__GLIBCXX__) && __clang_major__ < 16) &&                       \
    !(defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 16000)
#define RILL_TEST_STD_VIEWS 1
#include <ranges>
#endif

namespace {

// The contiguous containers walk by index, the others by iterator: both must keep the same
// position model, and neither may step an iterator before cbegin() (the _GLIBCXX_DEBUG run checks).
template <class C>
class ContainerView : public ::testing::Test {};

using walked_containers = ::testing::Types<std::vector<int>, std::list<int>, std::deque<int>>;
// The comma at the end passes an empty variadic argument to the macro; without it some compilers
// warn in pedantic builds.
TYPED_TEST_SUITE(ContainerView, walked_containers, );

} // namespace

TYPED_TEST(ContainerView, EmptyHasNoFirstOrLast) {
    TypeParam const c;
    auto view = container_view(c);
    EXPECT_FALSE(view.first());
    EXPECT_FALSE(view.last());
    EXPECT_TRUE(test::forward(view).empty());
}

// With one element the first is also the last, so a step either way leaves the container at once.
// last() then has to find the element again from past the end.
TYPED_TEST(ContainerView, OneElementEndsBothWays) {
    TypeParam const c{7};
    auto view = container_view(c);
    ASSERT_TRUE(view.first());
    EXPECT_EQ(view.current(), 7);
    EXPECT_FALSE(view.next());
    ASSERT_TRUE(view.last());
    EXPECT_EQ(view.current(), 7);
    EXPECT_FALSE(view.previous());
}

TYPED_TEST(ContainerView, StepsBackOnFromEitherEnd) {
    TypeParam const c{1, 2, 3};
    auto view = container_view(c);
    EXPECT_EQ(test::forward(view), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(test::backward(view), (std::vector<int>{3, 2, 1}));

    // previous() fails but still moves the view in front of 1, so the next() after it gives 1 and
    // not 2. The same holds at the other end, where previous() gives 3 before it gives 2.
    ASSERT_TRUE(view.first());
    EXPECT_FALSE(view.previous()) << "in front of the front";
    ASSERT_TRUE(view.next());
    EXPECT_EQ(view.current(), 1);

    ASSERT_TRUE(view.last());
    EXPECT_FALSE(view.next()) << "past the end";
    ASSERT_TRUE(view.previous());
    EXPECT_EQ(view.current(), 3);
    ASSERT_TRUE(view.previous());
    EXPECT_EQ(view.current(), 2);
}

TYPED_TEST(ContainerView, ReferenceSeesChangesOwningDoesNot) {
    TypeParam c{1, 2, 3};
    auto const reference = container_view(c);
    // The owning view takes its copy here, before the write below, so it keeps 1 as its first
    // element while the reference shows 10.
    auto const owning = container_copy_view(c);
    static_assert(std::is_same_v<decltype(reference),
                                 container_wrapper_view<TypeParam const&, TypeParam, true> const>);
    static_assert(
        std::is_same_v<decltype(owning), container_wrapper_view<TypeParam, TypeParam, true> const>);
    static_assert(std::is_same_v<typename decltype(owning)::element_type, int>);

    *c.begin() = 10;
    EXPECT_EQ(test::forward(reference), (std::vector<int>{10, 2, 3}));
    EXPECT_EQ(test::forward(owning), (std::vector<int>{1, 2, 3}));
}

TEST(ContainerCopyView, OutlivesItsSource) {
    auto source = std::make_unique<std::vector<std::string>>(std::vector<std::string>{"a", "b"});
    auto const view = container_copy_view(*source);
    // The source is destroyed before the view is copied or walked, so both walks can read only
    // what the view itself keeps alive.
    source.reset();
    auto copy = view;
    EXPECT_EQ(test::forward(view), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(test::backward(copy), (std::vector<std::string>{"b", "a"}));
}

TEST(ContainerCopyView, TakesOverATemporary) {
    std::vector<std::string> source{"long enough not to fit a small buffer", "b"};
    // The text is too long for the string's internal buffer and so lives on the heap. Its address
    // survives a move, while a copy would have a new one. It has to be read before the move, as
    // source is not to be relied on afterwards.
    char const* const first_piece = source.front().data();
    auto view = container_copy_view(std::move(source));
    ASSERT_TRUE(view.first());
    EXPECT_EQ(view.current().data(), first_piece) << "the pieces were moved, not copied";
}

// A copy takes the position along but shares no later step. b starts on 1 and goes to 3 while a
// stays on 2; after b = a it stands on 2 as well, so its next() gives 3.
TEST(ContainerView, CopiesOfAnOwningViewWalkOnTheirOwn) {
    auto a = container_copy_view(std::vector<int>{1, 2, 3});
    ASSERT_TRUE(a.first());
    auto b = a;
    ASSERT_TRUE(a.next());
    EXPECT_EQ(a.current(), 2);
    ASSERT_TRUE(b.last());
    EXPECT_EQ(b.current(), 3);
    EXPECT_EQ(a.current(), 2);
    b = a;
    ASSERT_TRUE(b.next());
    EXPECT_EQ(b.current(), 3);
}

// Each thread walks its own copy; the copies share what they were made from. Built with
// -fsanitize=thread (the ci-*-tsan presets), this finds any write that one walk makes where
// another reads.
template <class V>
std::vector<long> totals_on_threads(V const& view) {
    constexpr int walkers = 4;
    // The vector has its full size before a thread starts, so the references into it stay valid.
    // Each thread adds to its own slot, and the slots are read only after join().
    std::vector<long> totals(walkers);
    std::atomic<int> ready{0};
    std::vector<std::thread> threads;
    // The capture copies the view on the calling thread, so the threads never copy from view
    // themselves. What they can meet at is the state the copies share.
    for (int t = 0; t < walkers; ++t)
        threads.emplace_back([copy = view, &ready, &total = totals[std::size_t(t)]] {
            // All start at once, so that their first steps meet.
            ready.fetch_add(1);
            // Spins until all four have arrived. The count only grows, so a thread that has seen 4
            // is not held up again.
            while (ready.load() < walkers) {
            }
            for (int n : copy)
                total += n;
        });
    for (auto& thread : threads)
        thread.join();
    return totals;
}

TEST(ContainerView, CopiesWalkOnSeveralThreadsAtOnce) {
    std::vector<int> numbers(200);
    std::iota(numbers.begin(), numbers.end(), 0);
    std::vector<int> odd_numbers;
    for (int n : numbers)
        if (n % 2 != 0)
            odd_numbers.push_back(n);
    // There are 100 odd numbers below 200, and the first n odd numbers add up to n * n. The 4 must
    // match the number of walkers in totals_on_threads.
    std::vector<long> const expected(4, 100 * 100); // 1 + 3 + ... + 199
    // Whether two threads collide depends on timing, so the walks are repeated, each round with
    // newly built views whose shared state starts afresh.
    for (int round = 0; round < 20; ++round) {
        // One container shared by the copies, and a reference count they all change.
        EXPECT_EQ(totals_on_threads(container_copy_view(odd_numbers)), expected);
#ifdef RILL_TEST_STD_VIEWS
        // A standard view that finds its first element once and keeps it, shared by the copies.
        auto const odd = [](int n) { return n % 2 != 0; };
        EXPECT_EQ(totals_on_threads(container_view(numbers | std::views::filter(odd))), expected);
        // Reversed, the walk starts at 199, but a sum does not depend on the order, so the same
        // totals are expected.
        EXPECT_EQ(totals_on_threads(
                      container_view(numbers | std::views::filter(odd) | std::views::reverse)),
                  expected);
#endif
    }
}

TEST(ContainerView, WalksVectorOfBoolAndStrings) {
    // A vector<bool> packs its flags and hands out proxy objects, not references to bool, so the
    // view must cope with elements that have no address.
    std::vector<bool> const flags{true, false};
    EXPECT_EQ(test::forward(container_view(flags)), (std::vector<bool>{true, false}));
    std::string const text = "abc";
    EXPECT_EQ(test::backward(container_view(text)), (std::vector<char>{'c', 'b', 'a'}));
}

TEST(ToArray, CopiesLvaluesAndMovesRvalues) {
    int const ints[3] = {1, 2, 3};
    auto copied = to_array(ints);
    static_assert(std::is_same_v<decltype(copied), std::array<int, 3>>);
    EXPECT_EQ(copied, (std::array<int, 3>{1, 2, 3}));

    // The literal has 14 characters and its terminator counts too, so the array has 15: the last
    // digit is at index 13 and the null character at 14.
    auto literal = to_array("13,15,66,42,23");
    static_assert(std::is_same_v<decltype(literal), std::array<char, 15>>);
    EXPECT_EQ(literal[13], '3');
    EXPECT_EQ(literal[14], '\0');

    auto braced = to_array({4, 5});
    static_assert(std::is_same_v<decltype(braced), std::array<int, 2>>);
    EXPECT_EQ(braced, (std::array<int, 2>{4, 5}));

    std::string words[2] = {"long enough not to fit a small buffer", "b"};
    char const* const first_word = words[0].data();
    // The leading :: is needed because the elements are std::string: argument-dependent lookup
    // would also find std::to_array in C++20 and make the call ambiguous. The arrays of int and
    // char above bring in no such namespace.
    auto moved = ::to_array(std::move(words));
    EXPECT_EQ(moved[0].data(), first_word) << "the rvalue overload moves each element";
    EXPECT_EQ(moved[1], "b");
}
