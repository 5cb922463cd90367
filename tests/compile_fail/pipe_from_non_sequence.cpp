// expect: the left side of | must be a view, a sequence with begin() and end()
#include <rill/print.hpp>

struct not_a_sequence {};

int main() {
    not_a_sequence{} | print;
}
