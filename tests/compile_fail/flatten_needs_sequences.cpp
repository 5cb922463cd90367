// expect: flatten needs a view whose elements are sequences with begin() and end() or views
// The elements of a view of numbers have no elements of their own.
#include <rill/container.hpp>
#include <rill/flatten.hpp>
#include <rill/print.hpp>

#include <vector>

int main() {
    std::vector<int> const numbers{1, 2, 3};
    numbers | flatten() | print;
}
