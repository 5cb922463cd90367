// The print sink: a view written to standard output as one line of comma-separated elements.
#ifndef RILL_PRINT_HPP
#define RILL_PRINT_HPP

#include <rill/container.hpp>
#include <rill/core.hpp>

#include <iostream> // std::cout
#include <string>
#include <type_traits>
#include <utility>

namespace detail {

template <class T, class = void>
inline constexpr bool is_printable_v = false;
template <class T>
inline constexpr bool is_printable_v<
    T, std::void_t<decltype(std::declval<std::ostream&>() << std::declval<T const&>())>> = true;

} // namespace detail

/// The tag that selects the print sink.
struct print_class : detail::holder {};

/// Writes a view as one line, its elements separated by commas: `v | print`.
inline constexpr print_class print{};

/// Writes the view's elements with "," between neighbours, then ends the line.
template <class V, std::enable_if_t<is_view_v<V>, bool> = true>
void operator|(V const& view, print_class const&) {
    static_assert(detail::is_printable_v<detail::element_t<V>>,
                  "print needs elements that can be written to a std::ostream with <<; "
                  "transform them into printable values first");
    ::apply(view, [](auto const& element, bool, bool is_last) {
        std::cout << element;
        if (!is_last)
            std::cout << ',';
    });
    std::cout << std::endl;
}

/// Writes a string whole, as one item, then ends the line.
inline void operator|(std::string const& text, print_class const&) {
    std::cout << text << std::endl;
}

#endif // RILL_PRINT_HPP
