// expect: the lines of a stream are read once, front to back
// A stream is read once, front to back: its lines cannot be reversed.
#include <rill/print.hpp>
#include <rill/read_lines.hpp>
#include <rill/reverse.hpp>

#include <iostream>

int main() {
    read_lines(std::cin) | reverse | print;
}
