#include <rill/container.hpp>
#include <rill/print.hpp>
#include <rill/skip.hpp>

#include "test_support.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using int_vector = std::vector<int>;
using int_vector_view = container_wrapper_view<int_vector const&, int_vector, true>;

} // namespace

TEST(Skip, DropsTheFirstCountElements) {
    static_assert(std::is_same_v<decltype(std::declval<int_vector const&>() | skip(1)),
                                 skip_view<int_vector_view, true>>);
    static_assert(!detail::has_backward_protocol_v<skip_view<int_vector_view, true>>,
                  "a skip view walks forwards only");

    constexpr auto all = std::numeric_limits<std::uint64_t>::max();
    struct {
        std::uint64_t count;
        int_vector in;
        int_vector out;
    } const cases[] = {
        {0, {}, {}},
        {1, {}, {}},
        {0, {7}, {7}},
        {1, {7}, {}},
        {2, {7}, {}},
        {0, {1, 2, 3}, {1, 2, 3}},
        {1, {1, 2, 3}, {2, 3}},
        {2, {1, 2, 3}, {3}},
        {3, {1, 2, 3}, {}},
        {4, {1, 2, 3}, {}},
        {all, {1, 2, 3}, {}},
    };
    for (auto const& c : cases)
        EXPECT_EQ(test::forward(c.in | skip(c.count)), c.out)
            << "skip(" << c.count << ") over " << c.in.size() << " elements";
}

TEST(Skip, KeptViewSkipsAgainOnEveryWalk) {
    int_vector v{1, 2, 3, 4};
    auto const view = v | skip(2);
    EXPECT_EQ(test::output_of([&] { view | print; }), "3,4\n");
    EXPECT_EQ(test::output_of([&] { view | print; }), "3,4\n") << "a sink walks a copy";
    v.push_back(5);
    EXPECT_EQ(test::forward(view), (int_vector{3, 4, 5})) << "the vector is viewed in place";
}

TEST(Skip, OwnsATemporaryContainer) {
    auto const view = int_vector{1, 2, 3} | skip(1);
    static_assert(std::is_same_v<
                  decltype(view),
                  skip_view<container_wrapper_view<int_vector, int_vector, true>, true> const>);
    EXPECT_EQ(test::forward(view), (int_vector{2, 3}));
}

TEST(Skip, PrintsWords) {
    std::array<char const*, 5> const words{"one", "two", "three", "four", "five"};
    EXPECT_EQ(test::output_of([&] { words | skip(2) | print; }), "three,four,five\n");
}
