// The take and last adaptors: the first n elements of a view, `v | take(n)`, and its last n
// elements, `v | last(n)`, which is `v | reverse | take(n) | reverse`.
//
// A take view keeps its count and where it is among the elements it takes, so it walks either
// way: past the end by its count it leaves the inner view on the last element taken, and steps
// back onto it from there. Walked backwards it first jumps the inner view forwards to its n-th
// element, or to its last one when the inner view is shorter. Over a forward-only view a take
// walks forwards only.
#ifndef RILL_TAKE_HPP
#define RILL_TAKE_HPP

#include <rill/container.hpp>
#include <rill/core.hpp>
#include <rill/reverse.hpp>

#include <cstdint>
#include <type_traits>

/// Keeps the first n elements of a view: `v | take(n)`.
struct take : detail::holder {
    std::uint64_t count;
    RILL_ALWAYS_INLINE explicit take(std::uint64_t n) : count(n) {}
};

/// Keeps the last n elements of a view, in order: `v | last(n)`.
struct last : detail::holder {
    std::uint64_t count;
    RILL_ALWAYS_INLINE explicit last(std::uint64_t n) : count(n) {}
};

/// A view of V's first count elements.
template <class V, std::enable_if_t<is_view_v<V>, bool> = true>
class [[nodiscard]] take_view : public detail::iterable<take_view<V, true>> {
    template <class, class>
    friend struct detail::walker;

    V view_;
    std::uint64_t count_;
    std::uint64_t index_ = 0; // of the element the take is on, counted from its first
    // Past the end by the count (past_end), or by the inner view's end (past_inner_end).
    detail::edge edge_ = detail::edge::on;

public:
    using element_type = detail::element_t<V>;

    /// Takes the first n elements of a copy of v.
    RILL_ALWAYS_INLINE explicit take_view(V const& v, std::uint64_t n) : view_(v), count_(n) {}

    RILL_ALWAYS_INLINE bool first() {
        if (count_ == 0 || !view_.first())
            return false;
        index_ = 0;
        edge_ = detail::edge::on;
        return true;
    }
    RILL_ALWAYS_INLINE detail::reference_t<V> current() { return view_.current(); }
    RILL_ALWAYS_INLINE bool next() {
        if (edge_ == detail::edge::in_front) {
            edge_ = detail::edge::on;
            return true;
        }
        if (edge_ != detail::edge::on)
            return false;
        if (index_ + 1 == count_) {
            edge_ = detail::edge::past_end;
            return false;
        }
        ++index_;
        if (view_.next())
            return true;
        edge_ = detail::edge::past_inner_end;
        return false;
    }
    // Walking backwards is offered only over a view that walks backwards itself.
    template <class W = V, std::enable_if_t<walks_backward_v<W>, bool> = true>
    bool last() {
        if (count_ == 0 || !view_.first())
            return false;
        std::uint64_t const missing = detail::walker<V>::advance(view_, count_ - 1);
        if (missing == 0) {
            index_ = count_ - 1;
            edge_ = detail::edge::on;
            return true;
        }
        // Shorter than the count: past its end, back to its last element.
        if (view_.previous()) {
            index_ = count_ - 1 - missing;
            edge_ = detail::edge::on;
            return true;
        }
        return false;
    }
    template <class W = V, std::enable_if_t<walks_backward_v<W>, bool> = true>
    bool previous() {
        // Past the count, straight back onto the last element taken, where the inner view still
        // is; in front, nothing. take sets its edge itself, here and in next() and its jumps:
        // through the edge's steps the objects of long pipelines of takes grew.
        if (edge_ == detail::edge::past_end) {
            edge_ = detail::edge::on;
            return true;
        }
        if (edge_ != detail::edge::on && edge_ != detail::edge::past_inner_end)
            return false;
        if (edge_ == detail::edge::on && index_ == 0) {
            edge_ = detail::edge::in_front;
            return false;
        }
        // On an element, or past the inner view's end: the inner view steps back too.
        edge_ = detail::edge::on;
        --index_;
        return view_.previous();
    }

private:
    // n calls of next() at once, from the element the take is on: the inner view jumps, bounded
    // by the count, and the take lands where those calls would leave it.
    std::uint64_t advance(std::uint64_t n) {
        if (edge_ != detail::edge::on)
            return detail::protocol_walker<take_view>::advance(*this, n);
        std::uint64_t const room = count_ - 1 - index_; // elements ahead within the count
        std::uint64_t const steps = n < room ? n : room;
        std::uint64_t const missing = detail::walker<V>::advance(view_, steps);
        if (missing != 0) {
            // The inner view ended first: its failed step still counted one more element.
            index_ += steps - missing + 1;
            edge_ = detail::edge::past_inner_end;
            return missing + (n - steps);
        }
        index_ += steps;
        if (n == steps)
            return 0;
        edge_ = detail::edge::past_end;
        return n - steps;
    }
    // n calls of previous() at once; over a forward-only view that jumps, from an element only.
    std::uint64_t retreat(std::uint64_t n) {
        if (edge_ != detail::edge::on) {
            if constexpr (walks_backward_v<V>)
                return detail::protocol_walker<take_view>::retreat(*this, n);
            else
                return n;
        }
        std::uint64_t const steps = n < index_ ? n : index_;
        detail::walker<V>::retreat(view_, steps);
        index_ -= steps;
        if (n == steps)
            return 0;
        edge_ = detail::edge::in_front;
        return n - steps;
    }
};

