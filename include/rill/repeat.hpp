// The repeat source: one value again and again, without end, `repeat(x)`, or n times,
// `repeat(x, n)`.
//
// The view owns its copy of the value and hands out references to it. The endless form walks
// forwards only; the counted one knows its size, walks either way and jumps at once.
#ifndef RILL_REPEAT_HPP
#define RILL_REPEAT_HPP

#include <rill/core.hpp>

#include <cstdint>
#include <type_traits>
#include <utility>

/// A view of one value without end; forwards only.
template <class T>
class repeat_view : public detail::iterable<repeat_view<T>> {
    static_assert(std::is_copy_constructible_v<T>,
                  "repeat needs a value that can be copied, since every copy of the view holds "
                  "one; repeat a pointer or an index instead");

    template <class, class>
    friend struct detail::walker;

    T value_;
    std::uint64_t index_ = 0; // tells positions apart

public:
    using element_type = T;

    /// Repeats a copy of x.
    explicit repeat_view(T x) : value_(std::move(x)) {}

    RILL_ALWAYS_INLINE bool first() {
        index_ = 0;
        return true;
    }
    RILL_ALWAYS_INLINE T const& current() { return value_; }
    RILL_ALWAYS_INLINE bool next() {
        ++index_;
        return true;
    }
};

/// A view of one value count times; walks either way, as a range of positions does.
template <class T>
class repeat_n_view : public detail::iterable<repeat_n_view<T>> {
    static_assert(std::is_copy_constructible_v<T>,
                  "repeat needs a value that can be copied, since every copy of the view holds "
                  "one; repeat a pointer or an index instead");

    template <class, class>
    friend struct detail::walker;

    // Where the position is, beside the index, which stays on the first or last one when off.
    enum edge : signed char { in_front = -1, on = 0, past_end = 1 };

    T value_;
    std::uint64_t count_;
    std::uint64_t index_ = 0;
    edge edge_ = in_front;

public:
    using element_type = T;

    /// Repeats a copy of x n times.
    repeat_n_view(T x, std::uint64_t n) : value_(std::move(x)), count_(n) {}

    RILL_ALWAYS_INLINE bool first() {
        index_ = 0;
        edge_ = count_ != 0 ? on : past_end;
        return edge_ == on;
    }
    RILL_ALWAYS_INLINE T const& current() { return value_; }
    RILL_ALWAYS_INLINE bool next() {
        if (edge_ == on && index_ + 1 != count_) {
            ++index_;
            return true;
        }
        return step_on_from_edge(in_front, past_end);
    }
    RILL_ALWAYS_INLINE bool last() {
        index_ = count_ != 0 ? count_ - 1 : 0;
        edge_ = count_ != 0 ? on : in_front;
        return edge_ == on;
    }
    RILL_ALWAYS_INLINE bool previous() {
        if (edge_ == on && index_ != 0) {
            --index_;
            return true;
        }
        return step_on_from_edge(past_end, in_front);
    }

private:
    // From the end just left behind back onto it; from the end ahead off it.
    bool step_on_from_edge(edge behind, edge ahead) {
        if (edge_ == behind && count_ != 0) {
            edge_ = on;
            return true;
        }
        edge_ = ahead;
        return false;
    }
};

namespace detail {

/// An endless repeat hands its value on until the sink or the limit stops, and jumps at once.
template <class T>
struct walker<repeat_view<T>> : protocol_walker<repeat_view<T>> {
    using view_type = repeat_view<T>;

    template <class Limit, class Sink>
    RILL_ALWAYS_INLINE static void walk_on(view_type& view, Limit limit, Sink&& sink) {
        T const& value = view.value_;
        while (sink(value) && limit.spend()) {
        }
    }
    RILL_ALWAYS_INLINE static std::uint64_t advance(view_type& view, std::uint64_t n) {
        view.index_ += n;
        return 0;
    }
    static bool same_position(view_type const& a, view_type const& b) {
        return a.index_ == b.index_;
    }
};

/// A counted repeat is a counted loop, and jumps any number of steps at once.
template <class T>
struct walker<repeat_n_view<T>> : protocol_walker<repeat_n_view<T>> {
    using view_type = repeat_n_view<T>;

    template <class Limit, class Sink>
    RILL_ALWAYS_INLINE static void walk_on(view_type& view, Limit limit, Sink&& sink) {
        T const& value = view.value_;
        for (std::uint64_t left = limit.ahead(view.count_ - 1 - view.index_) + 1; left != 0; --left)
            if (!sink(value))
                return;
    }
    template <class Limit, class Sink>
    RILL_ALWAYS_INLINE static void walk_back_on(view_type& view, Limit limit, Sink&& sink) {
        T const& value = view.value_;
        for (std::uint64_t left = limit.ahead(view.index_) + 1; left != 0; --left)
            if (!sink(value))
                return;
    }
    RILL_ALWAYS_INLINE static std::uint64_t advance(view_type& view, std::uint64_t n) {
        std::uint64_t const ahead = view.count_ - 1 - view.index_;
        if (n <= ahead) {
            view.index_ += n;
            return 0;
        }
        view.index_ = view.count_ - 1;
        view.edge_ = view_type::past_end;
        return n - ahead;
    }
    RILL_ALWAYS_INLINE static std::uint64_t retreat(view_type& view, std::uint64_t n) {
        if (n <= view.index_) {
            view.index_ -= n;
            return 0;
        }
        std::uint64_t const behind = view.index_;
        view.index_ = 0;
        view.edge_ = view_type::in_front;
        return n - behind;
    }
    static bool same_position(view_type const& a, view_type const& b) {
        return a.index_ == b.index_;
    }
    static std::uint64_t index(view_type const& view) { return view.index_; }
    static exact_size size(view_type const& view) { return view.count_; }
};

} // namespace detail

/// The value x without end: `repeat(0) | take(3)` yields 0, 0, 0.
template <class T>
detail::unless_rill_object_t<T, repeat_view<std::decay_t<T>>> repeat(T&& x) {
    return repeat_view<std::decay_t<T>>(std::forward<T>(x));
}

/// The value x, n times: `repeat('-', 3)` yields '-', '-', '-'.
template <class T>
detail::unless_rill_object_t<T, repeat_n_view<std::decay_t<T>>> repeat(T&& x, std::uint64_t n) {
    return repeat_n_view<std::decay_t<T>>(std::forward<T>(x), n);
}

#endif // RILL_REPEAT_HPP
