// The chunk adaptor: a view's elements in consecutive groups of n, the last one shorter where
// they do not divide evenly, `v | chunk(n)`.
//
// Each group is a view itself, to pipe on (`v | chunk(3) | transform(...)`): a take view of n
// elements over a copy of the inner view kept at the group's first element. The chunk view
// steps its inner view n elements at a time through the inner walker's advance, one jump where
// the inner view jumps. It walks backwards only where the inner view walks backwards and knows
// its size without walking: the last group starts (size - 1) % n elements before the last
// element, which only the size tells. A group walks backwards where the inner view does. chunk(0)
// would never move on, so it throws std::invalid_argument (aborts where exceptions are off).
#ifndef RILL_CHUNK_HPP
#define RILL_CHUNK_HPP

#include <rill/container.hpp>
#include <rill/core.hpp>
#include <rill/stride.hpp>
#include <rill/take.hpp>

#include <cstdint>
#include <type_traits>

namespace detail {

namespace types {

/// V's elements from a saved position on, the position first() returns to. A group of a chunk
/// view is a take view over one of these, which never steps it back beyond that position.
template <class V>
class [[nodiscard]] resume_view : public iterable<resume_view<V>> {
    template <class, class>
    friend struct detail::walker;

    V start_;
    V view_;
    exact_size left_; // elements from start on, where V knows its size

public:
    using element_type = element_t<V>;

    /// The elements of v from the one it is on, of which there are n.
    resume_view(V const& at, exact_size n) : start_(at), view_(at), left_(n) {}

    RILL_ALWAYS_INLINE bool first() {
        view_ = start_;
        return true;
    }
    RILL_ALWAYS_INLINE reference_t<V> current() { return view_.current(); }
    RILL_ALWAYS_INLINE bool next() { return view_.next(); }
    template <class W = V, std::enable_if_t<walks_backward_v<W>, bool> = true>
    RILL_ALWAYS_INLINE bool last() {
        return view_.last();
    }
    template <class W = V, std::enable_if_t<walks_backward_v<W>, bool> = true>
    RILL_ALWAYS_INLINE bool previous() {
        return view_.previous();
    }
};

} // namespace types

using types::resume_view;

/// A bound that is also a promise: the view holds the `more` elements after the one its walk
/// starts on, so a walk under it hands on exactly that many more (fewer only where the sink
/// stops it), and a container walks them as a counted loop, without a test against its end.
struct exact_count {
    std::uint64_t more;
    RILL_ALWAYS_INLINE bool spend() { return more-- != 0; }
    RILL_ALWAYS_INLINE std::uint64_t ahead(std::uint64_t) const { return more; }
};

/// A resumed view walks and jumps as its inner view. Over a contiguous container, whose size
/// tells exactly how many elements are left from the saved position, a walk under a count
/// (the window of slide, the group of chunk) hands on exactly the smaller of the two.
template <class V>
struct walker<resume_view<V>>
    : passing_walker<&resume_view<V>::view_, passes::position, passes::advance, passes::retreat,
                     passes::walk_on, passes::walk_back_on, passes::elements> {
    using view_type = resume_view<V>;
    template <class Limit, class Sink>
    RILL_ALWAYS_INLINE static void walk(view_type& v, Limit limit, Sink&& sink) {
        v.first();
        if constexpr (is_container_view_v<V> && std::is_same_v<Limit, count_limit>) {
            // Both counts are at least 1; the smaller of those after the first shows the
            // optimiser the bound of the count (a group of chunk(8): at most 7 more).
            std::uint64_t const bound = limit.left - 1;
            std::uint64_t const there = v.left_.saturated() - 1;
            walker<V>::walk_on(v.view_, exact_count{bound < there ? bound : there}, sink);
        } else {
            walker<V>::walk_on(v.view_, limit, sink);
        }
    }
    template <class W = V, std::enable_if_t<has_known_size_v<W>, bool> = true>
    static exact_size size(view_type const& v) {
        return v.left_;
    }
};

} // namespace detail

/// The holder of chunk: the group length.
struct chunk_class : detail::holder {
    std::uint64_t length;
    explicit chunk_class(std::uint64_t n) : length(n) {}
};

/// Groups a view's elements n at a time, the last group shorter: `v | chunk(n)`. Throws
/// std::invalid_argument when n is 0.
inline chunk_class chunk(std::uint64_t n) {
    return chunk_class(detail::checked_step(n, detail::zero_chunk_message));
}

namespace detail {
/// chunk named without its call.
template <class D>
struct require_call<chunk_class, D> {
    static_assert(always_false<D>, "chunk is a function: write chunk(n)");
};
} // namespace detail

/// A view of V's elements in groups of n, each group a view of its own.
template <class V, std::enable_if_t<is_view_v<V>, bool> = true>
class [[nodiscard]] chunk_view : public detail::iterable<chunk_view<V, true>> {
    template <class, class>
    friend struct detail::walker;

    detail::stepping<V> groups_; // on the first element of the current group

public:
    /// A group: at most n elements of V from the group's first one on.
    using group_type = take_view<detail::resume_view<V>, true>;
    using element_type = group_type;

    /// Groups the elements of a copy of v n at a time; n must not be 0.
    explicit chunk_view(V const& v, std::uint64_t n)
        : groups_(v, detail::checked_step(n, detail::zero_chunk_message)) {}

    RILL_ALWAYS_INLINE bool first() { return groups_.first(); }
    group_type current() {
        return group_type(detail::resume_view<V>(groups_.view, left()), groups_.step);
    }
    RILL_ALWAYS_INLINE bool next() { return groups_.next(); }
    template <class W = V, std::enable_if_t<detail::stepping<W>::walks_backward, bool> = true>
    bool last() {
        return groups_.last();
    }
    template <class W = V, std::enable_if_t<detail::stepping<W>::walks_backward, bool> = true>
    bool previous() {
        return groups_.previous();
    }

private:
    // The inner elements from the current group's first one on, where V knows how many it has.
    // The group's first element lies at index * step, which fits where the size does.
    detail::exact_size left() const {
        if constexpr (detail::has_known_size_v<V>) {
            detail::exact_size const size = detail::walker<V>::size(groups_.view);
            if (size.fits())
                return size.saturated() - groups_.index * groups_.step;
            return size - detail::exact_size::product(groups_.index, groups_.step);
        } else {
            return ~std::uint64_t(0);
        }
    }
};

namespace detail {

/// A chunk view jumps a group at a time as far as its inner view jumps.
template <class V, bool B>
struct walker<chunk_view<V, B>> : protocol_walker<chunk_view<V, B>> {
    using view_type = chunk_view<V, B>;
    static std::uint64_t advance(view_type& v, std::uint64_t n) { return v.groups_.advance(n); }
    static std::uint64_t retreat(view_type& v, std::uint64_t n) { return v.groups_.retreat(n); }
    static bool same_position(view_type const& a, view_type const& b) {
        return a.groups_.index == b.groups_.index;
    }
    template <class W = V, std::enable_if_t<jumps_v<W>, bool> = true>
    static std::uint64_t index(view_type const& v) {
        return v.groups_.index;
    }
    template <class W = V, std::enable_if_t<has_known_size_v<W>, bool> = true>
    static exact_size size(view_type const& v) {
        return v.groups_.size();
    }
};

} // namespace detail

template <class V, std::enable_if_t<is_view_v<V>, bool> = true>
chunk_view<V, true> operator|(V const& v, chunk_class const& c) {
    return chunk_view<V, true>(v, c.length);
}

#endif // RILL_CHUNK_HPP
