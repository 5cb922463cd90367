// The top sink: the n greatest elements of a view, greatest first, by < or by a comparison
// given, `v | top(n)` and `v | top(n, less)`. Equal elements keep their view order, so
// `v | top(n)` is the first n of a stable sort from greatest to smallest.
//
// It walks the view once and keeps only the n best elements seen so far, in a heap whose root is
// the one to drop next: O(N log n) time and O(n) memory. An element that does not beat the root
// costs one comparison, and it is copied only when it enters the heap.
#ifndef RILL_TOP_HPP
#define RILL_TOP_HPP

#include <rill/container.hpp>
#include <rill/core.hpp>
#include <rill/minimum.hpp> // the comparison by < and its check

#include <algorithm> // the heap
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

/// The holder of top: how many elements to keep, and the comparison itself for a temporary or a
/// reference to it for a named one.
template <class C>
struct top_class : detail::holder {
    std::uint64_t count;
    C comp;
    top_class(std::uint64_t n, C&& c) : count(n), comp(std::forward<C>(c)) {}
};

/// The n greatest elements of a view by <, greatest first: `v | top(5)`.
inline top_class<detail::less> top(std::uint64_t n) {
    return top_class<detail::less>(n, detail::less{});
}

/// The n greatest elements by comp, where comp(a, b) answers whether a is less than b.
template <class C>
top_class<C> top(std::uint64_t n, C&& comp) {
    return top_class<C>(n, std::forward<C>(comp));
}

namespace detail {

/// An element kept by top, with its place in the view, which breaks ties.
template <class E>
struct ranked {
    E value;
    std::uint64_t order;
};

/// The n best elements of the view, best first.
template <class V, class C>
std::vector<element_t<V>> top_of(V const& view, std::uint64_t n, C& less) {
    using element = element_t<V>;
    std::vector<element> best;
    if (n == 0)
        return best;
    // a ranks above b: greater, or equal and earlier in the view.
    auto const above = [&less](ranked<element> const& a, ranked<element> const& b) {
        if (less(b.value, a.value))
            return true;
        return !static_cast<bool>(less(a.value, b.value)) && a.order < b.order;
    };
    std::vector<ranked<element>> heap; // root: the lowest ranked of those kept
    std::uint64_t room = n;
    if constexpr (has_known_size_v<V>)
        room = known_size(view) < n ? known_size(view) : n;
    if (room <= 4096)
        heap.reserve(static_cast<typename std::vector<ranked<element>>::size_type>(room));
    std::uint64_t order = 0;
    V walk(view);
    walker<V>::walk(walk, no_limit{}, [&](auto&& e) RILL_ALWAYS_INLINE {
        if (heap.size() < n) {
            heap.push_back(ranked<element>{element(static_cast<decltype(e)&&>(e)), order});
            std::push_heap(heap.begin(), heap.end(), above);
        } else if (static_cast<bool>(less(heap.front().value, e))) {
            // Greater than the lowest kept, which a later equal element never is.
            std::pop_heap(heap.begin(), heap.end(), above);
            heap.back() = ranked<element>{element(static_cast<decltype(e)&&>(e)), order};
            std::push_heap(heap.begin(), heap.end(), above);
        }
        ++order;
        return true;
    });
    std::sort_heap(heap.begin(), heap.end(), above);
    best.reserve(heap.size());
    for (ranked<element>& r : heap)
        best.push_back(std::move(r.value));
    return best;
}

} // namespace detail

/// A std::vector of the view's n greatest elements, greatest first, equal ones in view order.
template <class V, class C, std::enable_if_t<is_view_v<V>, bool> = true>
std::vector<detail::element_t<V>> operator|(V const& view, top_class<C> const& h) {
    using element = detail::element_t<V>;
    if constexpr (std::is_same_v<detail::remove_cvref_t<C>, detail::less>) {
        static_assert(detail::is_comparison_v<detail::less const&, element>,
                      "top needs elements that can be compared with <; pass a comparison, as in "
                      "top(n, less)");
    } else {
        static_assert(detail::is_comparison_v<std::remove_const_t<C>&, element>,
                      "top needs a comparison that takes two of the view's elements and returns "
                      "something usable as bool; adapt its parameters or its result");
    }
    if constexpr (detail::is_comparison_v<std::remove_const_t<C>&, element>) {
        detail::box<C> comp(h.comp);
        return detail::top_of(view, h.count, comp.get());
    } else {
        return {};
    }
}

#endif // RILL_TOP_HPP
