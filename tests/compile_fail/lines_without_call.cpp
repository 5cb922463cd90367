// expect: the left side of | is a function: call it, as in lines(in)
// A source named without its call, on the left of a sink.
#include <rill/lines.hpp>
#include <rill/print.hpp>

int main() {
    lines | print;
}
