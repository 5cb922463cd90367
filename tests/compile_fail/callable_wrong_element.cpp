// expect: the right side of | must be an adaptor, a sink or a callable taking the view's elements
#include <rill/container.hpp>

#include <string>
#include <vector>

int main() {
    std::vector<int> const numbers{1, 2, 3};
    numbers | [](std::string const&) {};
}
