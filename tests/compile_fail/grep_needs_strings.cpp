// expect: grep needs elements that convert to std::string
// grep searches text: numbers must be turned into strings before they can be searched.
#include <rill/container.hpp>
#include <rill/grep.hpp>
#include <rill/print.hpp>

#include <vector>

int main() {
    std::vector<int> const numbers{1, 12, 3};
    numbers | grep("1") | print;
}
