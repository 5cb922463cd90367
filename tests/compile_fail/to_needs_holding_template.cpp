// expect: to needs a container that can hold the view's elements
// A map needs pairs of key and value.
#include <rill/container.hpp>
#include <rill/to.hpp>

#include <map>
#include <vector>

int main() {
    std::vector<int> const v{1, 2, 3};
    return static_cast<int>((v | to<std::map>()).size());
}
