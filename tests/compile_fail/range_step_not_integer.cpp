// expect: range needs a step of an integer type other than bool
#include <rill/range.hpp>

int main() {
    auto const view = range(1, 10, true);
    (void)view;
}
