// The top sink: the n greatest elements of a view, greatest first, by < or by a comparison
// given, `v | top(n)` and `v | top(n, less)`. Equal elements keep their view order, so
// `v | top(n)` is the first n of a stable sort from greatest to smallest.
//
// It walks the view once and keeps only the n best elements seen so far, in a heap whose root is
// the one to drop next: O(N log n) time and O(n) memory. An element that does not beat the root
// costs one comparison, and it is copied only when it enters the heap. Elements enter in view
// order, so the order of entry breaks ties.
#ifndef RILL_TOP_HPP
#define RILL_TOP_HPP

#include <rill/container.hpp>
#include <rill/core.hpp>
#include <rill/minimum.hpp> // the comparison by < and its check

#include <algorithm> // the heap
#include <cstddef>
#include <cstdint>
#include <limits> // the floor of numbers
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
detail::unless_rill_object_t<C, top_class<C>> top(std::uint64_t n, C&& comp) {
    return top_class<C>(n, std::forward<C>(comp));
}

namespace detail {

/// An element kept by top, with the order in which it entered, which breaks ties.
template <class E>
struct ranked {
    E value;
    std::uint64_t order;
};

/// The n best elements seen so far, in a heap whose root is the lowest ranked of them. Its work
/// is out of line, so that a walk's loop keeps its own values in registers: the loop holds the
/// root (once the heap is full) and compares each element with it.
template <class E, class C>
class best_of {
public:
    best_of(std::uint64_t n, std::uint64_t room, C& less) : n_(n), less_(less) {
        // Room for n, or for as many as a view of known size has, up to a bound.
        heap_.reserve(
            static_cast<typename std::vector<ranked<E>>::size_type>(room < 4096 ? room : 4096));
    }

    /// Whether e beats the lowest kept, once the heap is full; a later equal element never does.
    /// An element the comparison cannot take as it is (a pair of references) is compared in the
    /// form the heap keeps.
    template <class T>
    RILL_ALWAYS_INLINE bool beats(E const& lowest, T const& e) {
        if constexpr (std::is_invocable_v<C&, E const&, T const&>)
            return static_cast<bool>(less_(lowest, e));
        else
            return static_cast<bool>(less_(lowest, E(e)));
    }

    /// Adds e while the heap is not full; answers its root once it is, else nullptr.
    RILL_NOINLINE E const* enter(E&& e) {
        heap_.push_back(ranked<E>{std::move(e), entered_++});
        std::push_heap(heap_.begin(), heap_.end(), above());
        return heap_.size() == n_ ? &heap_.front().value : nullptr;
    }
    /// Puts e in the place of the root; answers the new root.
    RILL_NOINLINE E const* replace_lowest(E&& e) {
        std::pop_heap(heap_.begin(), heap_.end(), above());
        heap_.back() = ranked<E>{std::move(e), entered_++};
        std::push_heap(heap_.begin(), heap_.end(), above());
        return &heap_.front().value;
    }

    /// The elements kept, best first.
    std::vector<E> take() {
        std::sort_heap(heap_.begin(), heap_.end(), above());
        std::vector<E> best;
        best.reserve(heap_.size());
        for (ranked<E>& r : heap_)
            best.push_back(std::move(r.value));
        return best;
    }

private:
    // a ranks above b: greater, or equal and entered earlier.
    auto above() {
        return [this](ranked<E> const& a, ranked<E> const& b) {
            if (less_(b.value, a.value))
                return true;
            return !static_cast<bool>(less_(a.value, b.value)) && a.order < b.order;
        };
    }

    std::vector<ranked<E>> heap_;
    std::uint64_t entered_ = 0; // elements enter in view order, so this orders equal ones
    std::uint64_t n_;
    C& less_;
};

/// Whether top compares each element with a copy of the heap's root rather than with the root
/// itself: the comparison by < over numbers, whose elements the walk hands on as they are. The
/// copy starts as a value below which no element lies, so that the heap fills without a test of
/// its own, and the walk's loop makes one comparison per element.
template <class V, class E, class C>
inline constexpr bool compares_with_floor_v = std::is_same_v<remove_cvref_t<C>, less>&&
    std::is_arithmetic_v<E>&& std::is_same_v<remove_cvref_t<reference_t<V>>, E>;

/// The value no element of E lies below: -infinity, or the lowest value.
template <class E>
constexpr E floor_of() {
    if constexpr (std::numeric_limits<E>::has_infinity)
        return -std::numeric_limits<E>::infinity();
    else
        return std::numeric_limits<E>::lowest();
}

/// The n best elements of the view, best first.
template <class V, class C>
std::vector<owned_element_t<V>> top_of(V const& view, std::uint64_t n, C& less) {
    using element = owned_element_t<V>;
    if (n == 0)
        return {};
    std::uint64_t room = n;
    if constexpr (has_known_size_v<V>)
        room = known_size(view).saturated() < n ? known_size(view).saturated() : n;
    best_of<element, C> best(n, room, less);
    V walk(view);
    if constexpr (compares_with_floor_v<V, element, C>) {
        // Below the floor, and then below the root, an element is left out; otherwise it enters
        // while the heap fills, and then replaces the root if it is greater.
        element floor = floor_of<element>();
        bool full = false;
        walker<V>::walk(walk, no_limit{}, [&](auto&& e) RILL_ALWAYS_INLINE {
            element const x = e;
            if (less(x, floor))
                return true;
            if (!full) {
                if (element const* const root = best.enter(element(x))) {
                    floor = *root;
                    full = true;
                }
            } else if (less(floor, x)) {
                floor = *best.replace_lowest(element(x));
            }
            return true;
        });
    } else {
        element const* lowest = nullptr; // the heap's root, once it is full
        walker<V>::walk(walk, no_limit{}, [&](auto&& e) RILL_ALWAYS_INLINE {
            if (lowest == nullptr)
                lowest = best.enter(element(static_cast<decltype(e)&&>(e)));
            else if (best.beats(*lowest, e))
                lowest = best.replace_lowest(element(static_cast<decltype(e)&&>(e)));
            return true;
        });
    }
    return best.take();
}

} // namespace detail

namespace detail {
/// top named without its call.
template <class C, class D>
struct require_call<top_class<C>, D> {
    static_assert(always_false<D>, "top is a function: write top(n) or top(n, less)");
};
} // namespace detail

/// top named without its call: the overloads of top leave nothing else to deduce.
template <class L>
auto operator|(L const&, top_class<detail::less> (*)(std::uint64_t)) {
    return detail::uncalled_operation<top_class<detail::less>, L>();
}

/// A std::vector of the view's n greatest elements, greatest first, equal ones in view order.
template <class V, class C, std::enable_if_t<is_view_v<V>, bool> = true>
std::vector<detail::owned_element_t<V>> operator|(V const& view, top_class<C> const& h) {
    using element = detail::owned_element_t<V>;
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
