// expect: contains needs elements that are text
// contains searches texts; numbers are not.
#include <rill/contains.hpp>
#include <rill/print.hpp>

#include <vector>

int main() {
    std::vector<int> const numbers{1, 2, 3};
    numbers | contains("1") | print;
}
