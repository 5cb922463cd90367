// The cut source: the pieces of a text cut at separator characters, as std::string_views into
// the text, `line | cut(" ")`: nothing is copied or allocated, and making the view reads nothing.
//
// The pieces are those split makes (an empty piece between two neighbouring separators, none for
// an empty text), found one at a time as the view is walked, either way. A named text is cut in
// place, so the pieces live as long as its characters stay as they are. A temporary std::string
// is moved into the view, which its copies share; its pieces are std::strings of their own, since
// what leaves the pipeline (a collected container, front()'s optional) must outlive the view.
#ifndef RILL_CUT_HPP
#define RILL_CUT_HPP

#include <rill/container.hpp>
#include <rill/core.hpp>

#include <cstddef>
#include <cstdint>
#include <cstring> // std::memchr
#include <memory>  // a temporary text is shared by the copies of its view
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace detail {

/// A set of characters, as 256 bits, with the one character of a set of one apart: memchr finds
/// it faster than any table.
class char_set {
public:
    explicit char_set(std::string_view characters) {
        for (char c : characters) {
            auto const u = static_cast<unsigned char>(c);
            if ((bits_[u / 64] >> (u % 64) & 1u) == 0)
                ++size_;
            bits_[u / 64] |= std::uint64_t(1) << (u % 64);
            only_ = c;
        }
    }
    RILL_ALWAYS_INLINE bool has(char c) const {
        auto const u = static_cast<unsigned char>(c);
        return (bits_[u / 64] >> (u % 64) & 1u) != 0;
    }
    /// Whether the set has one member, which is then c.
    bool is_one(char& c) const {
        c = only_;
        return size_ == 1;
    }
    /// The position of the first member at or after from, or the text's size.
    std::size_t find(std::string_view text, std::size_t from) const {
        if (size_ == 1) {
            void const* const at = std::memchr(text.data() + from, only_, text.size() - from);
            return at == nullptr
                       ? text.size()
                       : static_cast<std::size_t>(static_cast<char const*>(at) - text.data());
        }
        if (size_ != 0)
            for (; from != text.size(); ++from)
                if (has(text[from]))
                    return from;
        return text.size();
    }
    /// The position after the last member before `before`, or 0.
    std::size_t find_back(std::string_view text, std::size_t before) const {
        if (size_ != 0)
            for (; before != 0; --before)
                if (has(text[before - 1]))
                    return before;
        return 0;
    }

private:
    std::uint64_t bits_[4] = {};
    std::size_t size_ = 0;
    char only_ = 0;
};

/// How a cut view holds its text: a view of a text that lives elsewhere, or a temporary's
/// characters, shared by the copies of the view.
template <bool Owns>
class cut_text {
public:
    explicit cut_text(std::string_view text) : text_(text) {}
    std::string_view get() const { return text_; }

private:
    std::string_view text_;
};

template <>
class cut_text<true> {
public:
    explicit cut_text(std::string&& text)
        : text_(std::make_shared<std::string const>(std::move(text))) {}
    std::string_view get() const { return *text_; }

private:
    std::shared_ptr<std::string const> text_;
};

} // namespace detail

/// The holder of `cut(separators)`.
struct cut_class : detail::holder {
    detail::char_set separators;
    explicit cut_class(std::string_view s) : separators(s) {}
};

/// Cuts a text at each of the given characters, in place: `line | cut(" ,")`.
inline cut_class cut(std::string_view separators) {
    return cut_class(separators);
}

/// The pieces of a text as std::string_views into it; Owns where the view holds the text itself.
template <bool Owns>
class [[nodiscard]] cut_view : public detail::iterable<cut_view<Owns>> {
    template <class, class>
    friend struct detail::walker;

    detail::cut_text<Owns> text_;
    detail::char_set separators_;
    std::size_t begin_ = 0; // the piece's first character
    std::size_t end_ = 0;   // the separator after it, or the text's size
    // Past the end, still on the last piece; in front, on no piece (as a new view is).
    detail::edge edge_ = detail::edge::in_front;

public:
    /// A view into the text where it lives elsewhere; a string of its own where the text dies
    /// with the view, so that whatever leaves the pipeline owns its characters.
    using element_type = std::conditional_t<Owns, std::string, std::string_view>;

    /// Cuts text at the separators.
    template <class T>
    cut_view(T&& text, detail::char_set const& separators)
        : text_(static_cast<T&&>(text)), separators_(separators) {}

