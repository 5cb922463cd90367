// The second translation unit of link_test; see link_a.cpp.
#include <rill.hpp>

#include <vector>

int sum_in_other_translation_unit(std::vector<int> const& values) {
    int sum = 0;
    container_view(values) | [&sum](int value) { sum += value; };
    return sum;
}
