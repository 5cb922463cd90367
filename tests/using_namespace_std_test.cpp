// rill's sinks and adaptors are functions with names the standard library also uses: code that
// opens namespace std must still call the standard algorithms unqualified, and rill's as well.
#include <rill.hpp>

#include "test_support.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
#include <numeric>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#if __cplusplus >= 202002L
#include <ranges>
#endif

using namespace std;

// Sinks are told apart from the standard algorithms by their arguments: the iterator calls go to
// std, while calls with no argument or just a callable build something for the pipe.
TEST(UsingNamespaceStd, StandardAlgorithmsAndSinksBothResolve) {
    vector<int> const v{4, 1, 3, 1, 5};
    auto const odd = [](int x) { return x % 2 != 0; };

    EXPECT_EQ(count(v.begin(), v.end(), 1), 2);
    EXPECT_EQ(*find(v.begin(), v.end(), 3), 3);
    EXPECT_EQ(min(2, 7), 2);
    EXPECT_EQ(max(2, 7), 7);
    EXPECT_TRUE(any_of(v.begin(), v.end(), odd));
    EXPECT_FALSE(all_of(v.begin(), v.end(), odd));
    EXPECT_FALSE(none_of(v.begin(), v.end(), odd));
    // Four of the five elements are odd, 1, 3, 1 and 5; the 4 in front is what makes all_of false.
    EXPECT_EQ(count_if(v.begin(), v.end(), odd), 4);

    EXPECT_EQ(v | count(), 5u);
    EXPECT_EQ(v | find(odd), optional<int>(1));
    EXPECT_TRUE(v | any_of(odd));
    EXPECT_FALSE(v | all_of(odd));
    EXPECT_FALSE(v | none_of(odd));
    EXPECT_EQ(v | minimum(), optional<int>(1));
    EXPECT_EQ(v | maximum(), optional<int>(5));
    // The callable is the order itself, so under "greater than" the minimum is the largest number,
    // 5, and the maximum below is 1.
    EXPECT_EQ(v | minimum([](int a, int b) { return a > b; }), optional<int>(5));
    EXPECT_EQ(v | maximum([](int a, int b) { return a > b; }), optional<int>(1));
    EXPECT_EQ(v | sum(), 14);
    EXPECT_EQ(v | sum<long>(), 14L);
    // Folding from the left gives 4, 41, 413, 4131 and 41315, so a wrong order or a skipped
    // element would show in the digits.
    EXPECT_EQ(v | fold(0, [](int a, int b) { return a * 10 + b; }), 41315);
    EXPECT_EQ(v | front(), optional<int>(4));
    EXPECT_EQ(v | back(), optional<int>(5));
    // Given a bare template, to deduces the element type; given a complete type such as
    // vector<long>, it converts each int.
    EXPECT_EQ(v | to<vector>(), v);
    EXPECT_EQ(v | to<set>(), (set<int>{1, 3, 4, 5}));
    EXPECT_EQ(v | to<vector<long>>(), (vector<long>{4, 1, 3, 1, 5}));
    vector<pair<string, int>> const pairs{{"a", 1}};
    EXPECT_EQ(pairs | to<map>(), (map<string, int>{{"a", 1}}));

    // The global tag meets std::reverse here: qualify it, as the README says.
    EXPECT_EQ(v | ::reverse | front(), optional<int>(5));
    // std::reverse works in place and v is const, so it gets a copy.
    vector<int> w = v;
    std::reverse(w.begin(), w.end()); // unqualified, the name is ambiguous
    EXPECT_EQ(w, (vector<int>{5, 1, 3, 1, 4}));
}

TEST(UsingNamespaceStd, NewAdaptorsKeepTheirNames) {
    vector<int> const numbers{1, 2, 3, 4, 5, 6, 7};
    vector<string> const words{"a", "b", "c"};

    EXPECT_EQ(numbers | stride(3) | join(","), "1,4,7");
    // The seventh number is left over and forms a group of its own, shorter than the others.
    EXPECT_EQ(numbers | chunk(3) | transform([](auto g) { return g | join(""); }) | join(","),
              "123,456,7");
    EXPECT_EQ(words | enumerate() | join(","), "0:a,1:b,2:c");
    EXPECT_EQ(zip(words, numbers) | transform([](auto const& p) {
                  return p.first + to_string(p.second);
              }) | join(","),
              "a1,b2,c3");
    // With numbers in front the int is p.first; the pairs are 1a, 2b and 3c, and stride(2) drops
    // the middle one.
    EXPECT_EQ(numbers | zip(words) | stride(2) | transform([](auto const& p) {
                  return p.second + to_string(p.first);
              }) | join(","),
              "a1,c3");

    // The view gets a name because begin and end handed to a standard algorithm must come from the
    // same range. It holds 1, 3, 5 and 7, which add up to 16.
    auto const strided = numbers | stride(2);
    EXPECT_EQ(accumulate(strided.begin(), strided.end(), 0), 16);
    EXPECT_EQ(count(strided.begin(), strided.end(), 3), 1);
    vector<int> copied;
    copy(strided.begin(), strided.end(), back_inserter(copied));
    EXPECT_EQ(copied, (vector<int>{1, 3, 5, 7}));
    EXPECT_EQ(distance(strided.begin(), strided.end()), 4);
#if __cplusplus >= 202002L && defined(__cpp_lib_ranges)
    EXPECT_EQ(ranges::distance(numbers | chunk(2)), 4);
#endif
}

