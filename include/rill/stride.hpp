// The stride adaptor: every n-th element of a view, starting with the first, `v | stride(n)`.
//
// A stride view steps its inner view n elements at a time through the inner walker's advance,
// which is one jump where the inner view jumps (containers walked by index, ranges, take). It
// walks backwards only where the inner view walks backwards and knows its size without walking:
// its last element is the one at index (size - 1) / n * n, which only the size tells. stride(0)
// would never move on, so it throws std::invalid_argument (aborts where exceptions are off), as a
// bad argument to a function does.
#ifndef RILL_STRIDE_HPP
#define RILL_STRIDE_HPP

#include <rill/container.hpp>
#include <rill/core.hpp>

#include <cstdint>
#include <cstdlib>   // std::abort, for a step of zero without exceptions
#include <stdexcept> // std::invalid_argument, for a step of zero
#include <type_traits>

namespace detail {

/// n, which must not be zero: a zero step throws std::invalid_argument with the message, or
/// aborts in builds without exceptions.
inline std::uint64_t checked_step(std::uint64_t n, char const* message) {
    if (n == 0) {
#if defined(__cpp_exceptions)
        throw std::invalid_argument(message);
#else
        (void)message;
        std::abort();
#endif
    }
    return n;
}

/// The one message of each zero step, from the factory and the view's constructor alike.
inline constexpr char const zero_stride_message[] = "stride needs a step of at least 1";
inline constexpr char const zero_chunk_message[] = "chunk needs groups of at least 1 element";
inline constexpr char const zero_slide_message[] = "slide needs windows of at least 1 element";

/// Whether V's walker hands on every n-th element itself (walk_on_by), as a contiguous
/// container's does.
template <class V, class Limit, class Sink, class = void>
inline constexpr bool has_walk_on_by_v = false;
template <class V, class Limit, class Sink>
inline constexpr bool has_walk_on_by_v<
    V, Limit, Sink,
    std::void_t<decltype(walker<V>::walk_on_by(std::declval<V&>(), std::uint64_t(1),
                                               std::declval<Limit>(), std::declval<Sink&>()))>> =
    true;

/// The position of a view that moves through V step elements at a time: stride's, and chunk's,
/// whose groups start at those elements. It counts its steps, so it knows where it is.
template <class V>
class stepping {
public:
    /// Whether the last position can be found: the inner view knows its size and walks back.
    static constexpr bool walks_backward = has_known_size_v<V> && walks_backward_v<V>;

    V view;                  // on the inner element of the current position
    std::uint64_t step;      // never zero: the owning view checks it
    std::uint64_t index = 0; // of the current position, in steps from the first
    // In front of the front, the inner view stays on its first element; past the end, it is
    // wherever its last step failed, and last() finds the way back.
    detail::edge edge = detail::edge::on;

    stepping(V const& v, std::uint64_t n) : view(v), step(n) {}

    RILL_ALWAYS_INLINE bool first() {
        index = 0;
        edge = detail::edge::on;
        return view.first();
    }
    RILL_ALWAYS_INLINE bool next() {
        if (edge != detail::edge::on)
            return detail::step_on_from_front(edge);
        if (walker<V>::advance(view, step) == 0) {
            ++index;
            return true;
        }
        return detail::step_off_end(edge);
    }
    bool last() {
        exact_size const size = walker<V>::size(view);
        if (size.empty() || !backward_last(view))
            return false;
        std::uint64_t behind = 0;
        index = (size - 1)
                    .divided(step, behind)
                    .count("stride or chunk: the last position does not fit in a std::uint64_t");
        walker<V>::retreat(view, behind);
        edge = detail::edge::on;
        return true;
    }
    bool previous() {
        if (edge != detail::edge::on)
            return edge == detail::edge::past_end && last();
        if (index == 0)
            return detail::step_off_front(edge);
        walker<V>::retreat(view, step);
        --index;
        return true;
    }

    /// n calls of next() at once: one jump of the inner view where n steps fit in its count,
    /// otherwise jumps of as many steps as fit, each of at least 2^63 elements, so a handful.
    std::uint64_t advance(std::uint64_t n) {
        if (edge != detail::edge::on) {
            if (n == 0)
                return 0;
            if (!next())
                return n;
            --n;
        }
        std::uint64_t const most = n > ~std::uint64_t(0) / step ? ~std::uint64_t(0) / step : n;
        for (;;) {
            std::uint64_t const steps = n < most ? n : most;
            std::uint64_t const missing = walker<V>::advance(view, steps * step);
            if (missing != 0) {
                // The inner view ended after steps * step - missing more elements: whole steps
                // made it.
                std::uint64_t const made = (steps * step - missing) / step;
                index += made;
                detail::step_off_end(edge);
                return n - made;
            }
            index += steps;
            n -= steps;
            if (n == 0)
                return 0;
        }
    }
    /// n calls of previous() at once; over a forward-only view that jumps, from an element only.
    std::uint64_t retreat(std::uint64_t n) {
        if (edge != detail::edge::on) {
            if constexpr (!walks_backward) {
                return n;
            } else {
                if (n == 0)
                    return 0;
                if (!previous())
                    return n;
                --n;
            }
        }
        std::uint64_t const steps = n < index ? n : index;
        back_by(steps);
        index -= steps;
        if (steps == n)
            return 0;
        detail::step_off_front(edge);
        return n - steps;
    }

