// expect: to needs a container that can hold the view's elements
// Numbers do not go into a vector of strings.
#include <rill/container.hpp>
#include <rill/to.hpp>

#include <string>
#include <vector>

int main() {
    std::vector<int> const v{1, 2, 3};
    return static_cast<int>((v | to<std::vector<std::string>>()).size());
}
