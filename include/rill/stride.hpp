// The stride adaptor: every n-th element of a view, starting with the first, `v | stride(n)`.
//
// A stride view steps its inner view n elements at a time through the inner walker's advance,
// which is one jump where the inner view jumps (containers walked by index, ranges, take). It
// walks backwards only where the inner view walks backwards and knows its size without walking:
// its last element is the one at index (size - 1) / n * n, which only the size tells. Off either
// end it turns around as the sources do. stride(0) would never move on, so it throws
// std::invalid_argument (aborts where exceptions are off), as a bad argument to a function does.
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

/// The position of a view that moves through V step elements at a time: stride's, and chunk's,
/// whose groups start at those elements. It counts its steps, so it knows where it is.
template <class V>
class stepping {
public:
    // In front of the front, the inner view stays on its first element; past the end, it is
    // wherever its last step failed, and last() finds the way back.
    enum class place : unsigned char { on, in_front, past_end };

    /// Whether the last position can be found: the inner view knows its size and walks back.
    static constexpr bool walks_back = has_known_size_v<V> && walks_backward_v<V>;

    V view;                  // on the inner element of the current position
    std::uint64_t step;      // never zero
    std::uint64_t index = 0; // of the current position, in steps from the first
    place place_ = place::on;

    stepping(V const& v, std::uint64_t n)
        : view(v), step(checked_step(n, "a stride or chunk of 0 elements never moves on")) {}

    RILL_ALWAYS_INLINE bool first() {
        index = 0;
        place_ = place::on;
        return view.first();
    }
    RILL_ALWAYS_INLINE bool next() {
        if (place_ != place::on)
            return step_on_from_edge();
        if (walker<V>::advance(view, step) == 0) {
            ++index;
            return true;
        }
        place_ = place::past_end;
        return false;
    }
    bool last() {
        std::uint64_t const size = walker<V>::size(view);
        if (size == 0 || !backward_last(view))
            return false;
        walker<V>::retreat(view, (size - 1) % step);
        index = (size - 1) / step;
        place_ = place::on;
        return true;
    }
    bool previous() {
        if (place_ == place::past_end)
            return last();
        if (place_ == place::in_front)
            return false;
        if (index == 0) {
            place_ = place::in_front;
            return false;
        }
        walker<V>::retreat(view, step);
        --index;
        return true;
    }

    /// n calls of next() at once: one jump of the inner view where n steps fit in its count.
    std::uint64_t advance(std::uint64_t n) {
        if (place_ != place::on || n > ~std::uint64_t(0) / step) {
            for (; n != 0; --n)
                if (!next())
                    return n;
            return 0;
        }
        std::uint64_t const missing = walker<V>::advance(view, n * step);
        if (missing == 0) {
            index += n;
            return 0;
        }
        // The inner view ended after n * step - missing more elements: whole steps made it.
        std::uint64_t const made = (n * step - missing) / step;
        index += made;
        place_ = place::past_end;
        return n - made;
    }
    /// n calls of previous() at once.
    std::uint64_t retreat(std::uint64_t n) {
        if (place_ != place::on) {
            for (; n != 0; --n)
                if (!previous())
                    return n;
            return 0;
        }
        if (n <= index) {
            walker<V>::retreat(view, n * step);
            index -= n;
            return 0;
        }
        walker<V>::retreat(view, index * step);
        std::uint64_t const missing = n - index;
        index = 0;
        place_ = place::in_front;
        return missing;
    }

    /// How many positions there are, from the inner view's size.
    std::uint64_t size() const {
        std::uint64_t const inner = walker<V>::size(view);
        return inner == 0 ? 0 : (inner - 1) / step + 1;
    }

private:
    // next() off an end: from in front back onto the first position; past the end, nothing.
    bool step_on_from_edge() {
        if (place_ != place::in_front)
            return false;
        place_ = place::on;
        return true;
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
    return stride_class(detail::checked_step(n, "stride needs a step of at least 1"));
}

/// A view of V's elements 0, n, 2n, ...
template <class V, std::enable_if_t<is_view_v<V>, bool> = true>
class [[nodiscard]] stride_view : public detail::iterable<stride_view<V, true>> {
    template <class, class>
    friend struct detail::walker;

    detail::stepping<V> steps;

public:
    using element_type = detail::element_t<V>;

    /// Every n-th element of a copy of v; n must not be 0.
    explicit stride_view(V const& v, std::uint64_t n) : steps(v, n) {}

    RILL_ALWAYS_INLINE bool first() { return steps.first(); }
    RILL_ALWAYS_INLINE detail::reference_t<V> current() { return steps.view.current(); }
    RILL_ALWAYS_INLINE bool next() { return steps.next(); }
    template <class W = V, std::enable_if_t<detail::stepping<W>::walks_back, bool> = true>
    bool last() {
        return steps.last();
    }
    template <class W = V, std::enable_if_t<detail::stepping<W>::walks_back, bool> = true>
    bool previous() {
        return steps.previous();
    }
};

namespace detail {

template <class V, bool B>
inline constexpr bool stable_elements_v<stride_view<V, B>> = stable_elements_v<V>;
template <class V, bool B>
inline constexpr bool borrowed_elements_v<stride_view<V, B>> = borrowed_elements_v<V>;

/// A stride view jumps as far as its inner view jumps, and knows where it is by its count.
template <class V, bool B>
struct walker<stride_view<V, B>> : protocol_walker<stride_view<V, B>> {
    using view_type = stride_view<V, B>;
    static std::uint64_t advance(view_type& v, std::uint64_t n) { return v.steps.advance(n); }
    static std::uint64_t retreat(view_type& v, std::uint64_t n) { return v.steps.retreat(n); }
    static bool same_position(view_type const& a, view_type const& b) {
        return a.steps.index == b.steps.index;
    }
    template <class W = V, std::enable_if_t<has_known_size_v<W>, bool> = true>
    static std::uint64_t size(view_type const& v) {
        return v.steps.size();
    }
};

} // namespace detail

/// Builds the stride view of v.
template <class V, std::enable_if_t<is_view_v<V>, bool> = true>
stride_view<V, true> operator|(V const& v, stride_class const& s) {
    return stride_view<V, true>(v, s.step);
}

#endif // RILL_STRIDE_HPP
