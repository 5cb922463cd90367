// expect: minimum and maximum need a comparison that takes two of the view's elements
// A comparison of one parameter does not compare.
#include <rill/container.hpp>
#include <rill/minimum.hpp>

#include <vector>

int main() {
    std::vector<int> const v{1, 2, 3};
    return *(v | maximum([](int a) { return a > 0; }));
}
