// The split adaptor: a view's text cut into pieces at separator characters, as an owning view.
#ifndef RILL_SPLIT_HPP
#define RILL_SPLIT_HPP

#include <rill/container.hpp>
#include <rill/core.hpp>
#include <rill/join.hpp>

#include <cstddef>
#include <string>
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

/// The pieces of the view's elements written one after another: no piece for an empty text,
/// otherwise one more piece than there are separators, empty pieces included. The view owns
/// them, so it outlives whatever it was split from.
template <class V, std::enable_if_t<is_view_v<V>, bool> = true>
container_wrapper_view<std::vector<std::string>, std::vector<std::string>, true>
operator|(V const& view, split const& s) {
    std::string text = view | join("");
    std::vector<std::string> pieces;
    std::size_t const length = text.size();
    std::size_t start = 0;
    while (length != 0 && start <= length) {
        std::size_t position = text.find_first_of(s.separators, start);
        if (position == std::string::npos)
            position = length;
        if (start == 0 && position == length)
            pieces.push_back(std::move(text)); // no separator: the text itself is the one piece
        else
            pieces.push_back(text.substr(start, position - start));
        start = position + 1;
    }
    return container_copy_view(std::move(pieces));
}

#endif // RILL_SPLIT_HPP
