// The sorted sink: a view's elements in a new std::vector, sorted by < or by a comparison given,
// `v | sorted()` and `v | sorted(less)`. The sort is stable: equal elements keep their view order.
#ifndef RILL_SORTED_HPP
#define RILL_SORTED_HPP

#include <rill/container.hpp>
#include <rill/core.hpp>
#include <rill/minimum.hpp> // the comparison by < and its check

#include <algorithm> // std::stable_sort
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

namespace detail {

/// Collects the elements of a view into a new std::vector that owns them, in view order.
template <class V>
std::vector<owned_element_t<V>> collect_elements(V const& view) {
    std::vector<owned_element_t<V>> elements;
    if constexpr (has_known_size_v<V>) {
        std::uint64_t const n = known_size(view).saturated();
        if (n <= elements.max_size())
            elements.reserve(static_cast<typename std::vector<owned_element_t<V>>::size_type>(n));
    }
    V walk(view);
    walker<V>::walk(walk, no_limit{}, [&](auto&& e) RILL_ALWAYS_INLINE {
        elements.emplace_back(static_cast<decltype(e)&&>(e));
        return true;
    });
    return elements;
}

} // namespace detail

/// The holder of sorted: the comparison itself for a temporary, a reference to it for a named
/// one.
template <class C>
struct sorted_class : detail::holder {
    C comp;
    explicit sorted_class(C&& c) : comp(std::forward<C>(c)) {}
};

/// The elements of a view sorted by <, equal ones in view order: `v | sorted()`.
inline sorted_class<detail::less> sorted() {
    return sorted_class<detail::less>(detail::less{});
}

/// The elements sorted by comp, where comp(a, b) answers whether a goes before b.
template <class C>
detail::unless_rill_object_t<C, sorted_class<C>> sorted(C&& comp) {
    return sorted_class<C>(std::forward<C>(comp));
}

namespace detail {
/// sorted named without its call.
template <class C, class D>
struct require_call<sorted_class<C>, D> {
    static_assert(always_false<D>, "sorted is a function: write sorted() or sorted(less)");
};
} // namespace detail

/// sorted named without its call: the overloads of sorted leave nothing else to deduce.
template <class L>
auto operator|(L const&, sorted_class<detail::less> (*)()) {
    return detail::uncalled_operation<sorted_class<detail::less>, L>();
}

/// A std::vector of the view's elements in order, equal ones in view order.
template <class V, class C, std::enable_if_t<is_view_v<V>, bool> = true>
std::vector<detail::owned_element_t<V>> operator|(V const& view, sorted_class<C> const& h) {
    using element = detail::owned_element_t<V>;
    if constexpr (std::is_same_v<detail::remove_cvref_t<C>, detail::less>) {
        static_assert(detail::is_comparison_v<detail::less const&, element>,
                      "sorted needs elements that can be compared with <; pass a comparison, as "
                      "in sorted(less)");
    } else {
        static_assert(detail::is_comparison_v<std::remove_const_t<C>&, element>,
                      "sorted needs a comparison that takes two of the view's elements and "
                      "returns something usable as bool; adapt its parameters or its result");
    }
    std::vector<element> elements = detail::collect_elements(view);
    if constexpr (detail::is_comparison_v<std::remove_const_t<C>&, element>) {
        detail::box<C> comp(h.comp);
        std::stable_sort(elements.begin(), elements.end(),
                         [&comp](element const& a, element const& b) {
                             return static_cast<bool>(comp.get()(a, b));
                         });
    }
    return elements;
}

#endif // RILL_SORTED_HPP
