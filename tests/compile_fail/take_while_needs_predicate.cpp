// expect: take_while needs a predicate that takes the view's elements and returns something usable as bool
// A predicate of the wrong parameter type is rejected where it is piped.
#include <rill/container.hpp>
#include <rill/take_while.hpp>

#include <string>
#include <vector>

int main() {
    std::vector<int> const numbers{1, 2, 3};
    auto view = numbers | take_while([](std::string const& s) { return s.empty(); });
    return view.first() ? 0 : 1;
}
