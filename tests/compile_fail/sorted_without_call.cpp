// expect: sorted is a function: write sorted() or sorted(less)
#include <rill/container.hpp>
#include <rill/sorted.hpp>

#include <vector>

int main() {
    std::vector<int> const v{2, 1};
    (void)(v | sorted);
}
