// expect: the right side of | must be an adaptor, a sink or a callable taking the view's elements
// A callable sink that cannot take the elements, followed by another stage.
#include <rill/container.hpp>
#include <rill/print.hpp>

#include <string>
#include <vector>

int main() {
    std::vector<int> const numbers{1, 2, 3};
    numbers | [](std::string const&) {} | print;
}
