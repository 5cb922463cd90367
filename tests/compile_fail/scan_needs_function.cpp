// expect: scan needs a function f(accumulator, element)
// The function takes the element only, so it cannot carry the running value.
#include <rill/container.hpp>
#include <rill/scan.hpp>

#include <vector>

int main() {
    std::vector<int> const numbers{1, 2, 3};
    auto const sums = numbers | scan(0, [](int n) { return n; });
    static_cast<void>(sums);
}
