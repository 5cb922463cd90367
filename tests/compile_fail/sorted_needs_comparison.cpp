// expect: sorted needs a comparison that takes two of the view's elements
#include <rill/sorted.hpp>

#include <string>
#include <vector>

int main() {
    std::vector<int> const v{3, 1, 2};
    (void)(v | sorted([](std::string const&, std::string const&) { return true; }));
}
