// The print sink: a view written to standard output as one line of comma-separated elements,
// `v | print`, or to another stream, `v | print(os)`. `os << v` writes the same elements without
// ending the line, for rill's views.
#ifndef RILL_PRINT_HPP
#define RILL_PRINT_HPP

#include <rill/container.hpp>
#include <rill/core.hpp>

#include <iostream> // std::cout
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace detail {

// Answers, unevaluated, whether a pointer converts to a pointer to some iterable base.
template <class D>
std::true_type points_to_iterable(iterable<D> const*);
std::false_type points_to_iterable(void const*);

/// Whether T is one of rill's own views (they all derive from an iterable), whose elements rill
/// may write with <<.
template <class T, bool = is_view_v<T>>
inline constexpr bool is_rill_view_v = false;
template <class T>
inline constexpr bool is_rill_view_v<T, true> =
    decltype(points_to_iterable(static_cast<remove_cvref_t<T> const*>(nullptr)))::value;

template <class T, class O = std::ostream, class = void>
inline constexpr bool is_printable_v = false;
// A view of views is not: its elements' commas could not be told from its own.
template <class T, class O>
inline constexpr bool
    is_printable_v<T, O, std::void_t<decltype(std::declval<O&>() << std::declval<T const&>())>> =
        !is_rill_view_v<T>;

/// A pointer to characters, which << writes as the text up to its zero.
template <class T>
inline constexpr bool is_printed_as_text_v =
    std::is_pointer_v<T> &&
    (std::is_same_v<std::remove_cv_t<std::remove_pointer_t<T>>, char> ||
     std::is_same_v<std::remove_cv_t<std::remove_pointer_t<T>>, signed char> ||
     std::is_same_v<std::remove_cv_t<std::remove_pointer_t<T>>, unsigned char>);

/// Writes the view's elements with "," between neighbours.
template <class O, class V>
void write_elements(O& os, V const& view) {
    static_assert(is_printable_v<element_t<V>, O>,
                  "print needs elements that can be written to a std::ostream with <<; "
                  "transform them into printable values first");
    ::apply(view, [&os](auto const& element, bool, bool is_last) {
        if constexpr (is_printed_as_text_v<remove_cvref_t<decltype(element)>>) {
            if (element != nullptr)
                os << element;
        } else {
            os << element;
        }
        if (!is_last)
            os << ',';
    });
}

} // namespace detail

/// The holder of `print(os)`: the stream the line goes to.
template <class O>
struct print_to_class : detail::holder {
    O* stream;
    explicit print_to_class(O& os) : stream(&os) {}
};

/// The tag that selects the print sink; called with a stream, it selects that stream.
struct print_class : detail::holder {
    /// Writes to os the line that `v | print` writes to std::cout: `v | print(std::cerr)`.
    template <class C, class T>
    print_to_class<std::basic_ostream<C, T>> operator()(std::basic_ostream<C, T>& os) const {
        return print_to_class<std::basic_ostream<C, T>>(os);
    }
};

/// Writes a view as one line, its elements separated by commas: `v | print`.
inline constexpr print_class print{};

/// Writes the view's elements with "," between neighbours, then ends the line. A null C string
/// is the empty text, as in join: written with <<, it would fail std::cout for good.
template <class V, std::enable_if_t<is_view_v<V>, bool> = true>
void operator|(V const& view, print_class const&) {
    detail::write_elements(std::cout, view);
    std::cout << std::endl;
}

/// Writes a string whole, as one item, then ends the line.
inline void operator|(std::string const& text, print_class const&) {
    std::cout << text << std::endl;
}

/// Writes the view's elements to the holder's stream as print does to std::cout.
template <class V, class O, std::enable_if_t<is_view_v<V>, bool> = true>
void operator|(V const& view, print_to_class<O> const& h) {
    detail::write_elements(*h.stream, view);
    *h.stream << std::endl;
}

/// Writes a string whole to the holder's stream, then ends the line.
template <class O>
void operator|(std::string const& text, print_to_class<O> const& h) {
    *h.stream << text << std::endl;
}

/// Writes the elements of one of rill's views as print does, without ending the line.
template <class C, class T, class V, std::enable_if_t<detail::is_rill_view_v<V>, bool> = true>
std::basic_ostream<C, T>& operator<<(std::basic_ostream<C, T>& os, V const& view) {
    detail::write_elements(os, view);
    return os;
}

/// Writes a string view whole too, as one item.
template <class S, std::enable_if_t<std::is_same_v<S, std::string_view>, bool> = true>
void operator|(S text, print_class const&) {
    std::cout << text << std::endl;
}

/// Writes a string view whole to the holder's stream, as print does to std::cout.
template <class S, class O, std::enable_if_t<std::is_same_v<S, std::string_view>, bool> = true>
void operator|(S text, print_to_class<O> const& h) {
    *h.stream << text << std::endl;
}

#endif // RILL_PRINT_HPP
