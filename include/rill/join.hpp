// The join sink: a view's elements written one after another into a string, with a separator
// between neighbours.
#ifndef RILL_JOIN_HPP
#define RILL_JOIN_HPP

#include <rill/container.hpp>
#include <rill/core.hpp>

#include <charconv> // integers written without a stream
#include <cstddef>
#include <cstring> // std::memcpy, to join texts measured first
#include <ios>
#include <locale>  // integers are written without a stream under the classic locale only
#include <ostream> // the elements are written with <<
#include <sstream> // std::stringstream, for elements written only by <<
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#if !defined(__cpp_exceptions)
#include <cstdio>  // a failed write: the message
#include <cstdlib> // a failed write: std::abort
#endif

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

/// A pointer to characters, which << writes as the text up to its zero.
template <class T>
inline constexpr bool is_c_string_v = (std::is_pointer_v<T> &&
                                       is_character_v<std::remove_cv_t<std::remove_pointer_t<T>>>);

/// Whether append writes T exactly as << into a fresh stream would, without a stream; for
/// integers only while the global locale is the classic one, which groups no digits.
template <class T>
inline constexpr bool appends_directly_v = is_one_of_v<T, std::string, std::string_view> ||
                                           is_c_string_v<T> || is_character_v<T> || is_decimal_v<T>;

/// Whether a fresh stream writes integers as std::to_chars does.
inline bool writes_classic_digits() {
    return std::locale() == std::locale::classic();
}

/// Appends an element's text to out, as << into a fresh stream writes it: characters as
/// themselves, integers in decimal, strings whole, and a null C string as the empty text.
template <class T>
void append(std::string& out, T const& element) {
    if constexpr (is_c_string_v<T>) {
        if (element == nullptr)
            return;
        if constexpr (std::is_same_v<T, char const*>)
            out.append(element);
        else
            out.append(reinterpret_cast<char const*>(element));
    } else if constexpr (is_character_v<T>) {
        out.push_back(static_cast<char>(element));
    } else if constexpr (is_decimal_v<T>) {
        char digits[24];
        auto const end = std::to_chars(digits, digits + sizeof digits, element).ptr;
        out.append(digits, end);
    } else {
        out.append(element);
    }
}

/// Stops a join whose element's << failed the stream, which would write nothing more.
[[noreturn]] inline void report_failed_write() {
    char const* const message = "join: writing an element with << failed the stream";
#if defined(__cpp_exceptions)
    throw std::ios_base::failure(message);
#else
    std::fputs(message, stderr);
    std::fputc('\n', stderr);
    std::abort();
#endif
}

/// The text of a separator: a character or a string.
inline std::string_view text_of_separator(char const& c) {
    return std::string_view(&c, 1);
}
inline std::string_view text_of_separator(std::string const& s) {
    return s;
}

/// Writes the n texts at texts into out, `between` between neighbours: measured first, then
/// copied into place with one resize. A separator of one character is stored as it is.
template <class Text>
void join_measured(std::string& out, Text const* texts, std::size_t n, std::string_view between) {
    if (n == 0)
        return;
    std::size_t size = between.size() * (n - 1);
    for (std::size_t i = 0; i != n; ++i)
        size += texts[i].size();
    out.resize(size);
    char* to = &out[0];
    auto const copy = [&to](std::string_view text) {
        // A std::string's data is never null; an empty std::string_view's may be.
        if (std::is_same_v<Text, std::string_view> && text.empty())
            return;
        std::memcpy(to, text.data(), text.size());
        to += text.size();
    };
    bool const one_character = between.size() == 1;
    copy(texts[0]);
    for (std::size_t i = 1; i != n; ++i) {
        if (one_character)
            *to++ = between[0];
        else
            copy(between);
        copy(texts[i]);
    }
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
        if constexpr (std::is_same_v<element, std::string> ||
                      std::is_same_v<element, std::string_view>) {
            join_measured(out, elements.data(), elements.size(), text_of_separator(separator));
            return out;
        }
        bool first = true;
        for (auto const& e : elements) {
            if (!first)
                append(out, separator);
            first = false;
            append(out, e);
        }
    } else {
        ::apply(view, [&](element const& e, bool, bool is_last) {
            append(out, e);
            if (!is_last)
                append(out, separator);
        });
    }
    return out;
}

/// The view's elements with the separator between them, each written with << into one stream
/// whose format is set back to a fresh stream's after every element.
template <class V>
std::string join_streamed(V const& view, std::string const& separator) {
    std::stringstream out;
#if defined(__cpp_exceptions)
    // A stream that fails to write (out of memory) would drop the rest of the text without a
    // word: the failure leaves join instead, as the exception that caused it (libstdc++) or as
    // std::ios_base::failure (libc++, for some failures of the buffer).
    out.exceptions(std::ios_base::badbit);
#endif
    std::ios_base::fmtflags const flags = out.flags();
    std::streamsize const precision = out.precision();
    char const fill = out.fill();
    ::apply(view, [&](auto const& e, bool, bool is_last) {
        out << e;
        if (out.fail())
            report_failed_write();
        out.flags(flags);
        out.precision(precision);
        out.fill(fill);
        out.width(0);
        if (!is_last)
            out << separator;
    });
    // The stream is done with: where str() has an rvalue overload this moves the text out.
    return std::move(out).str();
}

} // namespace detail

/// Joins a view into one string, its elements separated by the given text: `v | join(",")`.
struct join : detail::holder {
    /// Written between neighbouring elements; may be empty.
    std::string separator;

    /// Joins with separator s.
    explicit join(std::string const& s) : separator(s) {}
};

/// The view's elements, each written as << into a fresh stream writes it, with the separator
/// between neighbours; a null C string is the empty text. An element whose << fails the stream
/// throws std::ios_base::failure (aborts when built without exceptions).
template <class V, std::enable_if_t<is_view_v<V>, bool> = true>
std::string operator|(V const& view, join const& j) {
    using element = detail::element_t<V>;
    if constexpr (detail::is_streamable_v<element>) {
        if constexpr (detail::appends_directly_v<element>) {
            if (!detail::is_decimal_v<element> || detail::writes_classic_digits()) {
                if (j.separator.size() == 1)
                    return detail::join_directly(view, j.separator[0]);
                return detail::join_directly(view, j.separator);
            }
        }
        return detail::join_streamed(view, j.separator);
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

/// A C string is one item too: its text comes back unchanged, a null one as the empty text.
template <class P, std::enable_if_t<std::is_same_v<P, char const*>, bool> = true>
std::string operator|(P text, join const&) {
    return text == nullptr ? std::string() : std::string(text);
}

/// A string view is one item as well: its text comes back as a string.
template <class S, std::enable_if_t<std::is_same_v<S, std::string_view>, bool> = true>
std::string operator|(S text, join const&) {
    return std::string(text);
}

namespace detail {
template <>
inline constexpr bool reads_array_as_text_v<char const, ::join> = true;
} // namespace detail

/// An array of constant characters, a string literal among them, is one text: its characters
/// up to the first zero, and never beyond the array. An array of characters that may change is
/// a sequence of characters, joined as any other.
template <class T, std::size_t N,
          std::enable_if_t<std::is_same_v<std::remove_const_t<T>, char>, bool> = true>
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
