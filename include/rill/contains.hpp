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
    }

    /// Whether text holds the needle.
    bool in(std::string_view text) const {
        std::size_t const n = needle_.size();
        if (n > text.size())
            return false;
        if (n == 0)
            return true;
        char const rare = needle_[rare_at_];
        // The rare byte's places where a whole needle around it fits in the text.
        char const* from = text.data() + rare_at_;
        char const* const end = text.data() + (text.size() - n + rare_at_ + 1);
        while (from < end) {
            auto const* const at = static_cast<char const*>(
                std::memchr(from, rare, static_cast<std::size_t>(end - from)));
            if (at == nullptr)
                return false;
            if (std::memcmp(at - rare_at_, needle_.data(), n) == 0)
                return true;
            from = at + 1;
        }
        return false;
    }

    std::string const& needle() const { return needle_; }

private:
    std::string needle_;
    std::size_t rare_at_ = 0;
};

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
        if constexpr (std::is_pointer_v<E> && std::is_convertible_v<E, char const*>) {
            return searcher_->in(element == nullptr ? std::string_view()
                                                    : std::string_view(element));
        } else if constexpr (std::is_convertible_v<E const&, std::string_view>) {
            return searcher_->in(std::string_view(element));
        } else {
            static_assert(always_false<E>,
                          "contains needs elements that are text (std::string, std::string_view "
                          "or char const*); transform them into strings first");
            return false;
        }
    }

private:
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
