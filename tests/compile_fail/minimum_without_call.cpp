// expect: minimum is a function: write minimum() or minimum(comp)
// minimum names two functions, of which only the one without parameters can be meant here.
#include <rill/container.hpp>
#include <rill/minimum.hpp>

#include <vector>

int main() {
    std::vector<int> const v{3, 1, 2};
    return *(v | minimum);
}
