// expect: needs a view that can walk backwards
// Where the last window of a match view starts is not known without walking.
#include <rill/container.hpp>
#include <rill/match.hpp>
#include <rill/reverse.hpp>
#include <rill/slide.hpp>

#include <vector>

int main() {
    std::vector<int> const numbers{1, 2, 3};
    auto const reversed = numbers | match([](int n) { return n > 1; }) | slide(2) | reverse;
    reversed.begin();
}
