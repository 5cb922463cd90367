// expect: the sequences given to zip, zip_with, concat and flatten must be views, sequences with begin() and end()
#include <rill/concat.hpp>
#include <rill/container.hpp>
#include <rill/print.hpp>

#include <vector>

int main() {
    std::vector<int> const numbers{1, 2, 3};
    numbers | concat(4) | print;
}
