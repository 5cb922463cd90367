// The to sink: a view's elements collected into a new standard container, `v | to<std::vector>()`
// with the element type deduced, or `v | to<std::vector<long>>()` with the container named whole.
#ifndef RILL_TO_HPP
#define RILL_TO_HPP

#include <rill/container.hpp>
#include <rill/core.hpp>

#include <cstdint>
#include <type_traits>
#include <utility>

namespace detail {

template <template <class...> class C, class E, class = void>
struct deduced_container {
    using type = void;
};
// A sequence or a set of the elements themselves.
template <template <class...> class C, class E>
struct deduced_container<C, E, std::void_t<typename C<E>::value_type>> {
    using type = C<E>;
};

template <template <class...> class C, class K, class M, class = void>
struct deduced_map {
    using type = void;
};
template <template <class...> class C, class K, class M>
struct deduced_map<C, K, M, std::void_t<typename C<K, M>::mapped_type>> {
    using type = C<K, M>;
};

/// C of the elements E (the owned form of the view's elements), or for pairs that C cannot hold as
/// they are, the map from their first to their second members; void where neither exists.
template <template <class...> class C, class E>
struct container_of {
    using type = typename deduced_container<C, E>::type;
};
template <template <class...> class C, class K, class M>
struct container_of<C, std::pair<K, M>> {
    // C<K, M> is only named where C<pair> does not exist: std::vector<K, M> would not compile.
    template <class Sequence, bool = std::is_void_v<Sequence>>
    struct choose {
        using type = Sequence;
    };
    template <class Sequence>
    struct choose<Sequence, true> {
        // A map holds values: pairs of references (a zip of containers) map the values.
        using type = typename deduced_map<C, value_form_t<remove_cvref_t<K>>,
                                          value_form_t<remove_cvref_t<M>>>::type;
    };
    using type = typename choose<typename deduced_container<C, std::pair<K, M>>::type>::type;
};

// How an element gets into the container, by preference: at the back, or before the end.
template <class C, class E, class = void>
inline constexpr bool can_emplace_back_v = false;
template <class C, class E>
inline constexpr bool can_emplace_back_v<
    C, E, std::void_t<decltype(std::declval<C&>().emplace_back(std::declval<E>()))>> = true;

template <class C, class E, class = void>
inline constexpr bool can_push_back_v = false;
template <class C, class E>
inline constexpr bool
    can_push_back_v<C, E, std::void_t<decltype(std::declval<C&>().push_back(std::declval<E>()))>> =
        true;

template <class C, class E, class = void>
inline constexpr bool can_emplace_hint_v = false;
template <class C, class E>
inline constexpr bool can_emplace_hint_v<C, E,
                                         std::void_t<decltype(std::declval<C&>().emplace_hint(
                                             std::declval<C&>().end(), std::declval<E>()))>> = true;

template <class C, class = void>
inline constexpr bool can_reserve_v = false;
template <class C>
inline constexpr bool can_reserve_v<
    C, std::void_t<decltype(std::declval<C&>().reserve(std::declval<typename C::size_type>()))>> =
    true;

template <class C, class = void>
inline constexpr bool has_value_type_v = false;
template <class C>
inline constexpr bool has_value_type_v<C, std::void_t<typename C::value_type>> = true;

/// Whether a C can be made empty and be given elements E one by one.
template <class C, class E, bool = has_value_type_v<C>>
inline constexpr bool can_collect_v = false;
template <class C, class E>
inline constexpr bool can_collect_v<C, E, true> =
    std::is_default_constructible_v<C>&& std::is_constructible_v<typename C::value_type, E> &&
    (can_emplace_back_v<C, E> || can_push_back_v<C, typename C::value_type> ||
     can_emplace_hint_v<C, E>);

/// Adds e to the end of out, or where a set or a map puts it.
template <class C, class E>
RILL_ALWAYS_INLINE inline void put(C& out, E&& e) {
    if constexpr (can_emplace_back_v<C, E>)
        out.emplace_back(static_cast<E&&>(e));
    else if constexpr (can_push_back_v<C, typename C::value_type>)
        out.push_back(typename C::value_type(static_cast<E&&>(e)));
    else
        out.emplace_hint(out.end(), static_cast<E&&>(e));
}

/// A new C holding the elements of a private copy of the view, in order.
template <class C, class V>
C collect(V const& view) {
    C out;
    if constexpr (can_reserve_v<C> && has_known_size_v<V>)
        out.reserve(static_cast<typename C::size_type>(known_size(view).saturated()));
    V walk(view);
    walker<V>::walk(walk, no_limit{}, [&out](auto&& e) RILL_ALWAYS_INLINE {
        put(out, static_cast<decltype(e)&&>(e));
        return true;
    });
    return out;
}

} // namespace detail

/// The holder of `to<C>()`: C is the container to fill.
template <class C>
struct to_class : detail::holder {};

/// The holder of `to<C>()` for a container template C, whose arguments the elements decide.
template <template <class...> class C>
struct to_template_class : detail::holder {};

/// Collects a view into a new container of the type given: `v | to<std::vector<long>>()`.
template <class C>
to_class<C> to() {
    return {};
}

/// Collects a view into a new container of the kind given, holding the view's element type, or
/// mapping first to second members of pairs: `v | to<std::vector>()`, `pairs | to<std::map>()`.
template <template <class...> class C>
to_template_class<C> to() {
    return {};
}

namespace detail {
/// to named without its call.
template <class C, class D>
struct require_call<to_class<C>, D> {
    static_assert(always_false<D>, "to<C> is a function: write to<C>()");
};

/// to named without its call.
template <template <class...> class C, class D>
struct require_call<to_template_class<C>, D> {
    static_assert(always_false<D>, "to<C> is a function: write to<C>()");
};
} // namespace detail

/// A new C with the view's elements, in order; sets and maps keep the first of equal keys.
template <class V, class C, std::enable_if_t<is_view_v<V>, bool> = true>
auto operator|(V const& view, to_class<C> const&) {
    if constexpr (detail::can_collect_v<C, detail::reference_t<V>>) {
        return detail::collect<C>(view);
    } else {
        static_assert(detail::always_false<C>,
                      "to needs a container that can hold the view's elements; name one whose "
                      "elements they convert to, or transform them first");
        return C();
    }
}

/// A new container of kind C with the view's elements, in order.
template <class V, template <class...> class C, std::enable_if_t<is_view_v<V>, bool> = true>
auto operator|(V const& view, to_template_class<C> const&) {
    using container = typename detail::container_of<C, detail::owned_element_t<V>>::type;
    if constexpr (!std::is_void_v<container> &&
                  detail::can_collect_v<container, detail::reference_t<V>>) {
        return detail::collect<container>(view);
    } else {
        static_assert(detail::always_false<V>,
                      "to needs a container that can hold the view's elements; name one whose "
                      "elements they convert to, or transform them first");
        return detail::failed_stage{};
    }
}

#endif // RILL_TO_HPP
