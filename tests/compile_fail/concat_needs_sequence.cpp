// expect: concat needs a view, a sequence with begin() and end() or a built-in array to append
#include <rill/concat.hpp>
#include <rill/container.hpp>
#include <rill/print.hpp>

#include <vector>

int main() {
    std::vector<int> const numbers{1, 2, 3};
    numbers | concat(4) | print;
}
