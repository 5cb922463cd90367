// expect: skip_while needs a predicate that takes the view's elements and returns something usable as bool
// A callable that returns nothing is rejected where it is piped.
#include <rill/container.hpp>
#include <rill/take_while.hpp>

#include <vector>

int main() {
    std::vector<int> const numbers{1, 2, 3};
    auto view = numbers | skip_while([](int) {});
    return view.first() ? 0 : 1;
}
