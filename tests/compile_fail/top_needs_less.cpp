// expect: top needs elements that can be compared with <
// Complex numbers have no order: pass a comparison, as in top(n, less).
#include <rill/top.hpp>

#include <complex>
#include <vector>

int main() {
    std::vector<std::complex<double>> const v{{1, 2}, {3, 4}};
    (void)(v | top(1));
}
