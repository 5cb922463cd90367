// The unoptimised half of mixed_levels_a.cpp.
#include <rill.hpp>

#include <utility>
#include <vector>

using odd_values = filter_view<decltype(container_view(std::declval<std::vector<int> const&>()))>;

odd_values odd_values_made_unoptimised(std::vector<int> const& values) {
    return values | filter([](int x) { return x % 2 == 0; });
}

// Appends each element as a decimal digit, so 1, 3, 5, 7 give 1357 and a lost, repeated or
// misplaced element shows.
long long sum_unoptimised(odd_values const& view) {
    long long sum = 0;
    ::for_each(view, [&sum](int x) { sum = sum * 10 + x; });
    return sum;
}
