// The range source: a view over the consecutive integers between two bounds, both included, or
// from a start up to the largest value of its type, `range(a)`.
#ifndef RILL_RANGE_HPP
#define RILL_RANGE_HPP

#include <rill/core.hpp>

#include <cstdint>
#include <limits>
#include <type_traits>

/// A view over start, start + 1, ..., end: empty when start > end. It never steps the position
/// value beyond a bound, so ranges that reach the limits of T walk without overflow.
template <class T>
class [[nodiscard]] range_view : public detail::iterable<range_view<T>> {
    static_assert(std::is_integral_v<T> && !std::is_same_v<std::remove_cv_t<T>, bool>,
                  "range needs bounds of an integer type other than bool; convert the bounds to "
                  "int, long long or an unsigned type");

    // Where the position is, beside the position value, which stays on a bound when off it.
    enum edge : signed char { in_front = -1, on = 0, past_end = 1 };

    T value_;
    T start_;
    T end_;
    edge edge_;

public:
    using element_type = T;

    /// The closed range from start to end; nothing to rely on until first() or last().
    RILL_ALWAYS_INLINE range_view(T start, T end)
        : value_(start), start_(start), end_(end), edge_(in_front) {}

    RILL_ALWAYS_INLINE bool first() {
        value_ = start_;
        edge_ = start_ <= end_ ? on : past_end;
        return edge_ == on;
    }
    RILL_ALWAYS_INLINE T const& current() { return value_; }
    RILL_ALWAYS_INLINE bool next() {
        if (edge_ == on && value_ != end_) {
            ++value_;
            return true;
        }
        return step_on_from_edge(in_front, past_end);
    }
    RILL_ALWAYS_INLINE bool last() {
        value_ = end_;
        edge_ = start_ <= end_ ? on : in_front;
        return edge_ == on;
    }
    RILL_ALWAYS_INLINE bool previous() {
        if (edge_ == on && value_ != start_) {
            --value_;
            return true;
        }
        return step_on_from_edge(past_end, in_front);
    }

private:
    template <class, class>
    friend struct detail::walker;

    // The uncommon step: from the bound just left behind (back onto it) or from the bound ahead
    // (off it, where the position value stays). An empty range has no bound to step onto.
    bool step_on_from_edge(edge behind, edge ahead) {
        if (edge_ == behind && start_ <= end_) {
            edge_ = on;
            return true;
        }
        edge_ = ahead;
        return false;
    }
};

namespace detail {

/// A range is walked as a counted loop, and steps many values at once, without ever moving the
/// position value beyond a bound. Distances are taken in the unsigned type, where they fit.
template <class T>
struct walker<range_view<T>> : protocol_walker<range_view<T>> {
    using view_type = range_view<T>;
    using unsigned_type = std::make_unsigned_t<T>;

    // Whether every walk stops on its last value, as walk_on says.
#if defined(__clang__)
    static constexpr bool stops_on_last = true;
#else
    static constexpr bool stops_on_last = false;
#endif

    RILL_ALWAYS_INLINE static T plus(T value, std::uint64_t n) {
        return T(unsigned_type(unsigned_type(value) + n));
    }
    RILL_ALWAYS_INLINE static T minus(T value, std::uint64_t n) {
        return T(unsigned_type(unsigned_type(value) - n));
    }
    RILL_ALWAYS_INLINE static std::uint64_t distance(T from, T to) {
        return unsigned_type(unsigned_type(to) - unsigned_type(from));
    }

