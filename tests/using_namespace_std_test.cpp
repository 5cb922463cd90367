// The adaptors take_while, skip_while, concat and flatten are functions: with the whole standard
// library in scope, beside its algorithms of similar names, each call still finds rill's one.
#include <rill.hpp>

#include "test_support.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <numeric>
#include <string>
#include <vector>

using namespace std;

TEST(UsingNamespaceStd, NewAdaptorsBesideStandardNames) {
    vector<int> const numbers{1, 2, 3, 4, 5};
    auto const small = [](int n) { return n < 3; };
    vector<int> const taken(numbers.begin(), find_if_not(numbers.begin(), numbers.end(), small));
    EXPECT_EQ(test::forward(numbers | take_while(small)), taken);
    EXPECT_EQ(test::forward(numbers | skip_while(small)), (vector<int>{3, 4, 5}));
    EXPECT_EQ(numbers | concat(numbers) | join(","), "1,2,3,4,5,1,2,3,4,5");
    vector<string> const words{"ab", "c"};
    EXPECT_EQ(words | flatten() | join(""), accumulate(words.begin(), words.end(), string()));
}
