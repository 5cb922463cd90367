// expect: filter_map needs a callable that takes the view's elements and returns something optional-like
// An int is testable as bool but holds nothing to dereference: map with transform instead.
#include <rill/container.hpp>
#include <rill/filter_map.hpp>

#include <vector>

int main() {
    std::vector<int> const numbers{1, 2, 3};
    auto const halves = numbers | filter_map([](int n) { return n / 2; });
    static_cast<void>(halves);
}