    // Every forward walk ends here, handing on the values from `from` up to stop, both included. A
    // walk that runs to the end is, for g++, the plain counted loop, whose last step goes one
    // past its last value, unless that value is the limit of T. A walk under a limit, one that
    // ends on the limit of T, and every walk for clang stop on their last value instead: clang
    // turns that loop into a closed form or vector code, also without a limit, where the other
    // one costs two tests more. Both loops hand on the same values, and neither steps beyond a
    // bound.
    template <class Limit, class Sink>
    RILL_ALWAYS_INLINE static void walk_up(T from, T stop, Sink& sink) {
        if (std::is_same_v<Limit, no_limit> && !stops_on_last &&
            stop != std::numeric_limits<T>::max()) {
            for (T value = from; value <= stop; ++value)
                if (!sink(value))
                    return;
        } else {
            T value = from;
            while (sink(value)) {
                if (value == stop)
                    return;
                ++value;
            }
        }
    }
    template <class Limit, class Sink>
    RILL_ALWAYS_INLINE static void walk_on(view_type& view, Limit limit, Sink&& sink) {
        T const from = view.value_;
        walk_up<Limit>(from, plus(from, limit.ahead(distance(from, view.end_))), sink);
    }
    template <class Limit, class Sink>
    RILL_ALWAYS_INLINE static void walk_back_on(view_type& view, Limit limit, Sink&& sink) {
        T const stop = minus(view.value_, limit.ahead(distance(view.start_, view.value_)));
        if (std::is_same_v<Limit, no_limit> && !stops_on_last &&
            stop != std::numeric_limits<T>::min()) {
            for (T value = view.value_; value >= stop; --value)
                if (!sink(value))
                    return;
        } else {
            T value = view.value_;
            while (sink(value)) {
                if (value == stop)
                    return;
                --value;
            }
        }
    }
    /// From the value n after the start, at once.
    template <class Limit, class Sink>
    RILL_ALWAYS_INLINE static void walk_from(view_type& view, std::uint64_t n, Limit limit,
                                             Sink&& sink) {
        if (view.start_ <= view.end_ && n <= distance(view.start_, view.end_)) {
            T const from = plus(view.start_, n);
            walk_up<Limit>(from, plus(from, limit.ahead(distance(from, view.end_))), sink);
        }
    }
    RILL_ALWAYS_INLINE static std::uint64_t advance(view_type& view, std::uint64_t n) {
        std::uint64_t const ahead = distance(view.value_, view.end_);
        if (n <= ahead) {
            view.value_ = plus(view.value_, n);
            return 0;
        }
        view.value_ = view.end_;
        view.edge_ = view_type::past_end;
        return n - ahead;
    }
    RILL_ALWAYS_INLINE static std::uint64_t retreat(view_type& view, std::uint64_t n) {
        std::uint64_t const behind = distance(view.start_, view.value_);
        if (n <= behind) {
            view.value_ = minus(view.value_, n);
            return 0;
        }
        view.value_ = view.start_;
        view.edge_ = view_type::in_front;
        return n - behind;
    }
    static bool same_position(view_type const& a, view_type const& b) {
        return a.value_ == b.value_;
    }
    static std::uint64_t index(view_type const& view) { return distance(view.start_, view.value_); }
    static exact_size size(view_type const& view) {
        if (view.end_ < view.start_)
            return 0;
        return exact_size::one_more_than(distance(view.start_, view.end_));
    }
};

} // namespace detail

/// The integers from a to b, both included: `range(1, 5)` yields 1, 2, 3, 4, 5.
template <class T>
RILL_ALWAYS_INLINE inline detail::unless_rill_object_t<T, range_view<T>> range(T a, T b) {
    return range_view<T>(a, b);
}

/// The integers from a up to the largest value of its type, that value included:
/// `range(1) | take(5)` yields 1, 2, 3, 4, 5. It walks backwards from that value too.
template <class T>
detail::unless_rill_object_t<T, range_view<T>> range(T a) {
    return range_view<T>(a, std::numeric_limits<T>::max());
}

#if defined(__cpp_exceptions)
#include <stdexcept> // a step of zero
#else
#include <cstdio>  // a step of zero: the message
#include <cstdlib> // a step of zero: std::abort
#endif

