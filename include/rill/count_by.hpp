// The count_by sink: how many elements of a view have each key, `v | count_by(key)`, or how
// many times each element occurs, `v | count_by()`, as a std::map from key to std::uint64_t.
//
// The key function runs once per element, in view order. A temporary key function is moved into
// the holder; a named one is referred to. The map owns its keys.
#ifndef RILL_COUNT_BY_HPP
#define RILL_COUNT_BY_HPP

#include <rill/container.hpp>
#include <rill/core.hpp>

#include <cstdint>
#include <map>
#include <type_traits>
#include <utility>

namespace detail {

// In a namespace without functions, since count_by()'s holder names it: argument-dependent
// lookup from a user's call with that holder finds nothing of rill's here.
namespace types {
/// The key of count_by() and group_by() without a key function: the element itself.
struct identity_key {
    template <class E>
    RILL_ALWAYS_INLINE E&& operator()(E&& e) const {
        return static_cast<E&&>(e);
    }
};
} // namespace types

using types::identity_key;

template <class K, class E, class = void>
struct key_of {};
/// The key a map keeps: what key returns, as a value (a pair of references becomes a pair of
/// values), so that the map never refers into the view.
template <class K, class E>
struct key_of<K, E, std::enable_if_t<std::is_invocable_v<K, E>>> {
    using type = value_form_t<remove_cvref_t<std::invoke_result_t<K, E>>>;
};

/// Whether key takes the view's elements and returns something a std::map can order with <.
template <class K, class E, class = void>
inline constexpr bool is_key_function_v = false;
template <class K, class E>
inline constexpr bool is_key_function_v<K, E, std::void_t<typename key_of<K, E>::type>> =
    !std::is_void_v<typename key_of<K, E>::type>;

template <class T, class = void>
inline constexpr bool is_ordered_v = false;
template <class T>
inline constexpr bool
    is_ordered_v<T, std::enable_if_t<std::is_constructible_v<
                        bool, decltype(std::declval<T const&>() < std::declval<T const&>())>>> =
        true;

/// Stops the build where a key function does not fit the view, or its keys cannot be ordered;
/// answers whether the sink can be built.
template <class K, class E>
constexpr bool check_key_function() {
    if constexpr (std::is_same_v<remove_cvref_t<K>, identity_key>) {
        static_assert(is_ordered_v<remove_cvref_t<E>>,
                      "count_by() and group_by() without a key need elements that can be "
                      "ordered with <; pass a key function, as in count_by(key)");
        return is_ordered_v<remove_cvref_t<E>>;
    } else if constexpr (!is_key_function_v<K, E>) {
        static_assert(is_key_function_v<K, E>,
                      "count_by and group_by need a key function that takes the view's elements "
                      "and returns a value; adapt its parameter or its result");
        return false;
    } else {
        static_assert(is_ordered_v<typename key_of<K, E>::type>,
                      "count_by and group_by need keys that can be ordered with <, since they "
                      "are kept in a std::map; return a key that can");
        return is_ordered_v<typename key_of<K, E>::type>;
    }
}

} // namespace detail

/// The holder of count_by: the key function itself for a temporary, a reference to it for a
/// named one.
template <class K>
struct count_by_class : detail::holder {
    K key;
    explicit count_by_class(K&& k) : key(std::forward<K>(k)) {}
};

/// Counts the elements of a view per key(element): `words | count_by(length)`.
template <class K>
detail::unless_rill_object_t<K, count_by_class<K>> count_by(K&& key) {
    return count_by_class<K>(std::forward<K>(key));
}

/// Counts how many times each element occurs: `v | count_by()`.
inline count_by_class<detail::identity_key> count_by() {
    return count_by_class<detail::identity_key>(detail::identity_key{});
}

namespace detail {
/// count_by named without its call.
template <class K, class D>
struct require_call<count_by_class<K>, D> {
    static_assert(always_false<D>, "count_by is a function: write count_by() or count_by(key)");
};
} // namespace detail

/// count_by named without its call: the overloads of count_by leave nothing else to deduce.
template <class L>
auto operator|(L const&, count_by_class<detail::identity_key> (*)()) {
    return detail::uncalled_operation<count_by_class<detail::identity_key>, L>();
}

/// The map from each key to how many elements have it.
template <class V, class K, std::enable_if_t<is_view_v<V>, bool> = true>
auto operator|(V const& view, count_by_class<K> const& h) {
    using element = detail::reference_t<V>;
    if constexpr (detail::check_key_function<K&, element>()) {
        using key = typename detail::key_of<K&, element>::type;
        std::map<key, std::uint64_t> counts;
        detail::box<K> func(h.key);
        V walk(view);
        detail::walker<V>::walk(walk, detail::no_limit{}, [&](auto&& e) RILL_ALWAYS_INLINE {
            ++counts[detail::invoke(func.get(), static_cast<decltype(e)&&>(e))];
            return true;
        });
        return counts;
    }
}

#endif // RILL_COUNT_BY_HPP
