// The join sink: a view's elements written one after another into a string, with a separator
// between neighbours.
#ifndef RILL_JOIN_HPP
#define RILL_JOIN_HPP

#include <rill/container.hpp>
#include <rill/core.hpp>

#include <charconv> // integers written without a stream
#include <cstddef>
#include <ios>
#include <ostream>  // the elements are written with <<
#include <sstream>  // std::stringstream, for elements written only by <<
#include <string>
#include <type_traits>
#include <utility>

namespace detail {

template <class T, class = void>
inline constexpr bool is_streamable_v = false;
template <class T>
inline constexpr bool is_streamable_v<
    T, std::void_t<decltype(std::declval<std::ostream&>() << std::declval<T const&>())>> = true;

template <class T, class... U>
inline constexpr bool is_one_of_v = (std::is_same_v<T, U> || ...);

template <class T>
inline constexpr bool is_character_v = is_one_of_v<T, char, signed char, unsigned char>;

template <class T>
inline constexpr bool is_decimal_v = is_one_of_v<T, short, unsigned short, int, unsigned, long,
                                                 unsigned long, long long, unsigned long long>;

/// Whether append writes T exactly as << into a fresh stream would, without a stream.
template <class T>
inline constexpr bool appends_directly_v =
    is_one_of_v<T, std::string, char const*, char*> || is_character_v<T> || is_decimal_v<T>;

/// Appends an element's text to out, as << into a fresh stream writes it: characters as
/// themselves, integers in decimal, strings whole. A null C string fails a stream, which then
/// writes nothing more: so does append, answering false.
template <class T>
bool append(std::string& out, T const& element) {
    if constexpr (std::is_same_v<T, std::string>) {
        out.append(element);
    } else if constexpr (std::is_pointer_v<T>) {
        if (element == nullptr)
            return false;
        out.append(element);
    } else if constexpr (is_character_v<T>) {
        out.push_back(static_cast<char>(element));
    } else {
        char digits[24];
        auto const end = std::to_chars(digits, digits + sizeof digits, element).ptr;
        out.append(digits, end);
    }
    return true;
}

/// The view's elements with the separator between them, written without a stream. A container
/// is read in place, since walking one has no effect anybody could see, and the text it makes
/// from strings is measured first.
template <class V, class Separator>
std::string join_directly(V const& view, Separator const& separator) {
    using element = element_t<V>;
    std::string out;
    if constexpr (is_container_view_v<V>) {
        auto const& elements = walker<V>::container(view);
        if constexpr (std::is_same_v<element, std::string>) {
            std::size_t size = 0;
            for (auto const& e : elements)
                size += e.size() + 1;
            out.reserve(size);
        }
        bool first = true;
        for (auto const& e : elements) {
            if (!first)
                append(out, separator);
            first = false;
            if (!append(out, e))
                break;
        }
    } else {
        bool failed = false;
        ::apply(view, [&](element const& e, bool, bool is_last) {
            if (failed)
                return;
            failed = !append(out, e);
            if (!failed && !is_last)
                append(out, separator);
        });
    }
    return out;
}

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
    using element = detail::element_t<V>;
    if constexpr (detail::appends_directly_v<element>) {
        if (j.separator.size() == 1)
            return detail::join_directly(view, j.separator[0]);
        return detail::join_directly(view, j.separator);
    } else if constexpr (detail::is_streamable_v<element>) {
        std::stringstream out;
        // A stream that fails to write (out of memory) would drop the rest of the text without
        // a word: the failure leaves join instead, as the exception that caused it (libstdc++)
        // or as std::ios_base::failure (libc++, for some failures of the buffer).
        out.exceptions(std::ios_base::badbit);
        ::apply(view, [&out, &j](auto const& e, bool, bool is_last) {
            out << e;
            if (!is_last)
                out << j.separator;
        });
        // The stream is done with: where str() has an rvalue overload this moves the text out.
        return std::move(out).str();
    } else {
        static_assert(detail::is_streamable_v<element>,
                      "join needs elements that can be written to a std::ostream with <<; "
                      "transform them into printable values first");
        return std::string();
    }
}

/// A string is one item already: it comes back unchanged, whatever the separator.
inline std::string operator|(std::string const& text, join const&) {
    return text;
}

/// A C string is one item too: its text comes back unchanged.
template <class P, std::enable_if_t<std::is_same_v<P, char const*>, bool> = true>
std::string operator|(P text, join const&) {
    return std::string(text);
}

namespace detail {
template <>
inline constexpr bool reads_array_as_text_v<char const, ::join> = true;
} // namespace detail

/// An array of constant characters, a string literal among them, is one text: its characters
/// up to the first zero, and never beyond the array. An array of characters that may change is
/// a sequence of characters, joined as any other.
template <class T, std::size_t N, std::enable_if_t<std::is_same_v<std::remove_const_t<T>, char>, bool> = true>
std::string operator|(T (&text)[N], join const& j) {
    if constexpr (std::is_const_v<T>) {
        std::size_t length = 0;
        while (length != N && text[length] != '\0')
            ++length;
        return std::string(text, length);
    } else {
        auto const copy = ::to_array(text);
        return container_view(copy) | j;
    }
}

#endif // RILL_JOIN_HPP
