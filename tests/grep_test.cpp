#include <rill/container.hpp>
#include <rill/grep.hpp>
#include <rill/print.hpp>
#include <rill/reverse.hpp>

#include "test_support.hpp"

#include <gtest/gtest.h>

#include <array>
#include <regex>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using string_vector = std::vector<std::string>;

} // namespace

TEST(Grep, KeepsTheElementsThePatternIsFoundIn) {
    static_assert(std::is_same_v<decltype(grep("3")), match_class<detail::grep_predicate>>);
    static_assert(
        std::is_same_v<decltype(std::declval<string_vector const&>() | grep("3")),
                       match_view<container_wrapper_view<string_vector const&, string_vector, true>,
                                  detail::grep_predicate, true>>);

    string_vector const strings{"13", "15", "23", "3"};
    std::array<char const*, 4> const pointers{"13", "15", "23", "3"};
    struct {
        char const* pattern;
        string_vector out;
    } const cases[] = {
        {"3", {"13", "23", "3"}},      {"^3$", {"3"}}, {"1|2", {"13", "15", "23"}},
        {"", {"13", "15", "23", "3"}}, {"4", {}},
    };
    for (auto const& c : cases) {
        EXPECT_EQ(test::forward(strings | grep(c.pattern)), c.out) << c.pattern;
        auto const found = test::forward(pointers | grep(c.pattern));
        EXPECT_EQ(string_vector(found.begin(), found.end()), c.out) << c.pattern;
    }
}

TEST(Grep, SearchesAStringWholeAndAPointerUpToItsZero) {
    string_vector const pieces{std::string("a\0b", 3), "a"};
    std::array<char const*, 2> const pointers{"a\0b", "a"};
    EXPECT_EQ(test::forward(pieces | grep("b")), string_vector{pieces[0]});
    EXPECT_EQ(test::forward(pointers | grep("b")), std::vector<char const*>{});
    EXPECT_EQ(test::forward(pieces | grep("a$")), string_vector{"a"}) << "the zero is no end";
    EXPECT_EQ(test::forward(pointers | grep("a$")).size(), 2u);
}

TEST(Grep, ThrowsOnAnInvalidPatternItself) {
    for (char const* pattern : {"(", "[a", "a{2,1}", "*"})
        EXPECT_THROW(static_cast<void>(grep(pattern)), std::regex_error) << pattern;
}

TEST(Grep, PrintsWords) {
    std::array<char const*, 5> const words{"one", "two", "three", "four", "five"};
    EXPECT_EQ(test::output_of([&] { words | grep("one|two|four") | print; }), "one,two,four\n");
    EXPECT_EQ(test::output_of([&] { words | grep("e$") | reverse | print; }), "five,three,one\n");
}
