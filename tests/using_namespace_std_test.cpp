// rill's names beside the standard library's under `using namespace std;`, where std has
// algorithms and views of similar names.
#include <rill.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#if __cplusplus >= 202002L
#include <ranges>
#endif

using namespace std;

TEST(UsingNamespaceStd, NewAdaptorsKeepTheirNames) {
    vector<int> const numbers{1, 2, 3, 4, 5, 6, 7};
    vector<string> const words{"a", "b", "c"};

    EXPECT_EQ(numbers | stride(3) | join(","), "1,4,7");
    EXPECT_EQ(numbers | chunk(3) | transform([](auto g) { return g | join(""); }) | join(","),
              "123,456,7");
    EXPECT_EQ(words | enumerate() | join(","), "0:a,1:b,2:c");
    EXPECT_EQ(zip(words, numbers) | transform([](auto const& p) {
                  return p.first + to_string(p.second);
              }) | join(","),
              "a1,b2,c3");
    EXPECT_EQ(numbers | zip(words) | stride(2) | transform([](auto const& p) {
                  return p.second + to_string(p.first);
              }) | join(","),
              "a1,c3");

    auto const strided = numbers | stride(2);
    EXPECT_EQ(accumulate(strided.begin(), strided.end(), 0), 16);
    EXPECT_EQ(count(strided.begin(), strided.end(), 3), 1);
    vector<int> copied;
    copy(strided.begin(), strided.end(), back_inserter(copied));
    EXPECT_EQ(copied, (vector<int>{1, 3, 5, 7}));
    EXPECT_EQ(distance(strided.begin(), strided.end()), 4);
#if __cplusplus >= 202002L
    EXPECT_EQ(ranges::distance(numbers | chunk(2)), 4);
#endif
}
