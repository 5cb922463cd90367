// expect: needs a view that can walk backwards
// A cycle has no last element, so not even a take of it walks backwards.
#include <rill/container.hpp>
#include <rill/cycle.hpp>
#include <rill/print.hpp>
#include <rill/reverse.hpp>
#include <rill/take.hpp>

#include <vector>

int main() {
    std::vector<int> const numbers{1, 2, 3};
    numbers | cycle() | take(5) | reverse | print;
}
