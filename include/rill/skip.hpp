// The skip adaptor: a view without its first n elements, `v | skip(n)`.
//
// A skip view walks forwards only (reverse before skipping to drop from the end instead). Its
// first() drops the first n elements each time, in one jump wherever stepping the inner view
// has no visible effect.
#ifndef RILL_SKIP_HPP
#define RILL_SKIP_HPP

#include <rill/container.hpp>
#include <rill/core.hpp>

#include <cstdint>
#include <type_traits>

/// Drops the first n elements of a view: `v | skip(n)`.
struct skip : detail::holder {
    std::uint64_t count;
    RILL_ALWAYS_INLINE explicit skip(std::uint64_t n) : count(n) {}
};

/// A view of V's elements after the first count ones, walked forwards only.
template <class V, std::enable_if_t<is_view_v<V>, bool> = true>
class [[nodiscard]] skip_view : public detail::iterable<skip_view<V, true>> {
    template <class, class>
    friend struct detail::walker;

    V view_;
    std::uint64_t count_;

public:
    using element_type = detail::element_t<V>;

    /// Skips the first n elements of a copy of v.
    RILL_ALWAYS_INLINE explicit skip_view(V const& v, std::uint64_t n) : view_(v), count_(n) {}

    bool first() {
        if (!view_.first())
            return false;
        return nextValid();
    }
    RILL_ALWAYS_INLINE detail::reference_t<V> current() { return view_.current(); }
    RILL_ALWAYS_INLINE bool next() { return view_.next(); }

private:
    // Drops the count's elements; false if the inner view ends first. The count stays as it is,
    // so a second walk of the same view drops them again.
    RILL_ALWAYS_INLINE bool nextValid() { return detail::walker<V>::advance(view_, count_) == 0; }
};

namespace detail {

/// Once its elements are dropped, a skip view walks and steps as its inner view.
template <class V, bool B>
struct walker<skip_view<V, B>>
    : passing_walker<&skip_view<V, B>::view_, passes::position, passes::advance, passes::walk_on,
                     passes::elements> {
    using view_type = skip_view<V, B>;
    template <class Limit, class Sink>
    RILL_ALWAYS_INLINE static void walk(view_type& v, Limit limit, Sink&& sink) {
        walker<V>::walk_from(v.view_, v.count_, limit, sink);
    }
    /// Over a view that jumps, n calls of previous() as a skip view that walked backwards would
    /// answer them: in front of its front, the inner view is on the last element dropped.
    static std::uint64_t retreat(view_type& v, std::uint64_t n) {
        if constexpr (jumps_v<V>) {
            std::uint64_t const behind = walker<V>::index(v.view_) - v.count_;
            std::uint64_t const steps = n < behind ? n : behind;
            walker<V>::retreat(v.view_, steps);
            if (steps == n)
                return 0;
            walker<V>::retreat(v.view_, 1);
            return n - steps;
        } else {
            return protocol_walker<view_type>::retreat(v, n);
        }
    }
    template <class W = V, std::enable_if_t<jumps_v<W>, bool> = true>
    static std::uint64_t index(view_type const& v) {
        return walker<W>::index(v.view_) - v.count_;
    }
    template <class W = V, std::enable_if_t<has_known_size_v<W>, bool> = true>
    static exact_size size(view_type const& v) {
        return walker<W>::size(v.view_).without(v.count_);
    }
};

} // namespace detail

template <class V, std::enable_if_t<is_view_v<V>, bool> = true>
RILL_ALWAYS_INLINE inline skip_view<V, true> operator|(V const& v, skip const& s) {
    return skip_view<V, true>(v, s.count);
}

#endif // RILL_SKIP_HPP
