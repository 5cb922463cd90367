// expect: needs a view that can walk backwards
// Where the last group of a filter view starts is not known without walking.
#include <rill/chunk.hpp>
#include <rill/container.hpp>
#include <rill/filter.hpp>
#include <rill/reverse.hpp>

#include <vector>

int main() {
    std::vector<int> const numbers{1, 2, 3};
    auto const reversed = numbers | filter([](int n) { return n > 1; }) | chunk(2) | reverse;
    reversed.begin();
}
