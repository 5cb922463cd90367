// expect: range needs bounds of an integer type other than bool
// Numbers with fractions have no next one to step to.
#include <rill/print.hpp>
#include <rill/range.hpp>
#include <rill/take.hpp>

int main() {
    range(0.5, 2.5) | take(1) | print;
}
