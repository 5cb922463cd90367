/*
 * Checks how a pipeline's elements are collected into a standard container by piping them into to.
 * The caller names either a container template, whose type arguments then come from the view's
 * elements, or a complete container type. The tests compare result types at compile time and
 * contents at run time, over named containers, temporaries, stored views and computed elements.
 * Much of the code is about ownership: a result has to hold its own values when the view it came
 * from dies with the statement, but may hold references into a container that has a name.
 */
#include <rill/container.hpp>
#include <rill/enumerate.hpp>
#include <rill/flatten.hpp>
#include <rill/lines.hpp>
#include <rill/range.hpp>
#include <rill/reverse.hpp>
#include <rill/skip.hpp>
#include <rill/split.hpp>
#include <rill/take.hpp>
#include <rill/to.hpp>
#include <rill/transform.hpp>
#include <rill/zip.hpp>

#include <gtest/gtest.h>

#include <deque>
#include <list>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

using ints = std::vector<int>;
using words = std::vector<std::string>;
using scores = std::vector<std::pair<std::string, int>>;

// Gives the type of piping a const L into an H. Both operands appear only inside decltype, so
// nothing is run and neither type has to be constructible.
template <class L, class H>
using result_t = decltype(std::declval<L const&>() | std::declval<H>());

} // namespace

TEST(To, DeducesTheContainerFromTheElements) {
    static_assert(std::is_same_v<result_t<ints, to_template_class<std::vector>>, ints>);
    // The element type comes from the view, so a range of long makes a vector of long with no
    // container on the left to copy the type from.
    static_assert(std::is_same_v<result_t<range_view<long>, to_template_class<std::vector>>,
                                 std::vector<long>>);
    // A complete type is taken as it stands: the elements are int, yet the result holds long.
    static_assert(std::is_same_v<result_t<ints, to_class<std::vector<long>>>, std::vector<long>>);
    static_assert(std::is_same_v<result_t<ints, to_template_class<std::set>>, std::set<int>>);
    static_assert(std::is_same_v<result_t<ints, to_template_class<std::deque>>, std::deque<int>>);
    static_assert(std::is_same_v<result_t<ints, to_template_class<std::list>>, std::list<int>>);
    static_assert(std::is_same_v<result_t<std::vector<char>, to_class<std::string>>, std::string>);
    // A map needs two type arguments, so the pair is split into key and mapped type.
    static_assert(
        std::is_same_v<result_t<scores, to_template_class<std::map>>, std::map<std::string, int>>);
    // The key's const is dropped.
    static_assert(std::is_same_v<result_t<std::map<std::string, int>, to_template_class<std::map>>,
                                 std::map<std::string, int>>);
    // Pairs that a sequence can hold stay pairs.
    static_assert(std::is_same_v<result_t<scores, to_template_class<std::vector>>, scores>);
    // A set has a single element type, so here the pair stays whole, as it does in a vector.
    static_assert(std::is_same_v<result_t<scores, to_template_class<std::set>>,
                                 std::set<std::pair<std::string, int>>>);
}

TEST(To, CollectsTheElementsInOrder) {
    ints const v{3, 1, 4, 1, 5};
    std::list<int> const l{3, 1, 4, 1, 5};
    // Skipping the 3 and taking three leaves 1, 4, 1. The view is const and is collected twice
    // below, so a walk must not use it up.
    auto const stored = v | skip(1) | take(3);
    EXPECT_EQ(v | to<std::vector>(), v);
    EXPECT_EQ(l | to<std::vector>(), v);
    EXPECT_EQ(v | reverse | to<std::list>(), (std::list<int>{5, 1, 4, 1, 3}));
    EXPECT_EQ(v | to<std::deque>(), (std::deque<int>{3, 1, 4, 1, 5}));
    // The set drops the second 1 and sorts, while the multiset below keeps both.
    EXPECT_EQ(v | to<std::set>(), (std::set<int>{1, 3, 4, 5}));
    EXPECT_EQ(v | to<std::multiset>(), (std::multiset<int>{1, 1, 3, 4, 5}));
    EXPECT_EQ(stored | to<std::vector>(), (ints{1, 4, 1}));
    EXPECT_EQ(stored | to<std::vector>(), (ints{1, 4, 1})) << "a stored view is walked as a copy";
    // The vector is a temporary, so the view must own it until the elements have been collected.
    EXPECT_EQ((ints{7, 8, 9} | last(2) | to<std::vector>()), (ints{8, 9})) << "an owning view";
    EXPECT_EQ(container_copy_view(v) | to<std::vector>(), v);
    EXPECT_EQ(ints{} | to<std::vector>(), ints{});
    // Both ends of the range are included, giving five elements, and each int is widened to the
    // requested long long.
    EXPECT_EQ(range(-2, 2) | to<std::vector<long long>>(),
              (std::vector<long long>{-2, -1, 0, 1, 2}));
    // The element type follows the callable's result, not the range: 1 * 0.5 is a double, so the
    // vector holds doubles.
    EXPECT_EQ(range(1, 3) | transform([](int x) { return x * 0.5; }) | to<std::vector>(),
              (std::vector<double>{0.5, 1.0, 1.5}));
    int const raw[] = {6, 7};
    EXPECT_EQ(raw | to<std::vector>(), (ints{6, 7}));
}

