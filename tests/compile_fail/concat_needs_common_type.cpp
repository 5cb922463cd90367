// expect: concat needs two sequences whose elements are of one type or have a common type
// Numbers and strings have no common type to hand out.
#include <rill/concat.hpp>
#include <rill/container.hpp>
#include <rill/print.hpp>

#include <string>
#include <vector>

int main() {
    std::vector<int> const numbers{1, 2, 3};
    std::vector<std::string> const words{"one"};
    numbers | concat(words) | print;
}
