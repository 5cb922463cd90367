/*
 * Checks contains against std::string::find: expect_found_as_find_finds sends a text and a needle
 * once straight through detail::substring_searcher and once through a one-element pipeline, so a
 * failure tells whether the search or the view around it disagrees. A table of edge cases and 3000
 * generated pairs both go through that helper. The remaining tests fix the view's exact type, its
 * walk in both directions and the kinds of text it accepts.
 */
#include <rill/contains.hpp>
#include <rill/count.hpp>
#include <rill/join.hpp>
#include <rill/reverse.hpp>

#include "test_support.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

using namespace std::string_literals;

namespace {

/// The searcher, and contains through it, must agree with std::string::find.
void expect_found_as_find_finds(std::string const& text, std::string const& needle) {
    // find returns 0 for an empty needle, even in an empty text, so an empty needle is expected to
    // be found everywhere.
    bool const expected = text.find(needle) != std::string::npos;
    detail::substring_searcher const searcher(needle);
    SCOPED_TRACE(testing::Message() << '"' << needle << "\" in \"" << text << '"');
    EXPECT_EQ(searcher.in(text), expected);
    EXPECT_EQ(std::vector<std::string>{text} | contains(needle) | count(), expected ? 1u : 0u);
}

} // namespace

TEST(Contains, IsAMatchViewThatKeepsTheTextsHoldingTheNeedle) {
    std::vector<std::string> const lines{"GET /a", "POST /b", "xGET /c", "GET"};
    auto const view = lines | contains("GET ");
    static_assert(std::is_same_v<decltype(view),
                                 match_view<container_wrapper_view<std::vector<std::string> const&,
                                                                   std::vector<std::string>, true>,
                                            detail::contains_predicate, true> const>);
    static_assert(walks_backward_v<std::remove_const_t<decltype(view)>>);
    // "GET" is dropped because the needle ends in a space, while "xGET /c" stays because the
    // needle may lie anywhere in the text.
    EXPECT_EQ(view | join(";"), "GET /a;xGET /c");
    EXPECT_EQ(view | reverse | join(";"), "xGET /c;GET /a");
}

TEST(Contains, FindsWhatStdStringFindFinds) {
    std::string const long_needle = "a needle of forty characters or so, long";
    struct row {
        std::string text;
        std::string needle;
    };
    // The s suffix keeps embedded zeros, which a plain literal would lose on conversion to
    // std::string. The "almost" row holds the first 39 of the needle's 40 characters, so only the
    // last one tells them apart.
    std::vector<row> const table{
        {"", ""},
        {"abc", ""},
        {"", "a"},
        {"a", "a"},
        {"ab", "abc"},
        {"abc", "c"},
        {"abc", "ab"},
        {"abc", "bc"},
        {"aaaab", "aaab"},
        {"abababc", "ababc"},
        {"x\0y"s, "\0"s},
        {"x\0y"s, "\0z"s},
        {"GET /index.html", "GET "},
        {"POST /GET", "GET "},
        {"zzzzzzzzzzq", "zq"},
        {"the end: " + long_needle, long_needle},
        {long_needle + " at the start", long_needle},
        {"almost " + long_needle.substr(0, 39) + "!", long_needle},
        {std::string(200, 'a'), std::string(50, 'a')},
        {std::string(200, 'a') + "b", std::string(49, 'a') + "b"},
        {std::string(200, 'a'), std::string(49, 'a') + "b"},
    };
    for (row const& r : table)
        expect_found_as_find_finds(r.text, r.needle);

    // Texts and needles over a few letters, where near-misses abound.
    std::mt19937 random(5);
    // The generator's seed is fixed, so a failing pair comes back when the same build runs again.
    for (int i = 0; i != 3000; ++i) {
        std::string text(random() % 80, 'a');
        for (char& c : text)
            c = "abc\0"[random() % 4];
        // About half the needles are cut out of the text and so occur in it until the next step
        // may alter one letter. The test for an empty text also guards the modulo by its size.
        std::string needle = random() % 2 == 0 && !text.empty()
                                 ? text.substr(random() % text.size(), random() % 40)
                                 : std::string(random() % 40, 'a');
        if (random() % 3 == 0 && !needle.empty())
            needle[random() % needle.size()] = 'b';
        expect_found_as_find_finds(text, needle);
    }
}

TEST(Contains, SearchesStringsViewsAndCStrings) {
    std::vector<std::string_view> const views{"red apple", "green fig", "apple pie"};
    EXPECT_EQ(views | contains("apple") | count(), 2u);
    std::vector<char const*> const pointers{"red apple", nullptr, "fig"};
    EXPECT_EQ(pointers | contains("fig") | count(), 1u);
    EXPECT_EQ(pointers | contains("") | count(), 3u) << "a null C string is the empty text";
    // Cut short at the zero, the needle would be "a" and match both strings, giving 2 instead of
    // 1.
    std::vector<std::string> const with_zeros{"a\0b"s, "ab"};
    EXPECT_EQ(with_zeros | contains("a\0b"s) | count(), 1u) << "zero characters included";
}
