// The take and last adaptors: the first n elements of a view, `v | take(n)`, and its last n
// elements, `v | last(n)`, which is `v | reverse | take(n) | reverse`.
//
// A take view keeps a single countdown of the elements it may still yield, in whichever
// direction it is walked, and spends it while walking: walk copies of it, as the sinks do.
// Walked backwards it first steps the inner view forwards to its n-th element, or to its last
// one when the inner view is shorter.
//
// A take below another take (directly, or with only match and filter views between them) is
// the one pipeline a single countdown cannot walk backwards in full: the outer take steps the
// inner one forwards to its own last element, spending the inner countdown, then spends it again
// stepping back. Walked backwards, such a pair starts on the right element but may stop early.
// When the inner take ends by its count before the outer one does, the outer take steps back
// onto it from past its end, where its countdown is spent, and yields nothing:
// `v | take(3) | take(10) | reverse` is empty, and `v | take(3) | take(3) | reverse` yields only
// the third element.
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
    explicit take(std::uint64_t n) : count(n) {}
};

/// Keeps the last n elements of a view, in order: `v | last(n)`.
struct last : detail::holder {
    std::uint64_t count;
    explicit last(std::uint64_t n) : count(n) {}
};

/// A view of V's first count elements.
template <class V, std::enable_if_t<is_view_v<V>, bool> = true>
class take_view : public detail::iterable<take_view<V, true>> {
    template <class, class>
    friend struct detail::walker;

    V view;
    std::uint64_t count;

public:
    using element_type = detail::element_t<V>;

    /// Takes the first n elements of a copy of v.
    explicit take_view(V const& v, std::uint64_t n) : view(v), count(n) {}

    RILL_ALWAYS_INLINE bool first() {
        if (count == 0)
            return false;
        return view.first();
    }
    RILL_ALWAYS_INLINE detail::reference_t<V> current() { return view.current(); }
    RILL_ALWAYS_INLINE bool next() {
        if (count == 0)
            return false;
        --count;
        if (count > 0)
            return view.next();
        return false;
    }
    RILL_ALWAYS_INLINE bool last() {
        if (count == 0)
            return false;
        if (!view.first())
            return false;
        if (detail::walker<V>::advance(view, count - 1) == 0)
            return true;
        // Shorter than the count: past its end, back to its last element.
        if constexpr (detail::has_backward_protocol_v<V>)
            return view.previous();
        else
            return false;
    }
    RILL_ALWAYS_INLINE bool previous() {
        if (count == 0)
            return false;
        --count;
        if (count > 0)
            return detail::backward_previous(view);
        return false;
    }
};

namespace detail {

template <class V, bool B>
inline constexpr bool stable_elements_v<take_view<V, B>> = stable_elements_v<V>;

/// A take view walks its inner view under a tighter limit: its count.
template <class V, bool B>
struct walker<take_view<V, B>> : protocol_walker<take_view<V, B>> {
    using view_type = take_view<V, B>;
    template <class Limit, class Sink>
    RILL_ALWAYS_INLINE static void walk(view_type& v, Limit limit, Sink&& sink) {
        if (v.count != 0)
            walker<V>::walk(v.view, tighter(limit, v.count), sink);
    }
    template <class Limit, class Sink>
    RILL_ALWAYS_INLINE static void walk_on(view_type& v, Limit limit, Sink&& sink) {
        walker<V>::walk_on(v.view, tighter(limit, v.count), sink);
    }
    template <class Limit, class Sink>
    RILL_ALWAYS_INLINE static void walk_back_on(view_type& v, Limit limit, Sink&& sink) {
        walker<V>::walk_back_on(v.view, tighter(limit, v.count), sink);
    }
};

} // namespace detail

/// Builds the take view of v.
template <class V, std::enable_if_t<is_view_v<V>, bool> = true>
take_view<V, true> operator|(V const& v, take const& t) {
    return take_view<V, true>(v, t.count);
}

/// Builds the view of v's last elements: v reversed, taken from and reversed back.
template <class V, std::enable_if_t<is_view_v<V>, bool> = true>
reverse_view<take_view<reverse_view<V, true>, true>, true> operator|(V const& v, ::last const& l) {
    return v | reverse | take(l.count) | reverse;
}

#endif // RILL_TAKE_HPP
