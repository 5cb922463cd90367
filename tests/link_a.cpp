// Two translation units including the whole library must link into one program: a header that
// defines a non-inline function or variable makes this fail with a duplicate symbol.
#include <rill.hpp>

#include <gtest/gtest.h>

#include <vector>

int sum_in_other_translation_unit(std::vector<int> const& values);

namespace {

int sum_here(std::vector<int> const& values) {
    int sum = 0;
    container_view(values) | [&sum](int value) { sum += value; };
    return sum;
}

} // namespace

TEST(Link, SameTemplatesFromTwoTranslationUnitsAgree) {
    std::vector<int> const values{1, 2, 3, 4};
    EXPECT_EQ(sum_in_other_translation_unit(values), 10);
    EXPECT_EQ(sum_here(values), sum_in_other_translation_unit(values));
}
