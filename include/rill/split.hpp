// The split adaptor: a view's text cut into pieces at separator characters, as an owning view.
#ifndef RILL_SPLIT_HPP
#define RILL_SPLIT_HPP

#include <rill/container.hpp>
#include <rill/core.hpp>
#include <rill/join.hpp>

#include <cstddef>
#include <cstdint>
#include <cstring> // std::memcpy, to read eight characters at once
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

/// Cuts a view's text at each of the given characters: `text | split(",")`.
struct split : detail::holder {
    /// A set of characters, each of which separates two pieces.
    std::string separators;

    /// Splits at every character of s.
    explicit split(std::string const& s) : separators(s) {}
};

namespace detail {

/// The pieces of a text with `separators` separators in it, which append adds to a vector:
/// none for an empty text, otherwise one more than there are separators, empty pieces included.
/// A text the caller gives up is moved whole into the one piece when it holds no separator.
template <class Cut>
std::vector<std::string> pieces_of(std::string_view text, std::size_t separators,
                                   std::string* given_up, Cut append) {
    std::vector<std::string> pieces;
    if (text.empty())
        return pieces;
    if (separators == 0 && given_up != nullptr) {
        pieces.push_back(std::move(*given_up));
        return pieces;
    }
    pieces.reserve(separators + 1);
    append(pieces);
    return pieces;
}

/// Appends the pieces of text cut at every character that separates.
template <class Separates>
void cut_where(std::string_view text, Separates separates, std::vector<std::string>& pieces) {
    std::size_t start = 0;
    for (std::size_t i = 0; i != text.size(); ++i) {
        if (separates(text[i])) {
            pieces.emplace_back(text.data() + start, i - start);
            start = i + 1;
        }
    }
    pieces.emplace_back(text.data() + start, text.size() - start);
}

/// Eight characters at once, as one word: the first in its low byte on a little-endian machine.
inline std::uint64_t word_at(char const* p) {
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    return word;
}

/// The high bit of each byte of word that equals c's in pattern (c in every byte), and no other
/// bit: exact, with no carry from one byte into the next.
inline std::uint64_t bytes_equal(std::uint64_t word, std::uint64_t pattern) {
    constexpr std::uint64_t low7 = 0x7f7f7f7f7f7f7f7fu;
    std::uint64_t const x = word ^ pattern; // zero bytes where c is
    return ~(((x & low7) + low7) | x | low7);
}

inline constexpr std::uint64_t every_byte = 0x0101010101010101u;

/// How many times c occurs in text, counted eight characters at a time.
inline std::size_t count_of(std::string_view text, char c) {
    std::uint64_t const pattern = every_byte * static_cast<unsigned char>(c);
    std::size_t count = 0;
    std::size_t i = 0;
    for (; text.size() - i >= 8; i += 8) // one in the high bit of each byte where c is, summed
        count += ((bytes_equal(word_at(text.data() + i), pattern) >> 7) * every_byte) >> 56;
    for (; i != text.size(); ++i)
        count += text[i] == c;
    return count;
}

#if defined(__GNUC__) && defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
/// As cut_where, for the one separator c, found eight characters at a time: each word's separators
/// are its bits, taken lowest first.
inline void cut_at(std::string_view text, char c, std::vector<std::string>& pieces) {
    std::uint64_t const pattern = every_byte * static_cast<unsigned char>(c);
    char const* const data = text.data();
    std::size_t start = 0;
    std::size_t i = 0;
    for (; text.size() - i >= 8; i += 8) {
        for (std::uint64_t found = bytes_equal(word_at(data + i), pattern); found != 0;
             found &= found - 1) {
            std::size_t const at = i + static_cast<std::size_t>(__builtin_ctzll(found)) / 8;
            pieces.emplace_back(data + start, at - start);
            start = at + 1;
        }
    }
    for (; i != text.size(); ++i) {
        if (data[i] == c) {
            pieces.emplace_back(data + start, i - start);
            start = i + 1;
        }
    }
    pieces.emplace_back(data + start, text.size() - start);
}
#endif

inline std::vector<std::string> cut(std::string_view text, std::string const& set,
                                    std::string* given_up = nullptr) {
    // One comparison or one table lookup per character: the pieces are short, the text long.
    if (set.size() == 1) {
        char const separator = set[0];
        return pieces_of(text, count_of(text, separator), given_up, [&](auto& pieces) {
#if defined(__GNUC__) && defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
            cut_at(text, separator, pieces);
#else
            cut_where(text, [separator](char c) { return c == separator; }, pieces);
#endif
        });
    }
    bool table[256] = {};
    for (char c : set)
        table[static_cast<unsigned char>(c)] = true;
    auto const separates = [&table](char c) { return table[static_cast<unsigned char>(c)]; };
    std::size_t separators = 0;
    for (char c : text)
        separators += separates(c);
    return pieces_of(text, separators, given_up,
                     [&](auto& pieces) { cut_where(text, separates, pieces); });
}

template <class V>
inline constexpr bool is_contiguous_text_v = (is_container_view_v<V> &&
                                              std::is_same_v<element_t<V>, char>);

} // namespace detail

/// The pieces of the view's elements written one after another: no piece for an empty text,
/// otherwise one more piece than there are separators, empty pieces included. The view owns
/// them, so it outlives whatever it was split from.
template <class V, std::enable_if_t<is_view_v<V>, bool> = true>
container_wrapper_view<std::vector<std::string>, std::vector<std::string>, true>
operator|(V const& view, split const& s) {
    if constexpr (detail::is_contiguous_text_v<V>) {
        // Characters in a string, array or vector are cut where they lie.
        auto const& text = detail::walker<V>::container(view);
        return container_copy_view(detail::cut({text.data(), text.size()}, s.separators));
    } else {
        std::string text;
        if constexpr (std::is_same_v<detail::element_t<V>, char>)
            for_each(view, [&text](char c) { text.push_back(c); });
        else
            text = view | join("");
        return container_copy_view(detail::cut(text, s.separators, &text));
    }
}

/// A temporary text is cut where it lies, and becomes the one piece itself when it holds no
/// separator, so that its characters are never copied twice.
inline container_wrapper_view<std::vector<std::string>, std::vector<std::string>, true>
operator|(std::string&& text, split const& s) {
    return container_copy_view(detail::cut(text, s.separators, &text));
}

#endif // RILL_SPLIT_HPP
