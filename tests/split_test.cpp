/*
 * Checks how split cuts the text of strings, literals, string views and other views into pieces at
 * any character of a separator set. Most tests build a table of rows, each pairing a ready split
 * view with the pieces expected, and hand it to expect_rows. The rest look at ownership: the view
 * must hold its pieces after the source text is gone. Long texts are compared with a simple loop,
 * cut_by_hand, so that a fast search for separators has something plain to agree with.
 */
#include <rill/join.hpp>
#include <rill/range.hpp>
#include <rill/split.hpp>
#include <rill/take.hpp>

#include "test_support.hpp"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

using namespace std::string_literals;

namespace {

using pieces = std::vector<std::string>;
using owning_pieces_view = container_wrapper_view<pieces, pieces, true>;

// The view is stored by its exact type, so a table compiles only if its splits, whatever their
// source, yield an owning_pieces_view. It is walked after the temporaries that built it are gone.
struct row {
    char const* what;
    owning_pieces_view split;
    pieces expected;
};

void expect_rows(std::vector<row> const& table) {
    for (auto const& r : table) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(test::forward(r.split), r.expected);
    }
}

// Built by count, because a std::string made from the pointer "\0" would stop at the zero and be
// empty.
std::string const zero(1, '\0');

} // namespace

TEST(Split, CutsAStringAtEachSeparatorCharacter) {
    // A text with n separators gives n + 1 pieces, empty ones included: "a,b;c," has three and
    // ends in an empty fourth piece. The empty text is the exception and gives none. The s suffix
    // keeps the literal's terminating zero out of the text.
    expect_rows({
        {"numbers", "13,15,66,42,23"s | split(","), {"13", "15", "66", "42", "23"}},
        {"empty text: no piece", ""s | split(","), {}},
        {"no separator in the text", "abc"s | split(","), {"abc"}},
        {"empty separator set: the whole text", "a,b"s | split(""), {"a,b"}},
        {"each character of the set separates", "a,b;c,"s | split(";,"), {"a", "b", "c", ""}},
        {"empty piece in front", ",a"s | split(","), {"", "a"}},
        {"empty piece at the end", "a,"s | split(","), {"a", ""}},
        {"empty piece between neighbours", "a,,b"s | split(","), {"a", "", "b"}},
        {"one separator, two pieces", ","s | split(","), {"", ""}},
        {"two separators, three pieces", ",,"s | split(","), {"", "", ""}},
        {"zero characters are text", "x\0y,z"s | split(","), {"x\0y"s, "z"}},
        {"a zero character can separate", "x\0y"s | split(zero), {"x", "y"}},
    });
}

TEST(Split, KeepsTheTerminatingZeroOfAStringLiteral) {
    // Without the s suffix the text is the whole array, zero included. So "" is one character long
    // and gives one piece instead of none, and "a,b" cut at the zero ends in an empty piece.
    expect_rows({
        {"numbers", "13,15,66,42,23" | split(","), {"13", "15", "66", "42", "23\0"s}},
        {"empty literal: one piece holding the zero", "" | split(","), {zero}},
        {"separator at the end", "a," | split(","), {"a", zero}},
        {"only a separator", "," | split(","), {"", zero}},
        {"empty separator set", "abc" | split(""), {"abc\0"s}},
        {"the zero as a separator", "a,b" | split(zero), {"a,b", ""}},
    });
}

TEST(Split, CutsTheTextOfAnyView) {
    std::vector<std::string> const words{"ab,c", "d,e"};
    std::vector<char> const chars{'x', ',', 'y'};
    // The elements are written one after another before the cut, with nothing between them: "ab,c"
    // and "d,e" become "ab,cd,e", so "cd" comes from two elements. Likewise range(1, 3) reads as
    // "123", and cutting at 2 leaves 1 and 3.
    expect_rows({
        {"a piece spans two elements", words | split(","), {"ab", "cd", "e"}},
        {"a view of strings", container_view(words) | split(""), {"ab,cd,e"}},
        {"a view of chars", container_view(chars) | split(","), {"x", "y"}},
        {"integers in decimal", range(1, 3) | split("2"), {"1", "3"}},
    });
}

TEST(Split, CutsAStringViewAsTheStringItViews) {
    std::string const text = "ab,c,,d";
    std::vector<std::string_view> const views{"ab,c", "d,e"};
    expect_rows({
        {"a string view", std::string_view(text) | split(","), {"ab", "c", "", "d"}},
        {"an empty string view", std::string_view() | split(","), {}},
        {"string views, as the strings they view", views | split(","), {"ab", "cd", "e"}},
        {"string views in a view that is walked",
         container_view(views) | take(1) | split(","),
         {"ab", "c"}},
    });
}

TEST(Split, JoinedBackWithTheSeparatorGivesTheText) {
    // Each text becomes a std::string first, which drops the literal's zero. The empty text
    // survives the round trip because no pieces join to an empty string, just as one empty piece
    // would.
    for (std::string const text : {"13,15,66,42,23", ",", ",,", "a,", ",a", "", "a", "a,,b"})
        EXPECT_EQ(text | split(",") | join(","), text) << '"' << text << '"';
}

