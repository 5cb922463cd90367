// expect: filter needs a copyable predicate that takes the view's elements
// A filter view keeps a copy of its predicate, so a move-only one is rejected where it is piped.
#include <rill/container.hpp>
#include <rill/filter.hpp>

#include <memory>
#include <vector>

int main() {
    std::vector<int> const numbers{1, 2, 3};
    auto odd = [divisor = std::make_unique<int>(2)](int x) { return x % *divisor != 0; };
    auto view = numbers | filter(odd);
    return view.first() ? 0 : 1;
}
