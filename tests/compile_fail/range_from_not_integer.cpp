// expect: range needs bounds of an integer type other than bool
#include <rill/range.hpp>

int main() {
    auto const view = range(1.5);
    (void)view;
}
