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

/// The pieces of text[0, length) cut at every character of the set: none for an empty text,
/// otherwise one more than there are separators, empty pieces included.
inline std::vector<std::string> cut(char const* text, std::size_t length, std::string const& set) {
    std::vector<std::string> pieces;
    if (length == 0)
        return pieces;
    std::string_view const whole(text, length);
    std::size_t separators = 0;
    for (std::size_t at = whole.find_first_of(set); at != whole.npos;
         at = whole.find_first_of(set, at + 1))
        ++separators;
    pieces.reserve(separators + 1);
    std::size_t start = 0;
    while (start <= length) {
        std::size_t position = whole.find_first_of(set, start);
        if (position == whole.npos)
            position = length;
        pieces.emplace_back(text + start, position - start);
        start = position + 1;
    }
    return pieces;
}

template <class V>
inline constexpr bool is_contiguous_text_v = false;
template <class S, class C, bool B>
inline constexpr bool is_contiguous_text_v<container_wrapper_view<S, C, B>> =
    is_contiguous_v<C>&& std::is_same_v<typename C::value_type, char>;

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
        return container_copy_view(detail::cut(text.data(), text.size(), s.separators));
    } else {
        std::string text;
        if constexpr (std::is_same_v<detail::element_t<V>, char>)
            for_each(view, [&text](char c) { text.push_back(c); });
        else
            text = view | join("");
        if (!text.empty() && text.find_first_of(s.separators) == std::string::npos) {
            // No separator: the text itself is the one piece.
            std::vector<std::string> whole;
            whole.push_back(std::move(text));
            return container_copy_view(std::move(whole));
        }
        return container_copy_view(detail::cut(text.data(), text.size(), s.separators));
    }
}

#endif // RILL_SPLIT_HPP