/// A view over a, a + step, a + 2 step, ... for as long as the values stay between a and b, b
/// included when a step lands on it; a step pointing away from b gives an empty view. Steps go
/// down when step is negative, so unsigned ranges count down with a signed step. Like
/// range_view, it never steps the position value beyond the last value it reaches.
template <class T>
class [[nodiscard]] stepped_range_view : public detail::iterable<stepped_range_view<T>> {
    static_assert(std::is_integral_v<T> && !std::is_same_v<std::remove_cv_t<T>, bool>,
                  "range needs bounds of an integer type other than bool; convert the bounds to "
                  "int, long long or an unsigned type");

    using unsigned_type = std::make_unsigned_t<T>;

    // Where the position is, beside the position value, which stays on a bound when off it.
    enum edge : signed char { in_front = -1, on = 0, past_end = 1 };

    T value_;
    T start_;
    T end_;                   // the last value reached, on the lattice of start_ and the step
    unsigned_type delta_;     // one step forwards in modular arithmetic: the step, or its negation
    std::uint64_t magnitude_; // never zero
    edge edge_;
    bool down_;
    bool empty_;

public:
    using element_type = T;

    /// The values from start towards end by a step of the given magnitude, which must not be
    /// zero (range(a, b, step) checks it), counting down if down; nothing to rely on until
    /// first() or last().
    stepped_range_view(T start, T end, std::uint64_t magnitude, bool down)
        : value_(start), start_(start), end_(start), delta_(0), magnitude_(magnitude),
          edge_(in_front), down_(down), empty_(down ? start < end : start > end) {
        std::uint64_t const span = down ? distance(end, start) : distance(start, end);
        if (!empty_ && magnitude <= span) {
            delta_ = unsigned_type(down ? unsigned_type(0) - unsigned_type(magnitude)
                                        : unsigned_type(magnitude));
            end_ = forwards(start, span / magnitude);
        }
    }

    RILL_ALWAYS_INLINE bool first() {
        value_ = start_;
        edge_ = empty_ ? past_end : on;
        return edge_ == on;
    }
    RILL_ALWAYS_INLINE T const& current() { return value_; }
    RILL_ALWAYS_INLINE bool next() {
        if (edge_ == on && value_ != end_) {
            value_ = T(unsigned_type(unsigned_type(value_) + delta_));
            return true;
        }
        return step_on_from_edge(in_front, past_end);
    }
    RILL_ALWAYS_INLINE bool last() {
        value_ = end_;
        edge_ = empty_ ? in_front : on;
        return edge_ == on;
    }
    RILL_ALWAYS_INLINE bool previous() {
        if (edge_ == on && value_ != start_) {
            value_ = T(unsigned_type(unsigned_type(value_) - delta_));
            return true;
        }
        return step_on_from_edge(past_end, in_front);
    }

private:
    template <class, class>
    friend struct detail::walker;

    static std::uint64_t distance(T from, T to) {
        return unsigned_type(unsigned_type(to) - unsigned_type(from));
    }
    // n steps forwards or backwards from value; the caller keeps them between the bounds.
    // Taken modulo 2^64, which narrower types then truncate: no product is promoted to int.
    T forwards(T value, std::uint64_t n) const {
        return T(unsigned_type(std::uint64_t(unsigned_type(value)) + n * std::uint64_t(delta_)));
    }
    T backwards(T value, std::uint64_t n) const {
        return T(unsigned_type(std::uint64_t(unsigned_type(value)) - n * std::uint64_t(delta_)));
    }
    // How many steps lie from the value at from forwards to the value at to.
    std::uint64_t steps(T from, T to) const {
        return (down_ ? distance(to, from) : distance(from, to)) / magnitude_;
    }

    bool step_on_from_edge(edge behind, edge ahead) {
        if (edge_ == behind && !empty_) {
            edge_ = on;
            return true;
        }
        edge_ = ahead;
        return false;
    }
};

