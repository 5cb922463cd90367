// expect: the left side of | must be a view, a sequence with begin() and end()
// The stage that fails yields a value that takes the rest of the pipeline without a new error.
#include <rill/print.hpp>
#include <rill/take.hpp>

int main() {
    5 | take(3) | print;
}
