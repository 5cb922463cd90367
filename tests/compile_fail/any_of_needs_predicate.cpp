// expect: any_of, all_of and none_of need a predicate that takes the view's elements
// A predicate of the wrong parameter type is rejected where it is piped.
#include <rill/any_of.hpp>
#include <rill/container.hpp>

#include <string>
#include <vector>

int main() {
    std::vector<int> const v{1, 2, 3};
    return v | any_of([](std::string const& s) { return s.empty(); }) ? 0 : 1;
}
