// The join sink: a view's elements written one after another into a string, with a separator
// between neighbours.
#ifndef RILL_JOIN_HPP
#define RILL_JOIN_HPP

#include <rill/container.hpp>
#include <rill/core.hpp>

#include <ostream> // the elements are written with <<
#include <sstream> // std::stringstream
#include <string>
#include <type_traits>
#include <utility>

namespace detail {

template <class T, class = void>
inline constexpr bool is_streamable_v = false;
template <class T>
inline constexpr bool is_streamable_v<
    T, std::void_t<decltype(std::declval<std::ostream&>() << std::declval<T const&>())>> = true;

} // namespace detail

/// Joins a view into one string, its elements separated by the given text: `v | join(",")`.
struct join : detail::holder {
    /// Written between neighbouring elements; may be empty.
    std::string separator;

    /// Joins with separator s.
    explicit join(std::string const& s) : separator(s) {}
};

/// The view's elements, each written with <<, with the separator between neighbours.
template <class V, std::enable_if_t<is_view_v<V>, bool> = true>
std::string operator|(V const& view, join const& j) {
    if constexpr (detail::is_streamable_v<detail::element_t<V>>) {
        std::stringstream out;
        ::apply(view, [&out, &j](auto const& element, bool, bool is_last) {
            out << element;
            if (!is_last)
                out << j.separator;
        });
        // The stream is done with: where str() has an rvalue overload this moves the text out.
        return std::move(out).str();
    } else {
        static_assert(detail::is_streamable_v<detail::element_t<V>>,
                      "join needs elements that can be written to a std::ostream with <<; "
                      "transform them into printable values first");
        return std::string();
    }
}

/// A string is one item already: it comes back unchanged, whatever the separator.
inline std::string operator|(std::string const& text, join const&) {
    return text;
}

/// A C string, a string literal among them, is one item too: its text comes back unchanged.
inline std::string operator|(char const* text, join const&) {
    return std::string(text);
}

#endif // RILL_JOIN_HPP
