// expect: to<C> is a function: write to<C>()
// to<std::vector> names one function; the variable that keeps the failed result draws no warning.
#include <rill/container.hpp>
#include <rill/match.hpp>
#include <rill/to.hpp>

#include <vector>

int main() {
    std::vector<int> const v{1, 2, 3};
    auto x = v | match([](int n) { return n > 1; }) | to<std::vector>;
}