    /// How many positions there are, from the inner view's size.
    exact_size size() const {
        exact_size const inner = walker<V>::size(view);
        std::uint64_t remainder = 0;
        return inner.empty() ? inner : (inner - 1).divided(step, remainder) + 1;
    }

private:
    // Steps the inner view back by whole steps, which lie within it: in one jump where their
    // elements fit in a std::uint64_t.
    void back_by(std::uint64_t steps) {
        std::uint64_t const most = ~std::uint64_t(0) / step;
        for (; steps > most; steps -= most)
            walker<V>::retreat(view, most * step);
        walker<V>::retreat(view, steps * step);
    }
};

} // namespace detail

/// The holder of stride: the step.
struct stride_class : detail::holder {
    std::uint64_t step;
    explicit stride_class(std::uint64_t n) : step(n) {}
};

/// Keeps every n-th element of a view, starting with the first: `v | stride(n)`. Throws
/// std::invalid_argument when n is 0.
inline stride_class stride(std::uint64_t n) {
    return stride_class(detail::checked_step(n, detail::zero_stride_message));
}

namespace detail {
/// stride named without its call.
template <class D>
struct require_call<stride_class, D> {
    static_assert(always_false<D>, "stride is a function: write stride(n)");
};
} // namespace detail

/// A view of V's elements 0, n, 2n, ...
template <class V, std::enable_if_t<is_view_v<V>, bool> = true>
class [[nodiscard]] stride_view : public detail::iterable<stride_view<V, true>> {
    template <class, class>
    friend struct detail::walker;

    detail::stepping<V> steps_;

public:
    using element_type = detail::element_t<V>;

    /// Every n-th element of a copy of v; n must not be 0.
    explicit stride_view(V const& v, std::uint64_t n)
        : steps_(v, detail::checked_step(n, detail::zero_stride_message)) {}

    RILL_ALWAYS_INLINE bool first() { return steps_.first(); }
    RILL_ALWAYS_INLINE detail::reference_t<V> current() { return steps_.view.current(); }
    RILL_ALWAYS_INLINE bool next() { return steps_.next(); }
    template <class W = V, std::enable_if_t<detail::stepping<W>::walks_backward, bool> = true>
    bool last() {
        return steps_.last();
    }
    template <class W = V, std::enable_if_t<detail::stepping<W>::walks_backward, bool> = true>
    bool previous() {
        return steps_.previous();
    }
};

namespace detail {

/// A stride view jumps as far as its inner view jumps, and knows where it is by its count.
template <class V, bool B>
struct walker<stride_view<V, B>> : protocol_walker<stride_view<V, B>> {
    using view_type = stride_view<V, B>;
    using elements_of = V; // every step-th of them (V is inside the stepping: no member to pass)
    using borrowed_of = V;
    /// From the element the view is on: one loop over the inner view, which hands on every
    /// step-th element itself where it can (a container walked by index), or jumps step
    /// elements at a time.
    template <class Limit, class Sink>
    static void walk_on(view_type& v, Limit limit, Sink&& sink) {
        stepping<V>& s = v.steps_;
        if constexpr (has_walk_on_by_v<V, Limit, Sink>) {
            walker<V>::walk_on_by(s.view, s.step, limit, sink);
        } else {
            while (sink(s.view.current()) && limit.spend()) {
                if (walker<V>::advance(s.view, s.step) != 0) {
                    detail::step_off_end(s.edge);
                    return;
                }
                ++s.index;
            }
        }
    }
    static std::uint64_t advance(view_type& v, std::uint64_t n) { return v.steps_.advance(n); }
    static std::uint64_t retreat(view_type& v, std::uint64_t n) { return v.steps_.retreat(n); }
    static bool same_position(view_type const& a, view_type const& b) {
        return a.steps_.index == b.steps_.index;
    }
    template <class W = V, std::enable_if_t<jumps_v<W>, bool> = true>
    static std::uint64_t index(view_type const& v) {
        return v.steps_.index;
    }
    template <class W = V, std::enable_if_t<has_known_size_v<W>, bool> = true>
    static exact_size size(view_type const& v) {
        return v.steps_.size();
    }
};

} // namespace detail

template <class V, std::enable_if_t<is_view_v<V>, bool> = true>
stride_view<V, true> operator|(V const& v, stride_class const& s) {
    return stride_view<V, true>(v, s.step);
}

#endif // RILL_STRIDE_HPP
