// Fuzz target: split and join over arbitrary bytes, zero bytes included, compared with a plain
// loop, through a std::string, views of characters and built-in character arrays; grep with
// a pattern from the input, compared with std::regex_search; contains with the same bytes as a
// plain needle, compared with std::string::find; and cut, compared with split's pieces.
//
// Every input checks std::string and C string text through join, grep and contains over the
// pieces of the text, cut over the text, and one source through split and join, chosen by its
// first byte.
//
// Input layout (missing bytes read as zero):
//   byte 0        the source, byte % 10: a std::string, a view of a std::vector<char>, a view
//                 of a std::list<char>, or a built-in array of 1, 2, 3, 5, 8, 17 or 64 chars
//   byte 1        the number of separator characters, byte % 16
//   next bytes    the separator characters (repeats and zero allowed)
//   next byte     the one character of the round trip: split at it, join with it
//   next byte     a second separator set for splitting the pieces again: its bits pick
//                 characters of the first set (bit i: the i-th one)
//   next byte     the grep pattern: bits 0-4 its length, % 17; bits 5-7 how its characters are
//                 made: 0-3 each from a byte, as an index into an alphabet rich in special
//                 characters; 4 each a byte as it is; 5-6 each from a byte, as an index into
//                 an alphabet of plain characters; 7 a piece of the text, from one byte giving
//                 its offset, % (text length + 1)
//   next bytes    the pattern's bytes: its length of them, or the offset byte
//   the rest      the text
//
// grep searches the pieces of the text split at the separators, or of its first 32, 16, 6, 2, 1
// or 0 bytes when the pattern has more quantifiers, or quantifiers on groups or on quantifiers
// (a count above 4 on those: 0 bytes; of 4 digits or more: no grep check):
// std::regex backtracks, and takes exponential time on those (see grep_text_limit).
#include <rill.hpp>

#include "reader.hpp"

#include <algorithm> // std::reverse
#include <cstddef>
#include <cstdint>
#include <cstdio>  // the failure report
#include <cstdlib> // std::abort
#include <cstring> // std::memcpy
#include <list>
#include <optional>
#include <regex> // the model of grep
#include <string>
#include <utility> // std::as_const
#include <vector>

namespace {

using pieces = std::vector<std::string>;

using fuzz::reader;

/// The pieces by hand: cut before and after every separator, keeping empty pieces.
pieces model_split(std::string const& text, std::string const& separators) {
    pieces out;
    if (text.empty())
        return out;
    std::string piece;
    for (char c : text) {
        bool is_separator = false;
        for (char s : separators)
            is_separator = is_separator || s == c;
        if (is_separator) {
            out.push_back(piece);
            piece.clear();
        } else {
            piece += c;
        }
    }
    out.push_back(piece);
    return out;
}

/// The characters with the separator between neighbours.
std::string model_join(std::string const& text, std::string const& separator) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i != 0)
            out += separator;
        out += text[i];
    }
    return out;
}

/// Printable form of bytes: \xNN for anything outside printable ASCII and for the backslash.
std::string shown(std::string const& bytes) {
    std::string out;
    for (unsigned char c : bytes) {
        if (c >= 0x20 && c < 0x7f && c != '\\' && c != '|') {
            out += static_cast<char>(c);
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        }
    }
    return out;
}

std::string shown(pieces const& p) {
    std::string out = std::to_string(p.size()) + " pieces:";
    for (auto const& piece : p)
        out += " |" + shown(piece) + "|";
    return out;
}

struct context {
    char const* source;
    std::string text;
    std::string separators;
};

template <class Shown>
[[noreturn]] void fail(context const& c, char const* what, Shown const& expected,
                       Shown const& actual) {
    std::fprintf(stderr,
                 "split_join: over %s, %s\n  text:       \"%s\"\n  separators: \"%s\"\n"
                 "  expected:   %s\n  actual:     %s\n",
                 c.source, what, shown(c.text).c_str(), shown(c.separators).c_str(),
                 shown(expected).c_str(), shown(actual).c_str());
    std::abort();
}

