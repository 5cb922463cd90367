// The group_by sink: the elements of a view gathered per key, `v | group_by(key)`, as a
// std::map from each key to the std::vector of the elements that have it, in view order.
//
// The key function runs once per element, in view order. A temporary key function is moved into
// the holder; a named one is referred to. The map owns copies of the keys and of the elements,
// so it never refers into the view.
#ifndef RILL_GROUP_BY_HPP
#define RILL_GROUP_BY_HPP

#include <rill/container.hpp>
#include <rill/core.hpp>
#include <rill/count_by.hpp>

#include <map>
#include <type_traits>
#include <utility>
#include <vector>

/// The holder of group_by: the key function itself for a temporary, a reference to it for a
/// named one.
template <class K>
struct group_by_class : detail::holder {
    K key;
    explicit group_by_class(K&& k) : key(std::forward<K>(k)) {}
};

/// Gathers the elements of a view per key(element): `words | group_by(length)`.
template <class K>
detail::unless_rill_object_t<K, group_by_class<K>> group_by(K&& key) {
    return group_by_class<K>(std::forward<K>(key));
}

/// The map from each key to the elements that have it, in view order.
template <class V, class K, std::enable_if_t<is_view_v<V>, bool> = true>
auto operator|(V const& view, group_by_class<K> const& h) {
    // The key function reads each element before the element is moved into its group.
    using element = detail::reference_t<V>&;
    if constexpr (detail::check_key_function<K&, element>()) {
        using key = typename detail::key_of<K&, element>::type;
        std::map<key, std::vector<detail::owned_element_t<V>>> groups;
        detail::box<K> func(h.key);
        V walk(view);
        detail::walker<V>::walk(walk, detail::no_limit{}, [&](auto&& e) RILL_ALWAYS_INLINE {
            std::vector<detail::owned_element_t<V>>& group = groups[detail::invoke(func.get(), e)];
            group.emplace_back(static_cast<decltype(e)&&>(e));
            return true;
        });
        return groups;
    }
}

#endif // RILL_GROUP_BY_HPP
