// expect: the lines of a stream are read once, front to back
// last walks from the end, which a stream read once does not have.
#include <rill/print.hpp>
#include <rill/read_lines.hpp>
#include <rill/take.hpp>

#include <iostream>

int main() {
    read_lines(std::cin) | last(3) | print;
}
