// The slide and pairwise adaptors: the overlapping windows of n consecutive elements of a view,
// `v | slide(n)`, each a view itself (as chunk's groups are), and each element beside the next
// one, `v | pairwise()`, as a std::pair.
//
// Both keep two copies of the inner view, one on the first element of the window and one on
// its last, and step both: O(1) per step, and a jump of both where the inner view jumps. A view
// with fewer than n elements has no window. They walk backwards where the inner view walks
// backwards and knows its size without walking, and know their size where it does. A pair's
// parts are the inner view's references where they point into a container, copies otherwise;
// a walk by a sink reads each inner element once and keeps it for the next pair. slide(0) would
// have windows of nothing, so it throws std::invalid_argument (aborts where exceptions are off).
#ifndef RILL_SLIDE_HPP
#define RILL_SLIDE_HPP

#include <rill/chunk.hpp>
#include <rill/container.hpp>
#include <rill/core.hpp>
#include <rill/stride.hpp>
#include <rill/take.hpp>

#include <cstdint>
#include <type_traits>
#include <utility>

namespace detail {

/// The position of a window of `length` consecutive elements of V: a copy of V on its first
/// element and one on its last, and the window's index.
template <class V>
class sliding {
public:
    /// Whether the last window can be found: the inner view knows its size and walks back.
    static constexpr bool walks_backward = has_known_size_v<V> && walks_backward_v<V>;

    V front;              // on the window's first element
    V back;               // on the window's last element
    std::uint64_t length; // never zero
    std::uint64_t index = 0;
    detail::edge edge = detail::edge::on;

    sliding(V const& v, std::uint64_t n) : front(v), back(v), length(n) {}

    bool first() {
        index = 0;
        edge = detail::edge::on;
        if (!front.first())
            return false;
        back = front;
        return walker<V>::advance(back, length - 1) == 0;
    }
    RILL_ALWAYS_INLINE bool next() {
        if (edge != detail::edge::on)
            return detail::step_on_from_front(edge);
        if (!back.next())
            return detail::step_off_end(edge);
        front.next();
        ++index;
        return true;
    }
    bool last() {
        exact_size const size = walker<V>::size(back);
        if (size < exact_size(length) || !backward_last(back))
            return false;
        front = back;
        walker<V>::retreat(front, length - 1);
        index = (size - exact_size(length))
                    .count("slide or pairwise: the last window's index does not fit in a "
                           "std::uint64_t");
        edge = detail::edge::on;
        return true;
    }
    bool previous() {
        if (edge != detail::edge::on)
            return edge == detail::edge::past_end && last();
        if (index == 0)
            return detail::step_off_front(edge);
        backward_previous(front);
        backward_previous(back);
        --index;
        return true;
    }

    /// n calls of next() at once: one jump of each copy where the inner view jumps.
    std::uint64_t advance(std::uint64_t n) {
        if (edge != detail::edge::on) {
            for (; n != 0; --n)
                if (!next())
                    return n;
            return 0;
        }
        std::uint64_t const missing = walker<V>::advance(back, n);
        if (missing != 0) {
            index += n - missing;
            detail::step_off_end(edge);
            return missing;
        }
        walker<V>::advance(front, n);
        index += n;
        return 0;
    }
    /// n calls of previous() at once; over a forward-only view that jumps, from a window only.
    std::uint64_t retreat(std::uint64_t n) {
        if (edge != detail::edge::on) {
            if constexpr (walks_backward) {
                for (; n != 0; --n)
                    if (!previous())
                        return n;
                return 0;
            } else {
                return n;
            }
        }
        std::uint64_t const steps = n < index ? n : index;
        walker<V>::retreat(front, steps);
        walker<V>::retreat(back, steps);
        index -= steps;
        if (steps == n)
            return 0;
        detail::step_off_front(edge);
        return n - steps;
    }

    /// How many windows there are, from the inner view's size.
    exact_size size() const {
        exact_size const inner = walker<V>::size(front);
        return inner < exact_size(length) ? exact_size(0)
                                          : inner - exact_size(length) + exact_size(1);
    }
};

} // namespace detail

/// The holder of slide: the window length.
struct slide_class : detail::holder {
    std::uint64_t length;
    explicit slide_class(std::uint64_t n) : length(n) {}
};

/// The overlapping windows of n consecutive elements of a view: `v | slide(n)`. Throws
/// std::invalid_argument when n is 0.
inline slide_class slide(std::uint64_t n) {
    return slide_class(detail::checked_step(n, detail::zero_slide_message));
}

/// The holder of pairwise.
struct pairwise_class : detail::holder {};

/// Each element of a view beside the next one, as a std::pair: `v | pairwise()`.
inline pairwise_class pairwise() {
    return {};
}

namespace detail {
/// slide named without its call.
template <class D>
struct require_call<slide_class, D> {
    static_assert(always_false<D>, "slide is a function: write slide(n)");
};
/// pairwise named without its call.
template <class D>
struct require_call<pairwise_class, D> {
    static_assert(always_false<D>, "pairwise is a function: write pairwise()");
};
} // namespace detail

/// A view of the windows of n consecutive elements of V, each window a view of its own.
template <class V, std::enable_if_t<is_view_v<V>, bool> = true>
class [[nodiscard]] slide_view : public detail::iterable<slide_view<V, true>> {
    template <class, class>
    friend struct detail::walker;

    detail::sliding<V> windows_;

public:
    /// A window: n elements of V from the window's first one on.
    using window_type = take_view<detail::resume_view<V>, true>;
    using element_type = window_type;