/// The pieces of a copy of the view, walked with first() and next().
template <class V>
pieces forwards(V const& view) {
    pieces out;
    V walk(view);
    for (bool on = walk.first(); on; on = walk.next())
        out.push_back(walk.current());
    return out;
}

/// The pieces of a copy of the view, walked with last() and previous(), put back in order.
template <class V>
pieces backwards_in_order(V const& view) {
    pieces out;
    V walk(view);
    for (bool on = walk.last(); on; on = walk.previous())
        out.push_back(walk.current());
    std::reverse(out.begin(), out.end());
    return out;
}

/// Splits source (whose text is c.text) at c.separators and checks the pieces both ways, then
/// splits them again at second, and checks the round trip through `split(x) | join(x)`.
template <class Source>
void check_split(context const& c, Source const& source, std::string const& second, char round) {
    auto const split_view = source | split(c.separators);
    pieces const expected = model_split(c.text, c.separators);
    if (forwards(split_view) != expected)
        fail(c, "split walked forwards", expected, forwards(split_view));
    if (backwards_in_order(split_view) != expected)
        fail(c, "split walked backwards", expected, backwards_in_order(split_view));

    // The pieces are a view of strings: their text is the original text without separators.
    std::string without;
    for (auto const& piece : expected)
        without += piece;
    pieces const expected_again = model_split(without, second);
    if (forwards(split_view | split(second)) != expected_again)
        fail(c, "split, split again", expected_again, forwards(split_view | split(second)));
    if ((split_view | join("")) != without)
        fail(c, "split | join(\"\")", without, split_view | join(""));

    std::string const one(1, round);
    std::string const back = source | split(one) | join(one);
    if (back != c.text)
        fail(c, "the round trip split(x) | join(x)", c.text, back);
}

/// grep over the pieces: each piece is searched whole, zero characters included.
void check_grep(context const& c) {
    static auto const has_zero = grep(std::string(1, '\0'));
    static auto const is_empty = grep("^$");
    auto const split_view = c.text | split(c.separators);
    pieces const expected = model_split(c.text, c.separators);
    pieces with_zero, empty;
    for (auto const& piece : expected) {
        if (piece.find('\0') != std::string::npos)
            with_zero.push_back(piece);
        if (piece.empty())
            empty.push_back(piece);
    }
    if (forwards(split_view | has_zero) != with_zero)
        fail(c, "split | grep(a zero character)", with_zero, forwards(split_view | has_zero));
    if (forwards(split_view | is_empty) != empty)
        fail(c, "split | grep(\"^$\")", empty, forwards(split_view | is_empty));
}

/// The longest text std::regex searches for pattern in reasonable time: backtracking costs a
/// power of the text length per quantifier, and grows exponentially with the text and with the
/// depth once a quantifier applies to a group or to another quantifier. npos: a count of
/// thousands on those takes std::regex seconds to compile, so grep is not checked at all.
std::size_t grep_text_limit(std::string const& pattern) {
    auto const is_quantifier = [](char c) { return c == '*' || c == '+' || c == '?' || c == '{'; };
    std::size_t quantifiers = 0;
    std::size_t stacked = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (!is_quantifier(pattern[i]))
            continue;
        ++quantifiers;
        char const before = i == 0 ? '\0' : pattern[i - 1];
        if (before != ')' && before != '}' && !is_quantifier(before))
            continue;
        ++stacked;
        // Many copies of a repeated group cost as much as as many levels of it.
        std::size_t digits = 0;
        std::size_t digits_most = 0;
        bool above_four = false;
        for (std::size_t j = i + 1; j < pattern.size() && pattern[j] != '}'; ++j) {
            bool const digit = pattern[j] >= '0' && pattern[j] <= '9';
            digits = digit ? digits + 1 : 0;
            digits_most = digits > digits_most ? digits : digits_most;
            above_four = above_four || (digit && (digits > 1 || pattern[j] > '4'));
        }
        if (pattern[i] == '{' && digits_most >= 4)
            return std::string::npos;
        if (pattern[i] == '{' && above_four)
            return 0;
    }
    static std::size_t const by_stacked[] = {64, 6, 2, 1};
    if (stacked >= 4)
        return 0;
    if (stacked > 0)
        return by_stacked[stacked];
    return quantifiers > 4 ? 16 : quantifiers > 2 ? 32 : 64;
}

