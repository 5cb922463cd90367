// expect: needs a view that can walk backwards
// A composed holder checks its stages where it is applied, as the stages alone would.
#include <rill/container.hpp>
#include <rill/reverse.hpp>
#include <rill/transform.hpp>

#include <vector>

int main() {
    auto const stages = transform([](int x) { return x + 1; }) | reverse;
    std::vector<int> const v{1, 2};
    v | stages | [](int) {};
}
