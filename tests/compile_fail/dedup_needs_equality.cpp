// expect: dedup needs elements that compare with ==, or a predicate eq(previous, element)
// Elements without == need a predicate that says which neighbours are equal.
#include <rill/container.hpp>
#include <rill/dedup.hpp>

#include <vector>

struct point {
    int x;
};

int main() {
    std::vector<point> const points{{1}, {1}, {2}};
    auto const distinct = points | dedup();
    static_cast<void>(distinct);
}
