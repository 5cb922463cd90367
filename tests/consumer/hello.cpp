// The consumer tests' program: it uses rill as any other project would, through the installed
// CMake package, through rill's source tree or through rill.pc.
#include <rill.hpp>

#include <iostream>

int main() {
    std::cout << "rill " << RILL_VERSION << '\n';
    auto const is_odd = [](int n) { return n % 2 != 0; };
    auto const square = [](int n) { return n * n; };
    range(1, 10) | match(is_odd) | transform(square) | print;
}
