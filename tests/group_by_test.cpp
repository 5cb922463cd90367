/*
 * Pipes small sequences into group_by, and at the end into count_by, and compares the std::map
 * that comes back with one written out by hand. The key callable fixes the map's key type, and
 * within a group the elements keep the order in which the view yields them. The later tests turn
 * to lifetime: pieces of a temporary text and strings held by a zip must still be readable in the
 * map once the pipeline is gone.
 */
#include <rill/container.hpp>
#include <rill/count_by.hpp>
#include <rill/group_by.hpp>
#include <rill/range.hpp>
#include <rill/reverse.hpp>
#include <rill/split.hpp>
#include <rill/transform.hpp>
#include <rill/zip.hpp>

#include "test_support.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

using groups = std::map<int, std::vector<int>>;
using tagged = std::pair<int, char>;

} // namespace

TEST(GroupBy, GathersTheElementsPerKeyInViewOrder) {
    std::vector<int> const v{3, 1, 4, 1, 5, 9, 2, 6};
    // Over v the remainders run 0, 1, 1, 1, 2, 0, 2, 0, so 3, 9 and 6 gather under key 0 in that
    // order. Reversing the input turns each group round but leaves the keys sorted.
    auto const mod3 = [](int x) { return x % 3; };
    static_assert(std::is_same_v<decltype(v | group_by(mod3)), groups>);
    test::row<groups> const table[] = {
        {"by remainder", v | group_by(mod3), {{0, {3, 9, 6}}, {1, {1, 4, 1}}, {2, {5, 2}}}},
        {"reversed", v | reverse | group_by(mod3), {{0, {6, 9, 3}}, {1, {1, 4, 1}}, {2, {2, 5}}}},
        {"empty", std::vector<int>{} | group_by(mod3), {}},
        {"one key", range(1, 3) | group_by([](int) { return 0; }), {{0, {1, 2, 3}}}},
        {"computed elements",
         range(1, 4) | transform([](int x) { return x * 10; }) |
             group_by([](int x) { return int(x > 20); }),
         {{0, {10, 20}}, {1, {30, 40}}}},
    };
    for (auto const& r : table)
        EXPECT_EQ(r.found, r.expected) << r.what;
    std::vector<tagged> const t{{1, 'a'}, {2, 'b'}, {1, 'c'}};
    EXPECT_EQ(t | group_by(&tagged::first),
              (std::map<int, std::vector<tagged>>{{1, {{1, 'a'}, {1, 'c'}}}, {2, {{2, 'b'}}}}))
        << "a pointer to a member as the key";
}

TEST(GroupBy, OwnsItsElements) {
    auto const grouped = std::string("pear,fig,plum,apple") | split(",") |
                         group_by([](std::string const& s) { return s[0]; });
    EXPECT_EQ(grouped, (std::map<char, std::vector<std::string>>{
                           {'a', {"apple"}}, {'f', {"fig"}}, {'p', {"pear", "plum"}}}))
        << "the pieces of a temporary text outlive it";
}

TEST(GroupBy, CallsTheKeyOncePerElementInOrder) {
    std::vector<int> seen;
    auto const logged = [&seen](int x) {
        seen.push_back(x);
        return x % 2;
    };
    std::vector<int> const v{5, 2, 7};
    EXPECT_EQ(v | group_by(logged), (groups{{0, {2}}, {1, {5, 7}}}));
    EXPECT_EQ(seen, v);
}

// Long strings live on the heap, so that reading one after its view is gone reads freed memory.
TEST(GroupBy, OwnsElementsAndKeysOfAViewThatOwnsThem) {
    std::string const a = "the first string, too long to be kept inside std::string";
    using words = std::vector<std::string>;
    // The key is the whole pair, so the string is needed twice, in the key and in the grouped
    // element. The zip ends with its shorter side, after two pairs.
    auto const grouped = zip(words{a, a}, range(1, 9)) | group_by([](auto const& p) { return p; });
    using entry = std::pair<std::string, int>;
    static_assert(std::is_same_v<decltype(grouped), std::map<entry, std::vector<entry>> const>);
    EXPECT_EQ(grouped,
              (std::map<entry, std::vector<entry>>{{{a, 1}, {{a, 1}}}, {{a, 2}, {{a, 2}}}}));
    // One number against two strings gives a single pair, counted once.
    auto const counted = zip(words{a, a}, range(1, 1)) | count_by();
    static_assert(std::is_same_v<decltype(counted), std::map<entry, std::uint64_t> const>);
    EXPECT_EQ(counted, (std::map<entry, std::uint64_t>{{{a, 1}, 1}}));
}
