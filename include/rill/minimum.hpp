// The minimum and maximum sinks: a view's smallest or largest element, `v | minimum()` and
// `v | maximum()`, by < or by a comparison given, `v | minimum(comp)`; and both at once,
// `v | minmax()` and `v | minmax(comp)`.
//
// Of several equal smallest elements minimum returns the first, and of several equal largest
// elements maximum also returns the first (std::max_element's choice, not std::minmax's). Each
// makes one comparison per element after the first. minmax chooses both as they do, in one walk
// that makes their two comparisons per element after the first.
#ifndef RILL_MINIMUM_HPP
#define RILL_MINIMUM_HPP

#include <rill/container.hpp>
#include <rill/core.hpp>

#include <optional>
#include <type_traits>
#include <utility>

namespace detail {

namespace types {

/// The comparison of minimum() and maximum(): a < b.
struct less {
    template <class A, class B>
    RILL_ALWAYS_INLINE auto operator()(A const& a, B const& b) const -> decltype(bool(a < b)) {
        return a < b;
    }
};

} // namespace types

using types::less;

template <class C, class E, class = void>
inline constexpr bool is_comparison_v = false;
template <class C, class E>
inline constexpr bool
    is_comparison_v<C, E, std::enable_if_t<std::is_invocable_v<C, E const&, E const&>>> =
        std::is_constructible_v<bool, std::invoke_result_t<C, E const&, E const&>>;

enum class extreme { smallest, largest };

/// Whether the best element so far is kept as a plain copy, chosen by a choice of values rather
/// than a branch: where copying an element is invisible (trivially copyable, assignable and
/// default-constructible), in optimised builds, where compilers then see the loop of a minimum
/// (and vectorise it over a container). Unoptimised, the branch is the cheaper one.
template <class E>
inline constexpr bool keeps_plain_copy_v = optimised_build&& std::is_trivially_copyable_v<E>&&
    std::is_copy_assignable_v<E>&& std::is_default_constructible_v<E>;

/// The element for which no other is better: with less, `comp(e, best)` for the smallest,
/// `comp(best, e)` for the largest; the first one found wins a tie.
template <extreme Which, class V, class C>
std::optional<owned_element_t<V>> extreme_of(V const& view, C& comp) {
    using element = remove_cvref_t<reference_t<V>>;
    V walk(view);
    if constexpr (keeps_plain_copy_v<element>) {
        element best{};
        bool empty = true;
        walker<V>::walk(walk, no_limit{}, [&](auto&& e) RILL_ALWAYS_INLINE {
            auto const& candidate = e;
            bool const better =
                empty || (Which == extreme::smallest ? static_cast<bool>(comp(candidate, best))
                                                     : static_cast<bool>(comp(best, candidate)));
            best = better ? element(static_cast<decltype(e)&&>(e)) : best;
            empty = false;
            return true;
        });
        if (empty)
            return std::nullopt;
        return best;
    } else {
        pending_element<V> best;
        walker<V>::walk(walk, no_limit{}, [&](auto&& e) RILL_ALWAYS_INLINE {
            auto const& candidate = e;
            if (best.empty())
                best.put(static_cast<decltype(e)&&>(e));
            else if (Which == extreme::smallest ? static_cast<bool>(comp(candidate, best.get()))
                                                : static_cast<bool>(comp(best.get(), candidate)))
                best.put(static_cast<decltype(e)&&>(e));
            return true;
        });
        if (best.empty())
            return std::nullopt;
        return best.get();
    }
}

/// Checks the comparison before finding the extreme element.
template <extreme Which, class V, class C>
auto checked_extreme_of(V const& view, C const& given) {
    using element = element_t<V>;
    if constexpr (std::is_same_v<remove_cvref_t<C>, less>) {
        static_assert(is_comparison_v<less const&, element>,
                      "minimum and maximum need elements that can be compared with <; pass a "
                      "comparison, as in minimum(comp)");
    } else {
        static_assert(is_comparison_v<std::remove_const_t<C>&, element>,
                      "minimum and maximum need a comparison that takes two of the view's "
                      "elements and returns something usable as bool; adapt its parameters or "
                      "its result");
    }
    if constexpr (is_comparison_v<std::remove_const_t<C>&, element>) {
        box<C> comp(given);
        return extreme_of<Which>(view, comp.get());
    } else {
        return std::optional<owned_element_t<V>>();
    }
}

/// The smallest and the largest element, each chosen as extreme_of chooses it.
template <class V, class C>
std::optional<std::pair<owned_element_t<V>, owned_element_t<V>>> extremes_of(V const& view,
                                                                             C& comp) {
    pending_element<V> smallest;
    pending_element<V> largest;
    V walk(view);
    walker<V>::walk(walk, no_limit{}, [&](auto&& e) RILL_ALWAYS_INLINE {
        auto const& candidate = e;
        if (smallest.empty()) {
            smallest.put(candidate);
            largest.put(static_cast<decltype(e)&&>(e));
            return true;
        }
        bool const below = static_cast<bool>(comp(candidate, smallest.get()));
        bool const above = static_cast<bool>(comp(largest.get(), candidate));
        if (below)
            smallest.put(candidate);
        if (above)
            largest.put(static_cast<decltype(e)&&>(e));
        return true;
    });
    if (smallest.empty())
        return std::nullopt;
    return std::pair<owned_element_t<V>, owned_element_t<V>>(smallest.get(), largest.get());
}

} // namespace detail