namespace detail {

/// A take view walks its inner view under a tighter limit: its count.
template <class V, bool B>
struct walker<take_view<V, B>> : passing_walker<&take_view<V, B>::view_, passes::elements> {
    using view_type = take_view<V, B>;
    template <class Limit, class Sink>
    RILL_ALWAYS_INLINE static void walk(view_type& v, Limit limit, Sink&& sink) {
        if (v.count_ != 0)
            walker<V>::walk(v.view_, tighter(limit, v.count_), sink);
    }
    /// From the element n after its first: the inner view's walk from there under the count
    /// left; where the count ends first, only the inner steps that find that out.
    template <class Limit, class Sink>
    static void walk_from(view_type& v, std::uint64_t n, Limit limit, Sink&& sink) {
        if (n < v.count_)
            walker<V>::walk_from(v.view_, n, tighter(limit, v.count_ - n), sink);
        else if (v.count_ != 0 && v.view_.first())
            walker<V>::advance(v.view_, v.count_ - 1);
    }
    template <class Limit, class Sink>
    RILL_ALWAYS_INLINE static void walk_on(view_type& v, Limit limit, Sink&& sink) {
        walker<V>::walk_on(v.view_, tighter(limit, v.count_ - v.index_), sink);
    }
    template <class Limit, class Sink>
    RILL_ALWAYS_INLINE static void walk_back_on(view_type& v, Limit limit, Sink&& sink) {
        walker<V>::walk_back_on(v.view_, tighter(limit, v.index_ + 1), sink);
    }
    static std::uint64_t advance(view_type& v, std::uint64_t n) { return v.advance(n); }
    static std::uint64_t retreat(view_type& v, std::uint64_t n) { return v.retreat(n); }
    static bool same_position(view_type const& a, view_type const& b) {
        return a.index_ == b.index_;
    }
    template <class W = V, std::enable_if_t<jumps_v<W>, bool> = true>
    static std::uint64_t index(view_type const& v) {
        return v.index_;
    }
    template <class W = V, std::enable_if_t<has_known_size_v<W>, bool> = true>
    static exact_size size(view_type const& v) {
        // No more than the count, which a std::uint64_t holds.
        exact_size const inner = walker<W>::size(v.view_);
        return inner < v.count_ ? inner.saturated() : v.count_;
    }
};

} // namespace detail

template <class V, std::enable_if_t<is_view_v<V>, bool> = true>
RILL_ALWAYS_INLINE inline take_view<V, true> operator|(V const& v, take const& t) {
    return take_view<V, true>(v, t.count);
}

/// Builds the view of v's last elements: v reversed, taken from and reversed back.
template <class V, std::enable_if_t<is_view_v<V>, bool> = true>
reverse_view<take_view<reverse_view<V, true>, true>, true> operator|(V const& v, ::last const& l) {
    return v | reverse | take(l.count) | reverse;
}

#endif // RILL_TAKE_HPP
