// The find sink: the first element of a view that a predicate accepts, `v | find(p)`.
#ifndef RILL_FIND_HPP
#define RILL_FIND_HPP

#include <rill/container.hpp>
#include <rill/core.hpp>
#include <rill/match.hpp> // detail::is_predicate_v

#include <optional>
#include <type_traits>
#include <utility>

/// The holder of find: the predicate itself for a temporary, a reference to it for a named one.
template <class F>
struct find_class : detail::holder {
    F func;
    explicit find_class(F&& f) : func(std::forward<F>(f)) {}
};

/// Finds the first element of a view that p accepts: `v | find(p)`.
template <class F>
detail::unless_rill_object_t<F, find_class<F>> find(F&& p) {
    return find_class<F>(std::forward<F>(p));
}

namespace detail {
/// find named without its call.
template <class F, class D>
struct require_call<find_class<F>, D> {
    static_assert(always_false<D>, "find is a function: write find(predicate)");
};
} // namespace detail

/// A copy of the first element of the view that the predicate accepts, or nothing; the walk
/// stops there, so the predicate runs once per element up to that one.
template <class V, class F, std::enable_if_t<is_view_v<V>, bool> = true>
auto operator|(V const& view, find_class<F> const& h) {
    // The predicate sees the element as an lvalue: it is copied out afterwards.
    using element = std::add_lvalue_reference_t<detail::reference_t<V>>;
    static_assert(detail::is_predicate_v<std::remove_const_t<F>&, element>,
                  "find needs a predicate that takes the view's elements and returns something "
                  "usable as bool; adapt its parameter or its result");
    std::optional<detail::owned_element_t<V>> found;
    if constexpr (detail::is_predicate_v<std::remove_const_t<F>&, element>) {
        detail::box<F> p(h.func);
        V walk(view);
        detail::walker<V>::walk(walk, detail::no_limit{}, [&](auto&& e) RILL_ALWAYS_INLINE {
            if (!static_cast<bool>(detail::invoke(p.get(), e)))
                return true;
            found.emplace(static_cast<decltype(e)&&>(e));
            return false;
        });
    }
    return found;
}

#endif // RILL_FIND_HPP