/// The holder of minimum: the comparison itself for a temporary, a reference to it for a named
/// one.
template <class C>
struct minimum_class : detail::holder {
    C comp;
    explicit minimum_class(C&& c) : comp(std::forward<C>(c)) {}
};

/// The holder of maximum, as minimum's.
template <class C>
struct maximum_class : detail::holder {
    C comp;
    explicit maximum_class(C&& c) : comp(std::forward<C>(c)) {}
};

/// The holder of minmax, as minimum's.
template <class C>
struct minmax_class : detail::holder {
    C comp;
    explicit minmax_class(C&& c) : comp(std::forward<C>(c)) {}
};

/// The smallest element of a view by <, the first of equal ones: `v | minimum()`.
inline minimum_class<detail::less> minimum() {
    return minimum_class<detail::less>(detail::less{});
}

/// The smallest element by comp, where comp(a, b) answers whether a is less than b.
template <class C>
detail::unless_rill_object_t<C, minimum_class<C>> minimum(C&& comp) {
    return minimum_class<C>(std::forward<C>(comp));
}

/// The largest element of a view by <, the first of equal ones: `v | maximum()`.
inline maximum_class<detail::less> maximum() {
    return maximum_class<detail::less>(detail::less{});
}

/// The largest element by comp, where comp(a, b) answers whether a is less than b.
template <class C>
detail::unless_rill_object_t<C, maximum_class<C>> maximum(C&& comp) {
    return maximum_class<C>(std::forward<C>(comp));
}

namespace detail {
/// minimum named without its call.
template <class C, class D>
struct require_call<minimum_class<C>, D> {
    static_assert(always_false<D>, "minimum is a function: write minimum() or minimum(comp)");
};

/// maximum named without its call.
template <class C, class D>
struct require_call<maximum_class<C>, D> {
    static_assert(always_false<D>, "maximum is a function: write maximum() or maximum(comp)");
};

/// minmax named without its call.
template <class C, class D>
struct require_call<minmax_class<C>, D> {
    static_assert(always_false<D>, "minmax is a function: write minmax() or minmax(comp)");
};
} // namespace detail

/// The view's smallest element, or nothing for an empty view.
template <class V, class C, std::enable_if_t<is_view_v<V>, bool> = true>
auto operator|(V const& view, minimum_class<C> const& h) {
    return detail::checked_extreme_of<detail::extreme::smallest>(view, h.comp);
}

/// The view's largest element, or nothing for an empty view.
template <class V, class C, std::enable_if_t<is_view_v<V>, bool> = true>
auto operator|(V const& view, maximum_class<C> const& h) {
    return detail::checked_extreme_of<detail::extreme::largest>(view, h.comp);
}

/// The smallest and the largest element of a view by <, each the first of equal ones:
/// `v | minmax()`.
inline minmax_class<detail::less> minmax() {
    return minmax_class<detail::less>(detail::less{});
}

/// The smallest and the largest element by comp, where comp(a, b) answers whether a is less
/// than b.
template <class C>
detail::unless_rill_object_t<C, minmax_class<C>> minmax(C&& comp) {
    return minmax_class<C>(std::forward<C>(comp));
}

/// The pair (smallest, largest) of the view's elements, or nothing for an empty view.
template <class V, class C, std::enable_if_t<is_view_v<V>, bool> = true>
std::optional<std::pair<detail::owned_element_t<V>, detail::owned_element_t<V>>>
operator|(V const& view, minmax_class<C> const& h) {
    using element = detail::element_t<V>;
    if constexpr (std::is_same_v<detail::remove_cvref_t<C>, detail::less>) {
        static_assert(detail::is_comparison_v<detail::less const&, element>,
                      "minmax needs elements that can be compared with <; pass a comparison, as "
                      "in minmax(comp)");
    } else {
        static_assert(detail::is_comparison_v<std::remove_const_t<C>&, element>,
                      "minmax needs a comparison that takes two of the view's elements and "
                      "returns something usable as bool; adapt its parameters or its result");
    }
    if constexpr (detail::is_comparison_v<std::remove_const_t<C>&, element>) {
        detail::box<C> comp(h.comp);
        return detail::extremes_of(view, comp.get());
    } else {
        return std::nullopt;
    }
}

/// minimum named without its call: the overloads of minimum leave nothing else to deduce.
template <class L>
auto operator|(L const&, minimum_class<detail::less> (*)()) {
    return detail::uncalled_operation<minimum_class<detail::less>, L>();
}

/// maximum named without its call.
template <class L>
auto operator|(L const&, maximum_class<detail::less> (*)()) {
    return detail::uncalled_operation<maximum_class<detail::less>, L>();
}

/// minmax named without its call.
template <class L>
auto operator|(L const&, minmax_class<detail::less> (*)()) {
    return detail::uncalled_operation<minmax_class<detail::less>, L>();
}

#endif // RILL_MINIMUM_HPP
