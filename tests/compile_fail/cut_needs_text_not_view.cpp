// expect: cut needs a text on its left
// A view of texts is cut element by element, inside transform, not as a whole.
#include <rill/cut.hpp>
#include <rill/print.hpp>

#include <string>
#include <vector>

int main() {
    std::vector<std::string> const words{"a b", "c"};
    container_view(words) | cut(" ") | print;
}
