// expect: count_by and group_by need keys that can be ordered with <
// A std::map orders its keys: return a key that has <, such as the parts of the complex number.
#include <rill/group_by.hpp>

#include <complex>
#include <vector>

int main() {
    std::vector<int> const v{1, 2};
    (void)(v | group_by([](int x) { return std::complex<double>(x, x); }));
}
