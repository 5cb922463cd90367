// expect: needs a view that can walk backwards
// The index of match's last element is not known without walking, so it cannot be walked back.
#include <rill/container.hpp>
#include <rill/enumerate.hpp>
#include <rill/match.hpp>
#include <rill/print.hpp>
#include <rill/reverse.hpp>

#include <vector>

int main() {
    std::vector<int> const numbers{1, 2, 3};
    numbers | match([](int n) { return n > 1; }) | enumerate() | reverse | print;
}
