// expect: needs a view that can walk backwards
// A take_while view would have to test from the front to find its end, so it walks forwards only.
#include <rill/container.hpp>
#include <rill/print.hpp>
#include <rill/reverse.hpp>
#include <rill/take_while.hpp>

#include <vector>

int main() {
    std::vector<int> const numbers{1, 2, 3};
    numbers | take_while([](int n) { return n < 3; }) | reverse | print;
}
