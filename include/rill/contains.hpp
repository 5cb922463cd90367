// The contains adaptor: the texts in which a piece of plain text occurs, `v | contains("GET ")`:
// a match view whose predicate searches each element for it, without regular expressions.
//
// The search looks with memchr for the needle's rarest byte (by the frequencies of ordinary text
// and logs), at that byte's place in the needle, and compares the whole needle only where it is
// found. Measured on the lines of a web-server log (bench/files.cpp), it is as fast as
// std::string_view::find, which looks for the needle's first byte, and faster where that byte is
// common; Boyer-Moore-Horspool, whose skips pay off on long texts, was two to ten times slower
// on lines for every needle measured (4 to 80 bytes), so it is not used.
#ifndef RILL_CONTAINS_HPP
#define RILL_CONTAINS_HPP

#include <rill/container.hpp>
#include <rill/core.hpp>
#include <rill/match.hpp>

#include <cstddef>
#include <cstring> // std::memchr, std::memcmp
#include <memory>  // the searcher is shared by the copies of a view
#include <string>
#include <string_view>
#include <type_traits>

namespace detail {

/// How common a byte is in ordinary text and logs: the lower, the more common.
inline unsigned char byte_commonness_rank(unsigned char c) {
    // Most common first; every byte not listed is rarer than all of them.
    constexpr std::string_view common = " etaoinsrhldcu0123456789mfpgwyb.,/-:\"vkETAOINSRHLDCUMF"
                                        "PGWYBVKx=j_qz;()'[]XJQZ&?%+<>#!@*{}|\\^~`$\t\r\n";
    std::size_t const at = common.find(static_cast<char>(c));
    return static_cast<unsigned char>(at == std::string_view::npos ? 255 : at);
}

/// A needle ready to be searched for: with memchr for its rarest byte, at that byte's place in
/// the needle, comparing the whole needle only where that byte is found.
class substring_searcher {
public:
    explicit substring_searcher(std::string_view needle) : needle_(needle) {
        unsigned char rarest = 0;
        for (std::size_t i = 0; i != needle_.size(); ++i) {
            unsigned char const rank = byte_commonness_rank(static_cast<unsigned char>(needle_[i]));
            if (i == 0 || rank > rarest) {
                rarest = rank;
                rare_at_ = i;
            }
        }
        if (!needle_.empty())
            rare_ = needle_[rare_at_];
    }

    /// The first look at a text, made where the caller's loop keeps what it needs in registers:
    /// false where the text cannot hold the needle; otherwise `at` is where the rare byte first
    /// occurs at a place the whole needle fits (null for the empty needle, which every text
    /// holds), and holds_from decides.
    bool may_hold(std::string_view text, char const*& at) const {
        std::size_t const n = needle_.size();
        // How much longer the text is than the needle: one test for a needle too long (which
        // wraps around) and for the empty needle.
        std::size_t const room = text.size() - n;
        if (room >= text.size()) {
            at = nullptr;
            return n == 0;
        }
        at = static_cast<char const*>(std::memchr(text.data() + rare_at_, rare_, room + 1));
        return at != nullptr;
    }

    /// Whether text holds the needle, from what may_hold found in it.
    bool holds_from(std::string_view text, char const* at) const {
        if (at == nullptr)
            return true;
        std::size_t const n = needle_.size();
        char const* const end = text.data() + (text.size() - n + rare_at_ + 1);
        for (;;) {
            if (std::memcmp(at - rare_at_, needle_.data(), n) == 0)
                return true;
            if (++at == end)
                return false;
            at = static_cast<char const*>(
                std::memchr(at, rare_, static_cast<std::size_t>(end - at)));
            if (at == nullptr)
                return false;
        }
    }

    /// Whether text holds the needle.
    bool in(std::string_view text) const {
        char const* at;
        return may_hold(text, at) && holds_from(text, at);
    }

    std::string const& needle() const { return needle_; }

private:
    std::string needle_;
    std::size_t rare_at_ = 0;
    char rare_ = 0;
};

/// Whether E is an element type that text_of reads.
template <class E>
inline constexpr bool is_text_element_v = (std::is_pointer_v<E> &&
                                           std::is_convertible_v<E, char const*>) ||
                                          std::is_convertible_v<E const&, std::string_view>;

/// The text of an element: a std::string or std::string_view whole, zero characters included, and
/// a const char* up to its zero (a null one as the empty text).
template <class E>
std::string_view text_of(E const& element) {
    if constexpr (std::is_pointer_v<E> && std::is_convertible_v<E, char const*>)
        return element == nullptr ? std::string_view() : std::string_view(element);
    else
        return std::string_view(element);
}

// The predicate is a template argument of the view contains makes, so it lives where argument-
// dependent lookup finds no function.
namespace types {

/// contains's predicate: whether an element holds the needle.
class contains_predicate {
public:
    explicit contains_predicate(std::string_view needle)
        : searcher_(std::make_shared<substring_searcher const>(needle)) {}

    /// Searches a std::string whole, zero characters included, a std::string_view likewise and a
    /// const char* up to its zero (a null one as the empty text).
    template <class E>
    bool operator()(E const& element) const {
        if constexpr (is_text_element_v<E>) {
            // Past the first look, the text is taken from the element anew, so that the caller's
            // loop need not keep it.
            char const* at;
            substring_searcher const& searcher = *searcher_;
            return searcher.may_hold(detail::text_of(element), at) &&
                   holds_from(searcher, element, at);
        } else {
            static_assert(always_false<E>,
                          "contains needs elements that are text (std::string, std::string_view "
                          "or char const*); transform them into strings first");
            return false;
        }
    }

private:
    // Static, so that the view holding the predicate does not escape the caller's loop.
    template <class E>
    RILL_NOINLINE static bool holds_from(substring_searcher const& searcher, E const& element,
                                         char const* at) {
        return searcher.holds_from(detail::text_of(element), at);
    }

    std::shared_ptr<substring_searcher const> searcher_;
};

} // namespace types

using types::contains_predicate;

} // namespace detail

/// Keeps the texts in which the given text occurs, searched as plain characters (zero bytes
/// included): `v | contains("GET ")`. Every text contains the empty text.
inline match_class<detail::contains_predicate> contains(std::string_view text) {
    return match_class<detail::contains_predicate>(detail::contains_predicate(text));
}

#endif // RILL_CONTAINS_HPP
