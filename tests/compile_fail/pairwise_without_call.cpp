// expect: pairwise is a function: write pairwise()
// An adaptor without parameters named without its call, in the middle of a pipeline.
#include <rill/container.hpp>
#include <rill/count.hpp>
#include <rill/slide.hpp>

#include <vector>

int main() {
    std::vector<int> const v{1, 2, 3};
    return static_cast<int>(v | pairwise | count());
}
