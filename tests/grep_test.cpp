#include <rill/container.hpp>
#include <rill/count.hpp>
#include <rill/grep.hpp>
#include <rill/print.hpp>
#include <rill/reverse.hpp>

#include "test_support.hpp"

#include <gtest/gtest.h>

#include <array>
#include <regex>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace {

using namespace std::string_literals;

using string_vector = std::vector<std::string>;

/// An element that converts to std::string only, never to std::string_view.
struct named {
    std::string name;
    operator std::string() const { return name; }
};

/// Texts with and without what the patterns below look for, zero characters included.
string_vector const texts{
    "",        "a",       "ab",
    "abc",     "aab",     "abbc",
    "ac",      "aa",      "ba",
    "cab",     "abab",    "color",
    "colour",  "colouur", "a.b",
    "axb",     "a\\b",    "x",
    "xx",      "7",       "a7b",
    "one two", "four",    "^$",
    "a|b",     "(a)",     "[a]",
    "{2}",     "a+c",     "?",
    "a]b",     "a}b",     "word up",
    "a\nb",    "a\0b"s,   "\0"s,
    "b\0"s,    "\0ab"s,   "\x01\x7f\xff"s,
};

/// The elements of texts in which std::regex_search finds pattern, the model grep must follow.
string_vector searched(std::string const& pattern, string_vector const& in) {
    std::regex const regex(pattern);
    string_vector out;
    for (auto const& text : in) {
        if (std::regex_search(text, regex))
            out.push_back(text);
    }
    return out;
}

/// The texts as a C string sees them: up to the first zero.
string_vector up_to_zero(string_vector const& in) {
    string_vector out;
    for (auto const& text : in)
        out.push_back(text.c_str());
    return out;
}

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

TEST(Grep, KeepsWhatRegexSearchKeepsForEveryKindOfElement) {
    std::vector<char const*> pointers;
    std::vector<std::string_view> views;
    std::vector<named> names;
    for (auto const& text : texts) {
        pointers.push_back(text.c_str());
        views.push_back(text);
        names.push_back(named{text});
    }
    std::string const patterns[] = {
        // Literals, searched as plain text.
        "",
        "a",
        "ab",
        "abc",
        "colour",
        "one two",
        "7",
        "x",
        "zzz",
        "\x01\x7f\xff"s,
        " ",
        ",",
        "-",
        // One special character each, used and escaped.
        "^ab",
        "\\^",
        "b$",
        "\\$",
        "a\\\\b",
        "a.b",
        "a\\.b",
        "ab*c",
        "\\*",
        "a+c",
        "a\\+c",
        "colou?r",
        "\\?",
        "(a)",
        "\\(a\\)",
        "[a]",
        "\\[a\\]",
        "[ab]c",
        "a{2}",
        "\\{2\\}",
        "a]b",
        "a}b",
        "a|b",
        "a\\|b",
        // Alternations with a literal in every branch, and with one branch without any.
        "ab|c",
        "one|two|four",
        "^a|b$",
        "x|a.b",
        "ab|x*",
        "(a|b)c",
        "a|",
        "|a",
        "colou?r|7",
        // Quantifiers, greedy and lazy, on characters and on groups.
        "ab+c",
        "x*",
        "a{0}b",
        "a{1,}c",
        "ab{0,2}c",
        "a{2,3}",
        "ab*?c",
        "a+?b",
        "(ab)+",
        "(ab)*c",
        "a**b",
        "a+*b",
        "a??b",
        // Escapes: character classes, hexadecimal, control, boundaries and back references.
        "\\d",
        "a\\db",
        "\\D",
        "\\w+",
        "\\s",
        "\\x61b",
        "\\u0061b",
        "\\cJ",
        "\\bab",
        "\\Bb",
        "word\\b",
        "(a)\\1",
        "\\0",
        "a\\nb",
        "\\/",
        // Anchors, lookarounds and classes.
        "^",
        "$",
        "^$",
        "^a$",
        "a(?=b)",
        "a(?!b)c",
        "(?:ab)c",
        "[[:digit:]]",
        "[^a]b",
        "[]a]",
        "[\\]]",
        "[a-c]b",
        "[[:alpha:]]b",
        // Zero characters.
        "\0"s,
        "a\0b"s,
        "\0a"s,
        "a\0*b"s,
        "[\0]"s,
    };
    for (auto const& pattern : patterns) {
        // A standard library may reject a pattern another accepts (libc++ refuses a lone `]`):
        // then grep rejects it too.
        bool accepted = true;
        try {
            std::regex const probe(pattern);
        } catch (std::regex_error const&) {
            accepted = false;
        }
        if (!accepted) {
            EXPECT_THROW(grep(pattern), std::regex_error) << pattern;
            continue;
        }
        auto const expected = searched(pattern, texts);
        auto const expected_up_to_zero = searched(pattern, up_to_zero(texts));
        EXPECT_EQ(test::forward(texts | grep(pattern)), expected) << pattern;
        auto const found_pointers = test::forward(pointers | grep(pattern));
        EXPECT_EQ(string_vector(found_pointers.begin(), found_pointers.end()), expected_up_to_zero)
            << pattern;
        auto const found_views = test::forward(views | grep(pattern));
        EXPECT_EQ(string_vector(found_views.begin(), found_views.end()), expected) << pattern;
        string_vector found_names;
        for (named const& n : test::forward(names | grep(pattern)))
            found_names.push_back(n);
        EXPECT_EQ(found_names, expected) << pattern;
    }
}

