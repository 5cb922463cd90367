// expect: cut needs a text on its left
// cut reads text only; a container of numbers is not one.
#include <rill/cut.hpp>
#include <rill/print.hpp>

#include <vector>

int main() {
    std::vector<int> const numbers{1, 2, 3};
    numbers | cut(",") | print;
}
