// The range source: a view over the consecutive integers between two bounds, both included.
#ifndef RILL_RANGE_HPP
#define RILL_RANGE_HPP

#include <rill/core.hpp>

#include <cstdint>
#include <limits>
#include <type_traits>

/// A view over start, start + 1, ..., end: empty when start > end. It never steps the position
/// value beyond a bound, so ranges that reach the limits of T walk without overflow.
template <class T>
class range_view : public detail::iterable<range_view<T>> {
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
    range_view(T start, T end) : value_(start), start_(start), end_(end), edge_(in_front) {}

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

    RILL_ALWAYS_INLINE static T plus(T value, std::uint64_t n) {
        return T(unsigned_type(unsigned_type(value) + n));
    }
    RILL_ALWAYS_INLINE static T minus(T value, std::uint64_t n) {
        return T(unsigned_type(unsigned_type(value) - n));
    }
    RILL_ALWAYS_INLINE static std::uint64_t distance(T from, T to) {
        return unsigned_type(unsigned_type(to) - unsigned_type(from));
    }

    // A walk that runs to the end is the plain counted loop compilers see through, whose last
    // step goes one past its last value, unless that value is the limit of T. A walk under a
    // limit, and one that ends on the limit of T, stop on their last value instead, which is
    // the loop compilers make the best of there, and which never steps beyond a bound.
    template <class Limit, class Sink>
    RILL_ALWAYS_INLINE static void walk_on(view_type& view, Limit limit, Sink&& sink) {
        T const stop = plus(view.value_, limit.ahead(distance(view.value_, view.end_)));
        if (std::is_same_v<Limit, no_limit> && stop != std::numeric_limits<T>::max()) {
            for (T value = view.value_; value <= stop; ++value)
                if (!sink(value))
                    return;
        } else {
            for (T value = view.value_;; ++value)
                if (!sink(value) || value == stop)
                    return;
        }
    }
    template <class Limit, class Sink>
    RILL_ALWAYS_INLINE static void walk_back_on(view_type& view, Limit limit, Sink&& sink) {
        T const stop = minus(view.value_, limit.ahead(distance(view.start_, view.value_)));
        if (std::is_same_v<Limit, no_limit> && stop != std::numeric_limits<T>::min()) {
            for (T value = view.value_; value >= stop; --value)
                if (!sink(value))
                    return;
        } else {
            for (T value = view.value_;; --value)
                if (!sink(value) || value == stop)
                    return;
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
    static std::uint64_t size(view_type const& view) {
        if (view.end_ < view.start_)
            return 0;
        return saturated_sum(distance(view.start_, view.end_), 1);
    }
};

} // namespace detail

/// The integers from a to b, both included: `range(1, 5)` yields 1, 2, 3, 4, 5.
template <class T>
range_view<T> range(T a, T b) {
    return range_view<T>(a, b);
}

#endif // RILL_RANGE_HPP
