// expect: print needs elements that can be written to a std::ostream with <<
#include <rill/print.hpp>

#include <vector>

struct opaque {};

int main() {
    std::vector<opaque> const values(2);
    values | print;
}
