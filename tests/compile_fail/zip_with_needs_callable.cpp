// expect: zip_with needs a callable that takes one element of each sequence
// Two sequences side by side need a callable of two parameters.
#include <rill/container.hpp>
#include <rill/zip_with.hpp>

#include <vector>

int main() {
    std::vector<int> const a{1, 2, 3};
    std::vector<int> const b{4, 5, 6};
    auto const sums = a | zip_with([](int n) { return n; }, b);
    static_cast<void>(sums);
}
