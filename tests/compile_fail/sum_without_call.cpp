// expect: sum is a function: write sum() or sum<T>()
// sum is a template whose argument has a default; the failed result converts to an int.
#include <rill/container.hpp>
#include <rill/sum.hpp>

#include <vector>

int main() {
    std::vector<int> const v{1, 2, 3};
    int const total = v | sum;
    return total;
}
