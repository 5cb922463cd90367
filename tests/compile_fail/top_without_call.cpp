// expect: top is a function: write top(n) or top(n, less)
#include <rill/container.hpp>
#include <rill/top.hpp>

#include <vector>

int main() {
    std::vector<int> const v{2, 1};
    (void)(v | top);
}
