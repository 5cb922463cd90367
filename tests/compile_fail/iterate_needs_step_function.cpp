// expect: iterate needs a function that takes the start's type and returns a value of it
#include <rill/iterate.hpp>

#include <string>

int main() {
    auto const view = iterate(1, [](int n) { return std::to_string(n); });
    (void)view;
}