TEST(Grep, ReadsTheLiteralsEveryMatchContains) {
    struct {
        char const* pattern;
        string_vector literals;
    } const cases[] = {
        // Runs of plain characters, broken by anything else; the longest one is kept.
        {"^abc$", {"abc"}},
        {"a.bcd", {"bcd"}},
        {"ab.cd", {"ab"}},
        {"(ab)cd", {"cd"}},
        {"[ab]cd", {"cd"}},
        {"(?=ab)cd", {"cd"}},
        {"(?:x[)]y)cd", {"cd"}},
        {"[[:alpha:]]xy", {"xy"}},
        {"\\bword\\b", {"word"}},
        {"\\dab", {"ab"}},
        {"\\x41bc", {"bc"}},
        {"\\u0041bc", {"bc"}},
        {"\\cJab", {"ab"}},
        {"(a)\\12b", {"b"}},
        // An escaped special character is plain.
        {"a\\.b", {"a.b"}},
        {"a\\|b", {"a|b"}},
        {"\\(\\)", {"()"}},
        // Quantifiers: an atom that may be absent leaves the run, one that repeats ends it.
        {"colou?r", {"colo"}},
        {"ab+c", {"ab"}},
        {"ab+cd", {"ab"}},
        {"a{2}", {"a"}},
        {"ab{0,2}cd", {"cd"}},
        {"xa{1,}bc", {"xa"}},
        {"ab{0}cd", {"cd"}},
        {"ab*?cd", {"cd"}},
        {"x*", {}},
        {"\\d", {}},
        {"a.", {"a"}},
        // One literal per alternative, or none if an alternative has none.
        {"one|two|four", {"one", "two", "four"}},
        {"^a|b$", {"a", "b"}},
        {"(a|b)c|d", {"c", "d"}},
        {"ab|x*", {}},
        {"a|", {}},
        {"(a|b)", {}},
        // What this reading does not follow gives no literals at all.
        {"a]b", {}},
        {"a}b", {}},
        {"a**b", {}},
        {"a{x}b", {}},
    };
    for (auto const& c : cases)
        EXPECT_EQ(detail::required_literals(c.pattern), c.literals) << c.pattern;
}

TEST(Grep, ThrowsOnAnInvalidPatternItself) {
    for (char const* pattern : {"(", "[a", "a{2,1}", "*", "a)", "a{", "a{x}", "a{1,2", "\\", "\\x4",
                                "\\u12", "(?<a)", "+a", "a|*", "[[:nope:]]"})
        EXPECT_THROW(static_cast<void>(grep(pattern)), std::regex_error) << pattern;
}

TEST(Grep, PrintsWords) {
    std::array<char const*, 5> const words{"one", "two", "three", "four", "five"};
    EXPECT_EQ(test::output_of([&] { words | grep("one|two|four") | print; }), "one,two,four\n");
    EXPECT_EQ(test::output_of([&] { words | grep("e$") | reverse | print; }), "five,three,one\n");
}

TEST(Grep, SearchesANullCStringAsTheEmptyText) {
    std::vector<char const*> const texts{"abc", nullptr, ""};
    EXPECT_EQ(test::forward(texts | grep("b")), (std::vector<char const*>{texts[0]}));
    EXPECT_EQ((texts | grep("^$") | count()), 2u) << "the null and the empty C string";
}