    /// The windows of n elements of a copy of v; n must not be 0.
    explicit slide_view(V const& v, std::uint64_t n)
        : windows_(v, detail::checked_step(n, detail::zero_slide_message)) {}

    RILL_ALWAYS_INLINE bool first() { return windows_.first(); }
    window_type current() {
        return window_type(detail::resume_view<V>(windows_.front, windows_.length),
                           windows_.length);
    }
    RILL_ALWAYS_INLINE bool next() { return windows_.next(); }
    template <class W = V, std::enable_if_t<detail::sliding<W>::walks_backward, bool> = true>
    bool last() {
        return windows_.last();
    }
    template <class W = V, std::enable_if_t<detail::sliding<W>::walks_backward, bool> = true>
    bool previous() {
        return windows_.previous();
    }
};

/// A view of each element of V beside the next one.
template <class V, std::enable_if_t<is_view_v<V>, bool> = true>
class [[nodiscard]] pairwise_view : public detail::iterable<pairwise_view<V, true>> {
    template <class, class>
    friend struct detail::walker;

    detail::sliding<V> pairs_;

public:
    using element_type = std::pair<detail::stable_element_t<V>, detail::stable_element_t<V>>;

    /// The pairs of neighbours of a copy of v.
    explicit pairwise_view(V const& v) : pairs_(v, 2) {}

    RILL_ALWAYS_INLINE bool first() { return pairs_.first(); }
    element_type current() { return element_type(pairs_.front.current(), pairs_.back.current()); }
    RILL_ALWAYS_INLINE bool next() { return pairs_.next(); }
    template <class W = V, std::enable_if_t<detail::sliding<W>::walks_backward, bool> = true>
    bool last() {
        return pairs_.last();
    }
    template <class W = V, std::enable_if_t<detail::sliding<W>::walks_backward, bool> = true>
    bool previous() {
        return pairs_.previous();
    }
};

namespace detail {

/// A slide view jumps a window at a time as far as its inner view jumps.
template <class V, bool B>
struct walker<slide_view<V, B>> : protocol_walker<slide_view<V, B>> {
    using view_type = slide_view<V, B>;
    static std::uint64_t advance(view_type& v, std::uint64_t n) { return v.windows_.advance(n); }
    template <class W = V, std::enable_if_t<sliding<W>::walks_backward || jumps_v<W>, bool> = true>
    static std::uint64_t retreat(view_type& v, std::uint64_t n) {
        return v.windows_.retreat(n);
    }
    static bool same_position(view_type const& a, view_type const& b) {
        return a.windows_.index == b.windows_.index;
    }
    template <class W = V, std::enable_if_t<jumps_v<W>, bool> = true>
    static std::uint64_t index(view_type const& v) {
        return v.windows_.index;
    }
    template <class W = V, std::enable_if_t<has_known_size_v<W>, bool> = true>
    static exact_size size(view_type const& v) {
        return v.windows_.size();
    }
};

/// A pairwise view jumps as slide does; a whole walk walks the inner view once, keeping each
/// element for the pair it starts.
template <class V, bool B>
struct walker<pairwise_view<V, B>> : protocol_walker<pairwise_view<V, B>> {
    using view_type = pairwise_view<V, B>;
    using borrowed_of = V; // a pair refers to what V's elements refer to, or holds copies of them
    using element = typename view_type::element_type;

    template <bool Forwards, class Limit, class Sink>
    RILL_ALWAYS_INLINE static auto paired(pending_element<V>& before, Limit& limit, Sink& sink) {
        return [&](auto&& e) RILL_ALWAYS_INLINE {
            if (before.empty()) {
                before.put(static_cast<decltype(e)&&>(e));
                return true;
            }
            bool const go_on = Forwards ? sink(element(before.get(), e)) && limit.spend()
                                        : sink(element(e, before.get())) && limit.spend();
            before.put(static_cast<decltype(e)&&>(e));
            return go_on;
        };
    }
    template <class Limit, class Sink>
    static void walk(view_type& v, Limit limit, Sink&& sink) {
        pending_element<V> before;
        walker<V>::walk(v.pairs_.front, no_limit{}, paired<true>(before, limit, sink));
    }
    template <class Limit, class Sink>
    static void walk_back(view_type& v, Limit limit, Sink&& sink) {
        require_backward_walk<view_type>();
        pending_element<V> before;
        walker<V>::walk_back(v.pairs_.back, no_limit{}, paired<false>(before, limit, sink));
    }
    static std::uint64_t advance(view_type& v, std::uint64_t n) { return v.pairs_.advance(n); }
    template <class W = V, std::enable_if_t<sliding<W>::walks_backward || jumps_v<W>, bool> = true>
    static std::uint64_t retreat(view_type& v, std::uint64_t n) {
        return v.pairs_.retreat(n);
    }
    static bool same_position(view_type const& a, view_type const& b) {
        return a.pairs_.index == b.pairs_.index;
    }
    template <class W = V, std::enable_if_t<jumps_v<W>, bool> = true>
    static std::uint64_t index(view_type const& v) {
        return v.pairs_.index;
    }
    template <class W = V, std::enable_if_t<has_known_size_v<W>, bool> = true>
    static exact_size size(view_type const& v) {
        return v.pairs_.size();
    }
};

} // namespace detail

template <class V, std::enable_if_t<is_view_v<V>, bool> = true>
slide_view<V, true> operator|(V const& v, slide_class const& s) {
    return slide_view<V, true>(v, s.length);
}

template <class V, std::enable_if_t<is_view_v<V>, bool> = true>
pairwise_view<V, true> operator|(V const& v, pairwise_class const&) {
    return pairwise_view<V, true>(v);
}

#endif // RILL_SLIDE_HPP