/// grep(pattern) over the pieces of the text (cut to what std::regex can search in time), as
/// std::string elements and as C strings, against std::regex_search with the same pattern; a
/// pattern that std::regex rejects must make grep(...) throw std::regex_error as well.
void check_grep_pattern(std::string const& text, std::string const& separators,
                        std::string const& pattern) {
    std::size_t const limit = grep_text_limit(pattern);
    if (limit == std::string::npos)
        return;
    context const c{"std::string and C string pieces", text.substr(0, limit), separators};
    std::string const what = "grep(\"" + shown(pattern) + "\")";
    std::optional<std::regex> model;
    try {
        model.emplace(pattern);
    } catch (std::regex_error const&) {
    }
    std::optional<decltype(grep(""))> holder;
    try {
        holder.emplace(grep(pattern));
    } catch (std::regex_error const&) {
        if (model)
            fail(c, (what + " of a pattern std::regex accepts").c_str(), std::string("no throw"),
                 std::string("std::regex_error"));
        return;
    }
    if (!model)
        fail(c, (what + " of a pattern std::regex rejects").c_str(),
             std::string("std::regex_error"), std::string("no throw"));

    pieces const elements = model_split(c.text, separators);
    std::vector<char const*> pointers;
    pieces expected, expected_up_to_zero;
    for (auto const& piece : elements) {
        pointers.push_back(piece.c_str());
        if (std::regex_search(piece, *model))
            expected.push_back(piece);
        if (std::regex_search(std::string(piece.c_str()), *model))
            expected_up_to_zero.push_back(piece.c_str());
    }
    if (forwards(elements | *holder) != expected)
        fail(c, (what + " over std::string pieces").c_str(), expected,
             forwards(elements | *holder));
    if (forwards(pointers | *holder) != expected_up_to_zero)
        fail(c, (what + " over C string pieces").c_str(), expected_up_to_zero,
             forwards(pointers | *holder));
}

/// contains(needle) over the pieces of the text, as std::string elements and as C strings,
/// against std::string::find, and each of its searchers on the whole text; cut against split.
void check_contains_and_cut(std::string const& text, std::string const& separators,
                            std::string const& needle) {
    context const c{"std::string and C string pieces", text, separators};
    std::string const what = "contains(\"" + shown(needle) + "\")";
    pieces const elements = model_split(text, separators);
    std::vector<char const*> pointers;
    pieces expected, expected_up_to_zero;
    for (auto const& piece : elements) {
        pointers.push_back(piece.c_str());
        if (piece.find(needle) != std::string::npos)
            expected.push_back(piece);
        if (std::string(piece.c_str()).find(needle) != std::string::npos)
            expected_up_to_zero.push_back(piece.c_str());
    }
    if (forwards(elements | contains(needle)) != expected)
        fail(c, (what + " over std::string pieces").c_str(), expected,
             forwards(elements | contains(needle)));
    if (forwards(pointers | contains(needle)) != expected_up_to_zero)
        fail(c, (what + " over C string pieces").c_str(), expected_up_to_zero,
             forwards(pointers | contains(needle)));

    // The searcher on the text itself, with the needle and with a long one out of the text.
    std::string const long_needle = text.substr(text.size() / 3, 40);
    for (std::string const* n : {&needle, &long_needle}) {
        detail::substring_searcher const searcher(*n);
        std::string const found = text.find(*n) != std::string::npos ? "found" : "not found";
        std::string const result = searcher.in(text) ? "found" : "not found";
        if (result != found)
            fail(c, ("searching for \"" + shown(*n) + "\" in the text").c_str(), found, result);
    }

    // cut makes split's pieces, in place, walked either way.
    auto const cut_view = text | cut(separators);
    pieces forward, backward;
    for (std::string_view piece : cut_view)
        forward.emplace_back(piece);
    auto walk = cut_view;
    for (bool on = walk.last(); on; on = walk.previous())
        backward.emplace_back(walk.current());
    std::reverse(backward.begin(), backward.end());
    if (forward != elements)
        fail(c, "cut, walked forwards", elements, forward);
    if (backward != elements)
        fail(c, "cut, walked backwards", elements, backward);
}

