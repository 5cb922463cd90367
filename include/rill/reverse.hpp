// The reverse adaptor: a view walked from its last element to its first, `v | reverse`.
//
// Walking a reversed view forwards walks the inner view backwards, so the inner view must be
// reversible for first() and next(); last() and previous() only walk it forwards, which is why
// `v | skip(1) | reverse | reverse` works over a forward-only view. Reversal is never simplified
// away: reversing twice yields two reverse views.
#ifndef RILL_REVERSE_HPP
#define RILL_REVERSE_HPP

#include <rill/container.hpp>
#include <rill/core.hpp>

#include <cstdint>
#include <type_traits>

/// The tag that selects the reverse adaptor.
struct reverse_class : detail::holder {};

/// Reverses a view: `v | reverse`.
inline constexpr reverse_class reverse{};

/// A view of V's elements from last to first.
template <class V, std::enable_if_t<is_view_v<V>, bool> = true>
class [[nodiscard]] reverse_view : public detail::iterable<reverse_view<V, true>> {
    template <class, class>
    friend struct detail::walker;

    V view_;

public:
    using element_type = detail::element_t<V>;

    /// Reverses a copy of v.
    explicit reverse_view(V const& v) : view_(v) {}

    RILL_ALWAYS_INLINE bool first() { return detail::backward_last(view_); }
    RILL_ALWAYS_INLINE detail::reference_t<V> current() { return view_.current(); }
    RILL_ALWAYS_INLINE bool next() { return detail::backward_previous(view_); }
    RILL_ALWAYS_INLINE bool last() { return view_.first(); }
    RILL_ALWAYS_INLINE bool previous() { return view_.next(); }
};

namespace detail {

template <class V, bool B>
struct walks_forward<reverse_view<V, B>> : walks_backward<V> {};
template <class V, bool B>
struct walks_backward<reverse_view<V, B>> : walks_forward<V> {};

/// A reversed view walks its inner view the other way.
template <class V, bool B>
struct walker<reverse_view<V, B>>
    : passing_walker<&reverse_view<V, B>::view_, passes::position, passes::size, passes::elements> {
    using view_type = reverse_view<V, B>;
    template <class Limit, class Sink>
    RILL_ALWAYS_INLINE static void walk(view_type& v, Limit limit, Sink&& sink) {
        walker<V>::walk_back(v.view_, limit, sink);
    }
    template <class Limit, class Sink>
    RILL_ALWAYS_INLINE static void walk_back(view_type& v, Limit limit, Sink&& sink) {
        walker<V>::walk(v.view_, limit, sink);
    }
    // From the element n after the first by this view's own steps: its jumps are its inner view's.
    template <class Limit, class Sink>
    RILL_ALWAYS_INLINE static void walk_from(view_type& v, std::uint64_t n, Limit limit,
                                             Sink&& sink) {
        protocol_walker<view_type>::walk_from(v, n, limit, sink);
    }
    template <class Limit, class Sink>
    RILL_ALWAYS_INLINE static void walk_on(view_type& v, Limit limit, Sink&& sink) {
        walker<V>::walk_back_on(v.view_, limit, sink);
    }
    template <class Limit, class Sink>
    RILL_ALWAYS_INLINE static void walk_back_on(view_type& v, Limit limit, Sink&& sink) {
        walker<V>::walk_on(v.view_, limit, sink);
    }
    RILL_ALWAYS_INLINE static std::uint64_t advance(view_type& v, std::uint64_t n) {
        return walker<V>::retreat(v.view_, n);
    }
    RILL_ALWAYS_INLINE static std::uint64_t retreat(view_type& v, std::uint64_t n) {
        return walker<V>::advance(v.view_, n);
    }
    /// Counted by the backward steps, so that what tests the elements below sees them back to
    /// front, as a walk of this view would.
    static exact_size tally(view_type& v) { return protocol_walker<view_type>::tally(v); }
    // Only where V walks backwards, which is how the reversed view walks forwards: a reversed
    // forward-only view (v | skip(1) | reverse) walks only backwards, and its iterators must not
    // claim to reach an element by a jump from its front.
    template <
        class W = V,
        std::enable_if_t<jumps_v<W> && has_known_size_v<W> && walks_backward_v<W>, bool> = true>
    static std::uint64_t index(view_type const& v) {
        return walker<W>::size(v.view_).after(walker<W>::index(v.view_)).saturated();
    }
};

} // namespace detail

/// `reverse_view(r)` over a reverse view r reverses it again, as it does for every other view,
/// rather than copying it.
template <class V, bool B>
reverse_view(reverse_view<V, B> const&) -> reverse_view<reverse_view<V, B>, true>;

template <class V, std::enable_if_t<is_view_v<V>, bool> = true>
reverse_view<V, true> operator|(V const& v, reverse_class const&) {
    return reverse_view<V, true>(v);
}

#endif // RILL_REVERSE_HPP
