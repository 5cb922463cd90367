// expect: print needs elements that can be written to a std::ostream with <<
// << writes a view as print does: a view of groups needs them joined or transformed first.
#include <rill/chunk.hpp>
#include <rill/print.hpp>
#include <rill/range.hpp>

#include <sstream>

int main() {
    std::ostringstream os;
    os << (range(1, 6) | chunk(2));
}
