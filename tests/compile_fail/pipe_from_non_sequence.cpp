// expect: the left side of | must be a view, a standard container or a built-in array
#include <rill/print.hpp>

struct not_a_sequence {};

int main() { not_a_sequence{} | print; }
