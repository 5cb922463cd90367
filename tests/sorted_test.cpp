/*
 * Checks what sorted() gives back at the end of a pipe: a plain std::vector of the view's
 * elements, ascending or in the order of a given comparison. Equal elements must keep the order in
 * which the view yields them. The collected values must also outlive the temporaries the view was
 * built from.
 */
#include <rill/container.hpp>
#include <rill/match.hpp>
#include <rill/range.hpp>
#include <rill/reverse.hpp>
#include <rill/sorted.hpp>
#include <rill/split.hpp>
#include <rill/transform.hpp>
#include <rill/zip.hpp>

#include "test_support.hpp"

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

using ints = std::vector<int>;
using tagged = std::pair<int, char>; // compared by the number; the letter tells equal ones apart

// Pairs with the same number are equivalent here, so their letters show whether the sort is
// stable; the pair's own operator< would order by letter as well.
auto const by_number = [](tagged const& a, tagged const& b) { return a.first < b.first; };

} // namespace

TEST(Sorted, CollectsTheElementsInOrder) {
    ints const v{3, 1, 4, 1, 5, 9, 2, 6};
    std::list<int> const l(v.begin(), v.end());
    static_assert(std::is_same_v<decltype(v | sorted()), ints>);
    test::row<ints> const table[] = {
        {"ascending", v | sorted(), {1, 1, 2, 3, 4, 5, 6, 9}},
        {"by a comparison",
         v | sorted([](int a, int b) { return a > b; }),
         {9, 6, 5, 4, 3, 2, 1, 1}},
        {"a list, reversed", l | reverse | sorted(), {1, 1, 2, 3, 4, 5, 6, 9}},
        {"matched", v | match([](int x) { return x > 3; }) | sorted(), {4, 5, 6, 9}},
        {"computed",
         range(1, 4) | transform([](int x) { return -x; }) | sorted(),
         {-4, -3, -2, -1}},
        {"empty", ints{} | sorted(), {}},
    };
    for (auto const& r : table)
        EXPECT_EQ(r.found, r.expected) << r.what;
    EXPECT_EQ(std::string("pear,fig,apple") | split(",") | sorted(),
              (std::vector<std::string>{"apple", "fig", "pear"}))
        << "the vector owns the pieces of a temporary text";
}

TEST(Sorted, KeepsEqualElementsInViewOrder) {
    std::vector<tagged> const v{{2, 'a'}, {1, 'b'}, {2, 'c'}, {1, 'd'}, {0, 'e'}, {2, 'f'}};
    EXPECT_EQ(v | sorted(by_number),
              (std::vector<tagged>{{0, 'e'}, {1, 'b'}, {1, 'd'}, {2, 'a'}, {2, 'c'}, {2, 'f'}}));
    // Stability follows the order of the view, not of v: walked in reverse, 'd' comes before 'b',
    // and 'f' before 'c' and 'a'.
    EXPECT_EQ(v | reverse | sorted(by_number),
              (std::vector<tagged>{{0, 'e'}, {1, 'd'}, {1, 'b'}, {2, 'f'}, {2, 'c'}, {2, 'a'}}));
}

// Long strings live on the heap, so that reading one after its view is gone reads freed memory.
TEST(Sorted, OwnsWhatItCollectsFromAViewThatOwnsIt) {
    std::string const a = "the first string, too long to be kept inside std::string";
    std::string const b = "the second string, also too long for the small buffer";
    using words = std::vector<std::string>;
    // zip ends with its shorter side, so the pairs are (b, 1) and (a, 2), and sorting puts a in
    // front. The words vector dies with this statement, hence the pairs must hold strings and not
    // references.
    auto const collected = zip(words{b, a}, range(1, 9)) | sorted();
    static_assert(
        std::is_same_v<decltype(collected), std::vector<std::pair<std::string, int>> const>);
    EXPECT_EQ(collected, (std::vector<std::pair<std::string, int>>{{a, 2}, {b, 1}}));
}