    bool first() {
        std::string_view const text = text_.get();
        if (text.empty())
            return false;
        begin_ = 0;
        end_ = separators_.find(text, 0);
        edge_ = detail::edge::on;
        return true;
    }
    RILL_ALWAYS_INLINE element_type current() const {
        return element_type(text_.get().substr(begin_, end_ - begin_));
    }
    bool next() {
        if (edge_ == detail::edge::in_front)
            return first();
        std::string_view const text = text_.get();
        if (edge_ != detail::edge::on || end_ == text.size())
            return detail::step_off_end(edge_);
        begin_ = end_ + 1;
        end_ = separators_.find(text, begin_);
        return true;
    }
    bool last() {
        std::string_view const text = text_.get();
        if (text.empty())
            return false;
        end_ = text.size();
        begin_ = separators_.find_back(text, end_);
        edge_ = detail::edge::on;
        return true;
    }
    bool previous() {
        if (edge_ != detail::edge::on)
            return detail::step_on_from_end(edge_);
        if (begin_ == 0)
            return detail::step_off_front(edge_);
        end_ = begin_ - 1;
        begin_ = separators_.find_back(text_.get(), end_);
        return true;
    }
};

namespace detail {

/// Two copies of one cut view stand on the same piece where it starts at the same place.
/// Stepping over pieces (skip) finds one separator after another and nothing else.
template <bool Owns>
struct walker<cut_view<Owns>> : protocol_walker<cut_view<Owns>> {
    using view_type = cut_view<Owns>;
    static bool same_position(view_type const& a, view_type const& b) {
        return a.begin_ == b.begin_;
    }
    static std::uint64_t advance(view_type& v, std::uint64_t n) {
        if (v.edge_ != detail::edge::on)
            return protocol_walker<view_type>::advance(v, n);
        std::string_view const text = v.text_.get();
        std::size_t begin = v.begin_;
        std::size_t end = v.end_;
        char c;
        if (v.separators_.is_one(c)) {
            // One memchr per piece, with nothing else in the loop.
            char const* const data = text.data();
            char const* const stop = data + text.size();
            char const* at = data + end;
            char const* from = data + begin;
            for (; n != 0; --n) {
                if (at == stop) {
                    detail::step_off_end(v.edge_);
                    break;
                }
                from = at + 1;
                at = static_cast<char const*>(
                    std::memchr(from, c, static_cast<std::size_t>(stop - from)));
                if (at == nullptr)
                    at = stop;
            }
            v.begin_ = static_cast<std::size_t>(from - data);
            v.end_ = static_cast<std::size_t>(at - data);
            return n;
        }
        for (; n != 0; --n) {
            if (end == text.size()) {
                detail::step_off_end(v.edge_);
                break;
            }
            begin = end + 1;
            end = v.separators_.find(text, begin);
        }
        v.begin_ = begin;
        v.end_ = end;
        return n;
    }
};

template <class T>
inline constexpr bool is_text_v =
    std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view> ||
    std::is_same_v<T, char const*> || std::is_same_v<T, char*>;

template <>
inline constexpr bool reads_array_as_text_v<char const, ::cut_class> = true;

} // namespace detail

/// A named string is cut in place: the pieces live as long as its characters stay as they are.
inline cut_view<false> operator|(std::string const& text, cut_class const& c) {
    return cut_view<false>(std::string_view(text), c.separators);
}

/// A temporary string is moved into the view, which its copies share.
inline cut_view<true> operator|(std::string&& text, cut_class const& c) {
    return cut_view<true>(std::move(text), c.separators);
}

/// A constant temporary string cannot be moved from, so the view keeps a copy of it.
inline cut_view<true> operator|(std::string const&& text, cut_class const& c) {
    return cut_view<true>(std::string(text), c.separators);
}

/// A std::string_view is cut where its characters are.
inline cut_view<false> operator|(std::string_view text, cut_class const& c) {
    return cut_view<false>(text, c.separators);
}

/// A C string is cut up to its terminating zero, where it lies.
template <class P,
          std::enable_if_t<std::is_same_v<P, char const*> || std::is_same_v<P, char*>, bool> = true>
cut_view<false> operator|(P text, cut_class const& c) {
    return cut_view<false>(std::string_view(text), c.separators);
}

/// A string literal (an array of constant characters) is cut where it lies, without the zero
/// that ends it.
template <std::size_t N>
cut_view<false> operator|(char const (&text)[N], cut_class const& c) {
    std::size_t const length = N != 0 && text[N - 1] == '\0' ? N - 1 : N;
    return cut_view<false>(std::string_view(text, length), c.separators);
}

/// Anything else on the left of cut is refused: cut reads text only. The result type is written
/// out, so that the container entry points can ask what `sequence | cut` yields without meeting
/// the sentence; the stages after it absorb the failed stage, so the sentence is still the first
/// error.
template <class L, std::enable_if_t<!detail::is_text_v<detail::remove_cvref_t<L>> &&
                                        !std::is_array_v<detail::remove_cvref_t<L>> &&
                                        !detail::is_failed_stage_v<L>,
                                    bool> = true>
detail::failed_stage operator|(L const&, cut_class const&) {
    static_assert(detail::always_false<L>,
                  "cut needs a text on its left (a std::string, std::string_view, char const* or "
                  "string literal); cut each element of a view inside transform, or use split, "
                  "which writes other elements out as text first");
    return detail::failed_stage{};
}

#endif // RILL_CUT_HPP
