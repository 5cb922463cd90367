// expect: count_by and group_by need a key function that takes the view's elements
#include <rill/count_by.hpp>

#include <string>
#include <vector>

int main() {
    std::vector<int> const v{1, 2};
    (void)(v | count_by([](std::string const& s) { return s.size(); }));
}