TEST(UsingNamespaceStd, NewAdaptorsBesideStandardNames) {
    vector<int> const numbers{1, 2, 3, 4, 5};
    auto const small = [](int n) { return n < 3; };
    // The search stops at 3, the first number that is not small, so taken is 1, 2.
    vector<int> const taken(numbers.begin(), find_if_not(numbers.begin(), numbers.end(), small));
    EXPECT_EQ(test::forward(numbers | take_while(small)), taken);
    EXPECT_EQ(test::forward(numbers | skip_while(small)), (vector<int>{3, 4, 5}));
    EXPECT_EQ(numbers | concat(numbers) | join(","), "1,2,3,4,5,1,2,3,4,5");
    vector<string> const words{"ab", "c"};
    // Flattening strings yields their characters; joined with nothing between them they give
    // "abc", as adding up the words does.
    EXPECT_EQ(words | flatten() | join(""), accumulate(words.begin(), words.end(), string()));
}

TEST(UsingNamespaceStd, SourcesAndSinksBesideStandardAlgorithms) {
    // generate and minmax are std algorithms too; rill's take one argument or none, std's more.
    vector<int> filled(3);
    int next_value = 0;
    generate(filled.begin(), filled.end(), [&next_value] { return next_value++; });
    EXPECT_EQ(filled, (vector<int>{0, 1, 2}));
    // This std::minmax returns references to its arguments, here temporaries that live just until
    // the comparison is done; the list form below returns values.
    EXPECT_EQ(minmax(4, 2), (pair<int const&, int const&>(2, 4)));
    EXPECT_EQ(minmax({3, 1, 2}), (pair<int, int>(1, 3)));
    auto const bounds = minmax_element(filled.begin(), filled.end());
    EXPECT_EQ(*bounds.second, 2);
    vector<int> sorted_copy = {3, 1, 2};
    sort(sorted_copy.begin(), sorted_copy.end());
    EXPECT_EQ(sorted_copy, (vector<int>{1, 2, 3}));

    // The generator has no end of its own, so take(3) is what stops the walk; the same goes for
    // iterate, and for repeat without a count.
    EXPECT_EQ(generate([n = 0]() mutable { return n++; }) | take(3) | join(","), "0,1,2");
    EXPECT_EQ(iterate(1, [](int n) { return n * 3; }) | take(3) | join(","), "1,3,9");
    EXPECT_EQ(repeat(7, 2) | join(","), "7,7");
    EXPECT_EQ(repeat(7) | take(1) | join(","), "7");
    EXPECT_EQ(range(5) | take(2) | join(","), "5,6");
    vector<int> const v{3, 1, 2, 3};
    EXPECT_EQ(v | minmax(), (optional<pair<int, int>>(pair(1, 3))));
    // Under greater<>() the smallest comes first in the new order, so the pair is 3, 1.
    EXPECT_EQ(v | minmax(greater<>()), (optional<pair<int, int>>(pair(3, 1))));
    EXPECT_EQ(v | sorted(), (vector<int>{1, 2, 3, 3}));
    EXPECT_EQ(v | sorted(greater<>()), (vector<int>{3, 3, 2, 1}));
    EXPECT_EQ(v | top(2), (vector<int>{3, 3}));
    EXPECT_EQ(v | count_by(), (map<int, uint64_t>{{1, 1}, {2, 1}, {3, 2}}));
    // Within a group the elements keep the order of the source: 3, 1, 3 under key 1.
    EXPECT_EQ(v | group_by([](int n) { return n % 2; }),
              (map<int, vector<int>>{{0, {2}}, {1, {3, 1, 3}}}));
    ostringstream os;
    v | print(os);
    // The parentheses are needed because << binds tighter than |. Streaming a view adds no
    // newline, whereas print ended its line with one.
    os << (v | take(2));
    EXPECT_EQ(os.str(), "3,1,2,3\n3,1");
    // Two stages joined without a source make a pipeline that can be kept and applied later; it
    // counts 3, 1 and 3.
    auto const odd_count = match([](int n) { return n % 2 != 0; }) | count();
    EXPECT_EQ(v | odd_count, 3u);
}
