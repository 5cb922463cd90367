// expect: print needs elements that can be written to a std::ostream
// A group is a view: join or transform it before printing.
#include <rill/chunk.hpp>
#include <rill/print.hpp>
#include <rill/range.hpp>

int main() {
    range(1, 6) | chunk(2) | print;
}
