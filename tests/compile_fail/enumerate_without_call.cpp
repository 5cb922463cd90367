// expect: enumerate is a function: write enumerate()
// An operation named without its call, in the middle of a pipeline.
#include <rill/container.hpp>
#include <rill/enumerate.hpp>
#include <rill/print.hpp>

#include <string>
#include <vector>

int main() {
    std::vector<std::string> const words{"one", "two"};
    words | enumerate | print;
}
