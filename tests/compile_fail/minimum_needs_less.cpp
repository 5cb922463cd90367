// expect: minimum and maximum need elements that can be compared with <
// Elements without < need a comparison.
#include <rill/container.hpp>
#include <rill/minimum.hpp>

#include <vector>

struct point {
    int x, y;
};

int main() {
    std::vector<point> const v{{1, 2}, {3, 4}};
    return (v | minimum())->x;
}