TEST(To, BuildsStringsFromCharactersAndCollectsSplitPieces) {
    std::string const text = "a,bb,,c";
    EXPECT_EQ(text | reverse | to<std::string>(), "c,,bb,a");
    // The length 3 is needed in the expected value: built from the literal alone, the string would
    // stop at the NUL and hold just "x".
    EXPECT_EQ((std::vector<char>{'x', '\0', 'y'} | to<std::string>()), std::string("x\0y", 3));
    // Two commas in a row enclose an empty piece, which is kept as an element. The set below sorts
    // it first.
    EXPECT_EQ(text | split(",") | to<std::vector>(), (words{"a", "bb", "", "c"}));
    EXPECT_EQ(text | split(",") | to<std::set>(), (std::set<std::string>{"", "a", "bb", "c"}));
    EXPECT_EQ((words{"p", "q"} | to<std::vector<std::string>>()), (words{"p", "q"}));
}

TEST(To, MapsPairsAndKeepsTheFirstOfEqualKeys) {
    scores const s{{"ann", 3}, {"bob", 5}, {"ann", 9}};
    EXPECT_EQ(s | to<std::map>(), (std::map<std::string, int>{{"ann", 3}, {"bob", 5}}));
    // A multimap keeps both entries for "ann", 3 before 9, where the map above kept 3 and dropped
    // 9.
    auto const all = s | to<std::multimap>();
    // The entries are copied into a vector of plain pairs, since the multimap's own pairs have a
    // const key.
    EXPECT_EQ(scores(all.begin(), all.end()), (scores{{"ann", 3}, {"ann", 9}, {"bob", 5}}))
        << "equal keys stay in the view's order";
    // Reversing puts {"ann", 9} ahead of {"ann", 3}, so now 9 is the value that stays.
    EXPECT_EQ(s | reverse | to<std::map>(), (std::map<std::string, int>{{"ann", 9}, {"bob", 5}}));
    std::map<std::string, int> const m{{"x", 1}, {"y", 2}};
    EXPECT_EQ(m | to<std::map>(), m);
    // The complete type changes the mapped type to long. Walking backwards makes no difference to
    // the result, because the map sorts by key.
    EXPECT_EQ((m | reverse | to<std::map<std::string, long>>()),
              (std::map<std::string, long>{{"x", 1}, {"y", 2}}));
}

// Strings too long for the string's own small buffer, so that reading one after it is gone is a
// read of freed memory.
TEST(To, OwnsTheElementsOfAViewThatOwnsThem) {
    std::string const a = "the first string, too long to be kept inside std::string";
    std::string const b = "the second string, also too long for the small buffer";
    using indexed_words = std::vector<indexed<std::string>>;
    // Enumerating counts from 0, and the element type is a std::string by value, not a reference.
    indexed_words const numbered{{0, a}, {1, b}};

    std::istringstream in(a + "\n" + b + "\n");
    // The views are gone at the end of this statement, so the comparison below reads strings that
    // the vector itself must hold.
    auto const from_lines = lines(in) | enumerate() | to<std::vector>();
    static_assert(std::is_same_v<decltype(from_lines), indexed_words const>);
    EXPECT_EQ(from_lines, numbered);

    auto const from_pieces = (a + ";" + b) | split(";") | enumerate() | to<std::vector>();
    static_assert(std::is_same_v<decltype(from_pieces), indexed_words const>);
    EXPECT_EQ(from_pieces, numbered);

    // Zipping stops at the shorter side: two words against nine numbers give two pairs.
    auto const zipped = zip(words{a, b}, range(1, 9)) | to<std::vector>();
    static_assert(std::is_same_v<decltype(zipped), std::vector<std::pair<std::string, int>> const>);
    EXPECT_EQ(zipped, (std::vector<std::pair<std::string, int>>{{a, 1}, {b, 2}}));

    // The nested vectors are temporaries too, so the flattened strings have to be copied out
    // before they are destroyed.
    auto const flat = std::vector<words>{{a}, {b}} | flatten() | enumerate() | to<std::vector>();
    static_assert(std::is_same_v<decltype(flat), indexed_words const>);
    EXPECT_EQ(flat, numbered);

    // Over a named container the elements may go on referring to it.
    words const named{a, b};
    // These elements hold references, so such a vector may be used only as long as the named
    // container lives and its strings stay in place.
    static_assert(std::is_same_v<decltype(named | enumerate() | to<std::vector>()),
                                 std::vector<indexed<std::string const&>>>);
}

TEST(To, MapsPairsOfReferencesToValues) {
    words const names{"ann", "bob"};
    ints const years{1990, 1985};
    // Zipping two named containers gives pairs of references. A map cannot have a reference as its
    // key, so both sides are reduced to plain value types.
    auto const by_name = names | zip(years) | to<std::map>();
    static_assert(std::is_same_v<decltype(by_name), std::map<std::string, int> const>);
    EXPECT_EQ(by_name, (std::map<std::string, int>{{"ann", 1990}, {"bob", 1985}}));
    // With the sides swapped the year becomes the key, and the names are stored as strings of the
    // map's own.
    EXPECT_EQ(years | zip(names) | to<std::unordered_map>(),
              (std::unordered_map<int, std::string>{{1990, "ann"}, {1985, "bob"}}));
}
