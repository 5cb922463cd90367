// The print sink: a view written to standard output as one line of comma-separated elements.
#ifndef RILL_PRINT_HPP
#define RILL_PRINT_HPP

#include <rill/container.hpp>
#include <rill/core.hpp>

#include <iostream> // std::cout
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace detail {

template <class T, class = void>
inline constexpr bool is_printable_v = false;
template <class T>
inline constexpr bool is_printable_v<
    T, std::void_t<decltype(std::declval<std::ostream&>() << std::declval<T const&>())>> = true;

/// A pointer to characters, which << writes as the text up to its zero.
template <class T>
inline constexpr bool is_printed_as_text_v =
    std::is_pointer_v<T> &&
    (std::is_same_v<std::remove_cv_t<std::remove_pointer_t<T>>, char> ||
     std::is_same_v<std::remove_cv_t<std::remove_pointer_t<T>>, signed char> ||
     std::is_same_v<std::remove_cv_t<std::remove_pointer_t<T>>, unsigned char>);

} // namespace detail

/// The tag that selects the print sink.
struct print_class : detail::holder {};

/// Writes a view as one line, its elements separated by commas: `v | print`.
inline constexpr print_class print{};

/// Writes the view's elements with "," between neighbours, then ends the line. A null C string
/// is the empty text, as in join: written with <<, it would fail std::cout for good.
template <class V, std::enable_if_t<is_view_v<V>, bool> = true>
void operator|(V const& view, print_class const&) {
    static_assert(detail::is_printable_v<detail::element_t<V>>,
                  "print needs elements that can be written to a std::ostream with <<; "
                  "transform them into printable values first");
    ::apply(view, [](auto const& element, bool, bool is_last) {
        if constexpr (detail::is_printed_as_text_v<detail::remove_cvref_t<decltype(element)>>) {
            if (element != nullptr)
                std::cout << element;
        } else {
            std::cout << element;
        }
        if (!is_last)
            std::cout << ',';
    });
    std::cout << std::endl;
}

/// Writes a string whole, as one item, then ends the line.
inline void operator|(std::string const& text, print_class const&) {
    std::cout << text << std::endl;
}

/// Writes a string view whole too, as one item.
template <class S, std::enable_if_t<std::is_same_v<S, std::string_view>, bool> = true>
void operator|(S text, print_class const&) {
    std::cout << text << std::endl;
}

#endif // RILL_PRINT_HPP
