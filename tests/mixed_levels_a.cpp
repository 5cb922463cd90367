// Translation units built at different optimisation levels share rill's inline functions, and
// the views one makes reach walks compiled in the other: both must give the same results.
// This unit is built optimised, mixed_levels_b.cpp unoptimised.
#include <rill.hpp>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using odd_values = filter_view<decltype(container_view(std::declval<std::vector<int> const&>()))>;

odd_values odd_values_made_unoptimised(std::vector<int> const& values);
long long sum_unoptimised(odd_values const& view);

namespace {

long long sum_here(odd_values const& view) {
    long long sum = 0;
    ::for_each(view, [&sum](int x) { sum = sum * 10 + x; });
    return sum;
}

} // namespace

TEST(MixedLevels, FilterViewsWalkAlikeAtEveryLevel) {
    std::vector<int> const values{1, 2, 3, 4, 5, 6, 7};
    odd_values const made_here = values | filter([](int x) { return x % 2 == 0; });
    odd_values const made_there = odd_values_made_unoptimised(values);
    for (odd_values const* view : {&made_here, &made_there}) {
        EXPECT_EQ(sum_here(*view), 1357);
        EXPECT_EQ(sum_unoptimised(*view), 1357);
        EXPECT_EQ(*view | take(2) | count(), 2u);
    }
}
