// The range source: a view over the consecutive integers between two bounds, both included.
#ifndef RILL_RANGE_HPP
#define RILL_RANGE_HPP

#include <rill/core.hpp>

#include <type_traits>

/// A view over start, start + 1, ..., end: empty when start > end. It never steps the position
/// value beyond a bound, so ranges that reach the limits of T walk without overflow.
template <class T>
class range_view {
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

    bool first() {
        value_ = start_;
        edge_ = start_ <= end_ ? on : past_end;
        return edge_ == on;
    }
    T const& current() { return value_; }
    bool next() {
        if (edge_ == on && value_ != end_) {
            ++value_;
            return true;
        }
        return step_on_from_edge(in_front, past_end);
    }
    bool last() {
        value_ = end_;
        edge_ = start_ <= end_ ? on : in_front;
        return edge_ == on;
    }
    bool previous() {
        if (edge_ == on && value_ != start_) {
            --value_;
            return true;
        }
        return step_on_from_edge(past_end, in_front);
    }

private:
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

/// The integers from a to b, both included: `range(1, 5)` yields 1, 2, 3, 4, 5.
template <class T>
range_view<T> range(T a, T b) {
    return range_view<T>(a, b);
}

#endif // RILL_RANGE_HPP
