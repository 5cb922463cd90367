// expect: find needs a predicate that takes the view's elements
// A predicate that returns nothing usable as bool is rejected where it is piped.
#include <rill/container.hpp>
#include <rill/find.hpp>

#include <vector>

int main() {
    std::vector<int> const v{1, 2, 3};
    return (v | find([](int) {})).has_value() ? 0 : 1;
}