/// A built-in array of N characters: up to N - 1 bytes of text, then zeros, all of it text.
/// The array is const when Const is true: both kinds must be taken whole, never as a C string.
template <std::size_t N, bool Const>
void check_array(std::string const& text, std::string const& separators, std::string const& second,
                 char round) {
    char array[N] = {};
    std::memcpy(array, text.data(), std::min(text.size(), N - 1));
    std::string const whole(array, N);
    if constexpr (Const)
        check_split(context{"a built-in const char array", whole, separators}, std::as_const(array),
                    second, round);
    else
        check_split(context{"a built-in char array", whole, separators}, array, second, round);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    reader in(data, size);
    std::uint8_t const source = in.byte();
    std::string separators;
    for (std::size_t count = in.byte() % 16; count != 0; --count)
        separators += static_cast<char>(in.byte());
    char const round = static_cast<char>(in.byte());
    std::uint8_t const picks = in.byte();
    std::string second;
    for (std::size_t i = 0; i < separators.size() && i < 8; ++i) {
        if (picks & (1u << i))
            second += separators[i];
    }
    std::uint8_t const shape = in.byte();
    std::size_t const pattern_length = (shape & 0x1f) % 17;
    std::uint8_t const pattern_kind = shape >> 5;
    // The special characters twice, plain ones, the letters of escapes, and a zero.
    static std::string const rich =
        std::string("^$\\.*+?()[]{}|^$\\.*+?()[]{}|ab0,-:=!dwsbBxuc") + '\0' + "ab";
    static std::string const plain("ab01 -,:");
    std::string pattern;
    std::uint8_t offset = 0;
    if (pattern_kind == 7) {
        offset = in.byte();
    } else {
        for (std::size_t i = 0; i < pattern_length; ++i) {
            std::uint8_t const b = in.byte();
            if (pattern_kind < 4)
                pattern += rich[b % rich.size()];
            else if (pattern_kind == 4)
                pattern += static_cast<char>(b);
            else
                pattern += plain[b % plain.size()];
        }
    }
    std::string const text = in.rest();
    if (pattern_kind == 7)
        pattern = text.substr(offset % (text.size() + 1), pattern_length);
    check_grep_pattern(text, separators, pattern);
    check_contains_and_cut(text, separators, pattern);

    // A std::string or a C string on the left of join is one item, whatever the separator.
    context const as_string{"a std::string", text, separators};
    if ((text | join(separators)) != text)
        fail(as_string, "a std::string through join", text, text | join(separators));
    std::string const c_text(text.c_str());
    if ((text.c_str() | join(separators)) != c_text)
        fail(as_string, "a const char* through join", c_text, text.c_str() | join(separators));

    switch (source % 10) {
    case 0:
        check_split(as_string, text, second, round);
        if (text.size() <= 64) // std::regex is slow, and longer texts find nothing new
            check_grep(as_string);
        break;
    case 1: {
        // A view of characters in one block of memory.
        std::vector<char> const characters(text.begin(), text.end());
        auto const view = container_view(characters);
        context const as_view{"a view of characters", text, separators};
        check_split(as_view, view, second, round);
        if ((view | join(separators)) != model_join(text, separators))
            fail(as_view, "characters through join", model_join(text, separators),
                 view | join(separators));
        break;
    }
    case 2: {
        // Characters that do not lie in one block of memory, read one by one.
        std::list<char> const listed(text.begin(), text.end());
        check_split(context{"a std::list of characters", text, separators}, container_view(listed),
                    second, round);
        break;
    }
    case 3:
        check_array<1, true>(text, separators, second, round);
        break;
    case 4:
        check_array<2, false>(text, separators, second, round);
        break;
    case 5:
        check_array<3, true>(text, separators, second, round);
        break;
    case 6:
        check_array<5, false>(text, separators, second, round);
        break;
    case 7:
        check_array<8, true>(text, separators, second, round);
        break;
    case 8:
        check_array<17, false>(text, separators, second, round);
        break;
    default:
        check_array<64, true>(text, separators, second, round);
        break;
    }
    return 0;
}
