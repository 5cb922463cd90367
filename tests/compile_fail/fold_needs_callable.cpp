// expect: fold needs a function f(accumulator, element)
// A function of one parameter cannot fold.
#include <rill/container.hpp>
#include <rill/fold.hpp>

#include <vector>

int main() {
    std::vector<int> const v{1, 2, 3};
    return v | fold(0, [](int e) { return e; });
}