TEST(Split, OwnsItsPieces) {
    static_assert(std::is_same_v<decltype(std::string() | split(",")), owning_pieces_view>);
    static_assert(std::is_same_v<decltype("a" | split(",")), owning_pieces_view>);
    static_assert(std::is_same_v<decltype(range(1, 2) | split(",")), owning_pieces_view>);

    // The text sits on the heap so that it can be destroyed before the view is walked; a piece
    // that still pointed into it would then read freed memory.
    auto text = std::make_unique<std::string>("long enough not to fit a small buffer,b,c");
    auto const view = *text | split(",");
    text.reset();
    pieces const expected{"long enough not to fit a small buffer", "b", "c"};
    EXPECT_EQ(test::forward(view), expected);
    EXPECT_EQ(test::forward(view), expected) << "walked twice";
    EXPECT_EQ(test::backward(view), (pieces{"c", "b", "long enough not to fit a small buffer"}));

    auto const from_temporary = std::string("long enough not to fit a small buffer") | split(",");
    EXPECT_EQ(test::forward(from_temporary), (pieces{"long enough not to fit a small buffer"}));
}

TEST(Split, RejoinsWithAnotherSeparator) {
    EXPECT_EQ("13,15,66,42,23"s | split(",") | join("."), "13.15.66.42.23");
    EXPECT_EQ("13,15,66,42,23" | split(",") | join("."), "13.15.66.42.23\0"s)
        << "the literal's terminating zero stays in the last piece";
}

namespace {

/// The pieces of text cut at c, by the plainest loop.
std::vector<std::string> cut_by_hand(std::string const& text, char c) {
    std::vector<std::string> pieces;
    // Without this return the last push_back would yield one empty piece for an empty text, where
    // split yields none.
    if (text.empty())
        return pieces;
    std::string piece;
    for (char t : text) {
        if (t == c) {
            pieces.push_back(piece);
            piece.clear();
        } else {
            piece.push_back(t);
        }
    }
    // Runs even when piece is empty, which is what gives "a," its empty last piece.
    pieces.push_back(piece);
    return pieces;
}

} // namespace

TEST(Split, CountsSeparatorsOfEveryByteValueInLongTexts) {
    // Texts longer than a machine word, with separators at every offset within a word and
    // neighbours whose bytes differ from the separator in the high bit only, or are zero.
    for (char const separator : {',', '\0', '\x80', '\xff', '\x7f', '\x01'}) {
        for (std::size_t length = 0; length <= 40; ++length) {
            std::string text;
            for (std::size_t i = 0; i < length; ++i) {
                char const filler[] = {'a',    '\0',   '\x80',
                                       '\xff', '\x7f', static_cast<char>(separator ^ '\x80')};
                // Length 5 puts separators at 0 and 3 and fills the rest with 'a', '\0' and
                // '\xff'. When length % 5 is 3 or 4 this rule places none, though a filler may
                // still equal the separator; cut_by_hand cuts there too, so the comparison holds.
                text.push_back(i % 3 == length % 5 ? separator : filler[(i * 7 + length) % 6]);
            }
            auto const by_hand = cut_by_hand(text, separator);
            auto const pieces = test::forward(text | split(std::string(1, separator)));
            EXPECT_EQ(pieces, by_hand) << "length " << length << ", separator " << int(separator);
        }
        // A single separator anywhere in the first two words.
        for (std::size_t at = 0; at < 16; ++at) {
            // All characters but one differ from the separator in the high bit alone, so a search
            // that ignored that bit would cut in the wrong places.
            std::string text(17, static_cast<char>(separator ^ '\x80'));
            text[at] = separator;
            std::deque<char> const characters(text.begin(), text.end()); // cut from its own copy
            auto const pieces = test::forward(characters | split(std::string(1, separator)));
            EXPECT_EQ(pieces, cut_by_hand(text, separator))
                << "at " << at << ", separator " << int(separator);
        }
    }
}

TEST(Split, ReadsAnArrayOfCharactersNoFurtherThanItsEnd) {
    char const unterminated[] = {'a', ',', 'b'};
    // The length must come from the array type, since no zero ends the text. The last piece is "b"
    // with nothing after it, unlike the last piece of a literal.
    auto const pieces = unterminated | split(",");
    EXPECT_EQ(test::forward(pieces), (std::vector<std::string>{"a", "b"}));
}

TEST(Split, ATemporaryTextWithoutSeparatorBecomesThePieceItself) {
    // Long enough to live on the heap, where moving a std::string hands over its buffer; a short
    // string kept inside the object would change address even when moved.
    std::string text(1000, 'x');
    char const* const characters = text.data();
    auto const pieces = std::move(text) | split(",");
    // The copy has to share the pieces with the original view: a duplicated string would have a
    // buffer of its own, and the address check below would fail.
    auto walk = pieces;
    ASSERT_TRUE(walk.first());
    EXPECT_EQ(walk.current().data(), characters) << "moved, not copied";
    EXPECT_EQ(walk.current().size(), 1000u);
    EXPECT_FALSE(walk.next());
    EXPECT_EQ(test::forward(std::string("a,b") | split(",")), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(test::forward(std::string() | split(",")).empty()) << "an empty text, no piece";
}
