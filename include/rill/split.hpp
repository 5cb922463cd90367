// The split adaptor: a view's text cut into pieces at separator characters, as an owning view.
#ifndef RILL_SPLIT_HPP
#define RILL_SPLIT_HPP

#include <rill/container.hpp>
#include <rill/core.hpp>
#include <rill/join.hpp>

#include <cstddef>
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

/// The pieces of a text cut at every character that separates: none for an empty text,
/// otherwise one more than there are separators, empty pieces included. A text the caller gives
/// up is moved whole into the one piece when it holds no separator.
template <class Separates>
std::vector<std::string> cut(std::string_view text, Separates separates, std::string* given_up) {
    std::vector<std::string> pieces;
    if (text.empty())
        return pieces;
    std::size_t count = 1;
    for (char c : text)
        count += separates(c);
    if (count == 1 && given_up != nullptr) {
        pieces.push_back(std::move(*given_up));
        return pieces;
    }
    pieces.reserve(count);
    std::size_t start = 0;
    for (std::size_t i = 0; i != text.size(); ++i) {
        if (separates(text[i])) {
            pieces.emplace_back(text.data() + start, i - start);
            start = i + 1;
        }
    }
    pieces.emplace_back(text.data() + start, text.size() - start);
    return pieces;
}

inline std::vector<std::string> cut(std::string_view text, std::string const& set,
                                    std::string* given_up = nullptr) {
    // One comparison or one table lookup per character: the pieces are short, the text long.
    if (set.size() == 1) {
        char const separator = set[0];
        return cut(
            text, [separator](char c) { return c == separator; }, given_up);
    }
    bool table[256] = {};
    for (char c : set)
        table[static_cast<unsigned char>(c)] = true;
    return cut(
        text, [&table](char c) { return table[static_cast<unsigned char>(c)]; }, given_up);
}

template <class V>
inline constexpr bool is_contiguous_text_v =
    is_container_view_v<V>&& std::is_same_v<element_t<V>, char>;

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

#endif // RILL_SPLIT_HPP
