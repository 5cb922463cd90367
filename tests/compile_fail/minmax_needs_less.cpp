// expect: minmax needs elements that can be compared with <
#include <rill/minimum.hpp>

#include <complex>
#include <vector>

int main() {
    std::vector<std::complex<double>> const v{{1, 2}};
    (void)(v | minmax());
}
