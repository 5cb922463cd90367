// The sum sink: a view's elements added up, `v | sum()` in the element type or `v | sum<T>()`
// in T, starting from T{}.
#ifndef RILL_SUM_HPP
#define RILL_SUM_HPP

#include <rill/container.hpp>
#include <rill/core.hpp>

#include <type_traits>
#include <utility>

namespace detail {

/// Whether total = std::move(total) + e compiles for a total of type T and an element E.
template <class T, class E, class = void>
inline constexpr bool can_add_v = false;
template <class T, class E>
inline constexpr bool can_add_v<
    T, E, std::void_t<decltype(std::declval<T&>() = std::declval<T>() + std::declval<E>())>> = true;

} // namespace detail

/// The holder of `sum()` and `sum<T>()`: T is the type of the sum, void for the element type.
template <class T>
struct sum_class : detail::holder {};

/// Adds up the elements of a view in T, the element type unless given: `v | sum<long>()`.
template <class T = void>
sum_class<T> sum() {
    return {};
}

namespace detail {
/// sum named without its call.
template <class T, class D>
struct require_call<sum_class<T>, D> {
    static_assert(always_false<D>, "sum is a function: write sum() or sum<T>()");
};
} // namespace detail

namespace detail {

template <class T, class E, class = void>
inline constexpr bool has_plus_assign_v = false;
template <class T, class E>
inline constexpr bool
    has_plus_assign_v<T, E, std::void_t<decltype(std::declval<T&>() += std::declval<E>())>> = true;

/// total + e, kept in the total's type as asked (a sum of chars is a char, sum<double>() of
/// integers converts each): += where the type has it, so a string total grows in place.
template <class T, class E>
RILL_ALWAYS_INLINE inline void add_to(T& total, E&& e) {
    using element = remove_cvref_t<E>;
    if constexpr (std::is_arithmetic_v<T> && std::is_arithmetic_v<element> &&
                  !std::is_same_v<T, element>)
        total += static_cast<T>(e);
    else if constexpr (has_plus_assign_v<T, E>)
        total += static_cast<E&&>(e);
    else
        total = std::move(total) + static_cast<E&&>(e);
}

} // namespace detail

/// T{} plus each element of the view in order, as std::accumulate adds: total = total + e.
template <class V, class T, std::enable_if_t<is_view_v<V>, bool> = true>
auto operator|(V const& view, sum_class<T> const&) {
    using total_type = std::conditional_t<std::is_void_v<T>, detail::element_t<V>, T>;
    if constexpr (std::is_default_constructible_v<total_type> &&
                  detail::can_add_v<total_type, detail::reference_t<V>>) {
        total_type total{};
        V walk(view);
        if constexpr (detail::has_mapped_walk_v<V>) {
            auto& inner = detail::walker<V>::mapped_inner(walk);
            auto& map = detail::walker<V>::mapping(walk);
            detail::walker<detail::remove_cvref_t<decltype(inner)>>::walk(
                inner, detail::no_limit{}, [&total, &map](auto&& e) RILL_ALWAYS_INLINE {
                    detail::add_to(total, map(static_cast<decltype(e)&&>(e)));
                    return true;
                });
        } else {
            detail::walker<V>::walk(walk, detail::no_limit{},
                                    [&total](auto&& e) RILL_ALWAYS_INLINE {
                                        detail::add_to(total, static_cast<decltype(e)&&>(e));
                                        return true;
                                    });
        }
        return total;
    } else {
        static_assert(detail::always_false<T>,
                      "sum needs elements that can be added with + to a value-initialised total; "
                      "name a total type they add to, as in sum<long>(), or use fold");
        return detail::failed_stage{};
    }
}

/// sum named without its call: a template whose argument has a default leaves nothing to deduce.
template <class L>
auto operator|(L const&, sum_class<void> (*)()) {
    return detail::uncalled_operation<sum_class<void>, L>();
}

#endif // RILL_SUM_HPP
