// expect: needs a view that can walk backwards
// A skip view walks forwards only, and so does every n-th element of it.
#include <rill/container.hpp>
#include <rill/print.hpp>
#include <rill/reverse.hpp>
#include <rill/skip.hpp>
#include <rill/stride.hpp>

#include <vector>

int main() {
    std::vector<int> const numbers{1, 2, 3};
    numbers | skip(1) | stride(2) | reverse | print;
}