namespace detail {

/// A stepped range is walked as a counted loop, and jumps many steps at once, without ever
/// moving the position value beyond the values it reaches.
template <class T>
struct walker<stepped_range_view<T>> : protocol_walker<stepped_range_view<T>> {
    using view_type = stepped_range_view<T>;
    using unsigned_type = std::make_unsigned_t<T>;

    template <class Limit, class Sink>
    RILL_ALWAYS_INLINE static void walk_on(view_type& view, Limit limit, Sink&& sink) {
        unsigned_type const delta = view.delta_;
        unsigned_type value = unsigned_type(view.value_);
        for (std::uint64_t left = limit.ahead(view.steps(view.value_, view.end_));; --left) {
            if (!sink(T(value)) || left == 0)
                return;
            value = unsigned_type(value + delta);
        }
    }
    template <class Limit, class Sink>
    RILL_ALWAYS_INLINE static void walk_back_on(view_type& view, Limit limit, Sink&& sink) {
        unsigned_type const delta = view.delta_;
        unsigned_type value = unsigned_type(view.value_);
        for (std::uint64_t left = limit.ahead(view.steps(view.start_, view.value_));; --left) {
            if (!sink(T(value)) || left == 0)
                return;
            value = unsigned_type(value - delta);
        }
    }
    RILL_ALWAYS_INLINE static std::uint64_t advance(view_type& view, std::uint64_t n) {
        std::uint64_t const ahead = view.steps(view.value_, view.end_);
        if (n <= ahead) {
            view.value_ = view.forwards(view.value_, n);
            return 0;
        }
        view.value_ = view.end_;
        view.edge_ = view_type::past_end;
        return n - ahead;
    }
    RILL_ALWAYS_INLINE static std::uint64_t retreat(view_type& view, std::uint64_t n) {
        std::uint64_t const behind = view.steps(view.start_, view.value_);
        if (n <= behind) {
            view.value_ = view.backwards(view.value_, n);
            return 0;
        }
        view.value_ = view.start_;
        view.edge_ = view_type::in_front;
        return n - behind;
    }
    /// Whether two copies of one view, both on an element, are on the same one.
    static bool same_position(view_type const& a, view_type const& b) {
        return a.value_ == b.value_;
    }
    static std::uint64_t index(view_type const& view) {
        return view.steps(view.start_, view.value_);
    }
    /// The number of elements: 2^64 for a step of 1 over every value of a 64-bit type.
    static exact_size size(view_type const& view) {
        if (view.empty_)
            return 0;
        return exact_size::one_more_than(view.steps(view.start_, view.end_));
    }
};

/// Whether a step of any integer type counts down.
template <class S>
constexpr bool counts_down(S step) {
    if constexpr (std::is_signed_v<S>)
        return step < 0;
    else
        return false;
}

/// The magnitude of a step of any integer type, as an unsigned 64-bit value.
template <class S>
constexpr std::uint64_t magnitude(S step) {
    return counts_down(step) ? std::uint64_t(0) - std::uint64_t(step) : std::uint64_t(step);
}

} // namespace detail

/// The integers from a towards b by step, b included when a step lands on it, counting down
/// for a negative step: `range(10, 1, -3)` yields 10, 7, 4, 1. A step of 0 throws
/// std::invalid_argument (aborts when built without exceptions).
template <class T, class S>
detail::unless_rill_object_t<T, stepped_range_view<T>> range(T a, T b, S step) {
    static_assert(std::is_integral_v<S> && !std::is_same_v<std::remove_cv_t<S>, bool>,
                  "range needs a step of an integer type other than bool; write the step as an "
                  "int or long long, negative to count down");
    if (step == 0) {
#if defined(__cpp_exceptions)
        throw std::invalid_argument("range(a, b, step): the step must not be zero");
#else
        std::fputs("range(a, b, step): the step must not be zero\n", stderr);
        std::abort();
#endif
    }
    return stepped_range_view<T>(a, b, detail::magnitude(step), detail::counts_down(step));
}

#endif // RILL_RANGE_HPP
