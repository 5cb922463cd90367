// The cycle adaptor: a view's elements again and again without end, `v | cycle()`; the cycle of
// an empty view is empty.
//
// Past the inner view's last element, next() starts it again with first(). A cycle view has no
// last element, so it walks forwards only (end it with take). It counts its steps, so it knows
// where it is, and where the inner view knows its size it jumps n steps as one jump of the
// inner view to the element n steps on within its round. A walk by a sink walks the inner
// view's rounds one after another with the inner view's own walk.
#ifndef RILL_CYCLE_HPP
#define RILL_CYCLE_HPP

#include <rill/container.hpp>
#include <rill/core.hpp>

#include <cstdint>
#include <type_traits>

/// The holder of cycle.
struct cycle_class : detail::holder {};

/// Repeats a view's elements without end: `v | cycle() | take(n)`.
inline cycle_class cycle() {
    return {};
}

namespace detail {
/// cycle named without its call.
template <class D>
struct require_call<cycle_class, D> {
    static_assert(always_false<D>, "cycle is a function: write cycle()");
};
} // namespace detail

/// A view of V's elements over and over.
template <class V, std::enable_if_t<is_view_v<V>, bool> = true>
class [[nodiscard]] cycle_view : public detail::iterable<cycle_view<V, true>> {
    template <class, class>
    friend struct detail::walker;

    V view_;
    std::uint64_t steps_ = 0; // taken since first(), wrapping after 2^64

public:
    using element_type = detail::element_t<V>;

    /// Cycles through a copy of v.
    explicit cycle_view(V const& v) : view_(v) {}

    RILL_ALWAYS_INLINE bool first() {
        steps_ = 0;
        return view_.first();
    }
    RILL_ALWAYS_INLINE detail::reference_t<V> current() { return view_.current(); }
    bool next() {
        ++steps_;
        return view_.next() || view_.first();
    }
};

namespace detail {

/// A cycle view walks its inner view round after round, and jumps within a round where the
/// inner view knows its size.
template <class V, bool B>
struct walker<cycle_view<V, B>> : passing_walker<&cycle_view<V, B>::view_, passes::elements> {
    using view_type = cycle_view<V, B>;

    // A walk leaves the view spent, so it does not count its steps. Where the inner view knows
    // its size, each round is one inner walk bounded by what is left of the round and of the
    // limit, so that the inner walk runs as tight as over the view alone.
    template <class Limit, class Sink>
    static void walk_on(view_type& v, Limit limit, Sink&& sink) {
        bool stopped = false;
        if constexpr (has_known_size_v<V>) {
            exact_size const whole = walker<V>::size(v.view_);
            if (whole.fits()) {
                auto const hand = [&](auto&& e) RILL_ALWAYS_INLINE {
                    stopped = !sink(static_cast<decltype(e)&&>(e));
                    return !stopped;
                };
                std::uint64_t const size = whole.saturated();
                std::uint64_t round = size - v.steps_ % size;         // elements left in this round
                std::uint64_t after = limit.ahead(~std::uint64_t(0)); // allowed after the first
                for (;;) {
                    std::uint64_t const count = after < round - 1 ? after + 1 : round;
                    walker<V>::walk_on(v.view_, count_limit{count}, hand);
                    if (stopped || count - 1 == after || !v.view_.first())
                        return;
                    after -= count;
                    round = size;
                }
            }
        }
        auto const hand = [&](auto&& e) RILL_ALWAYS_INLINE {
            stopped = !sink(static_cast<decltype(e)&&>(e)) || !limit.spend();
            return !stopped;
        };
        walker<V>::walk_on(v.view_, no_limit{}, hand);
        while (!stopped && v.view_.first())
            walker<V>::walk_on(v.view_, no_limit{}, hand);
    }
    // Within a round where it fits in a std::uint64_t; a longer round holds every position a
    // std::uint64_t can count, so a jump wraps round at most once.
    static std::uint64_t advance(view_type& v, std::uint64_t n) {
        if constexpr (has_known_size_v<V>) {
            exact_size const whole = walker<V>::size(v.view_);
            v.steps_ += n;
            if (whole.fits()) {
                std::uint64_t const size = whole.saturated();
                std::uint64_t const at = (v.steps_ - n) % size;
                std::uint64_t const to = (at + n % size) % size;
                if (to >= at) {
                    walker<V>::advance(v.view_, to - at);
                } else {
                    v.view_.first();
                    walker<V>::advance(v.view_, to);
                }
            } else {
                std::uint64_t const missing = walker<V>::advance(v.view_, n);
                if (missing != 0) {
                    v.view_.first();
                    walker<V>::advance(v.view_, missing - 1);
                }
            }
            return 0;
        } else {
            return protocol_walker<view_type>::advance(v, n);
        }
    }
    static bool same_position(view_type const& a, view_type const& b) {
        return a.steps_ == b.steps_;
    }
};

} // namespace detail

template <class V, std::enable_if_t<is_view_v<V>, bool> = true>
cycle_view<V, true> operator|(V const& v, cycle_class const&) {
    return cycle_view<V, true>(v);
}

#endif // RILL_CYCLE_HPP
