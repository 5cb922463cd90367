// expect: print needs elements that can be written to a std::ostream with <<
#include <rill/container.hpp>
#include <rill/print.hpp>

#include <sstream>
#include <vector>

struct opaque {};

int main() {
    std::vector<opaque> const v(2);
    std::ostringstream os;
    v | print(os);
}
