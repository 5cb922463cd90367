// expect: needs a view that can walk backwards
// Each running value depends on all the elements before it, so a scan walks forwards only.
#include <rill/container.hpp>
#include <rill/print.hpp>
#include <rill/reverse.hpp>
#include <rill/scan.hpp>

#include <vector>

int main() {
    std::vector<int> const numbers{1, 2, 3};
    numbers | scan(0, [](int acc, int n) { return acc + n; }) | reverse | print;
}
