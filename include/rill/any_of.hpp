// The any_of, all_of and none_of sinks: whether a predicate accepts some, every or no element
// of a view, `v | any_of(p)`.
//
// Each stops at the first element that decides the answer, so the predicate runs as often as in
// the loop that returns there: any_of and none_of stop at the first element accepted, all_of at
// the first one rejected.
#ifndef RILL_ANY_OF_HPP
#define RILL_ANY_OF_HPP

#include <rill/container.hpp>
#include <rill/core.hpp>
#include <rill/match.hpp> // detail::is_predicate_v

#include <type_traits>
#include <utility>

namespace detail {

enum class quantifier { any, all, none };

} // namespace detail

/// The holder of any_of, all_of and none_of: the predicate itself for a temporary, a reference
/// to it for a named one.
template <class F, detail::quantifier Q>
struct quantifier_class : detail::holder {
    F func;
    explicit quantifier_class(F&& f) : func(std::forward<F>(f)) {}
};

/// Whether p accepts at least one element of a view: `v | any_of(p)`; false for an empty view.
template <class F>
detail::unless_rill_object_t<F, quantifier_class<F, detail::quantifier::any>> any_of(F&& p) {
    return quantifier_class<F, detail::quantifier::any>(std::forward<F>(p));
}

/// Whether p accepts every element of a view: `v | all_of(p)`; true for an empty view.
template <class F>
detail::unless_rill_object_t<F, quantifier_class<F, detail::quantifier::all>> all_of(F&& p) {
    return quantifier_class<F, detail::quantifier::all>(std::forward<F>(p));
}

/// Whether p accepts no element of a view: `v | none_of(p)`; true for an empty view.
template <class F>
detail::unless_rill_object_t<F, quantifier_class<F, detail::quantifier::none>> none_of(F&& p) {
    return quantifier_class<F, detail::quantifier::none>(std::forward<F>(p));
}

namespace detail {
/// any_of, all_of or none_of named without its call.
template <class F, quantifier Q, class D>
struct require_call<quantifier_class<F, Q>, D> {
    static_assert(always_false<D>,
                  "any_of, all_of and none_of are functions: write any_of(predicate)");
};
} // namespace detail

/// The answer of any_of, all_of or none_of for a private copy of the view.
template <class V, class F, detail::quantifier Q, std::enable_if_t<is_view_v<V>, bool> = true>
auto operator|(V const& view, quantifier_class<F, Q> const& h) {
    static_assert(detail::is_predicate_v<std::remove_const_t<F>&, detail::reference_t<V>>,
                  "any_of, all_of and none_of need a predicate that takes the view's elements and "
                  "returns something usable as bool; adapt its parameter or its result");
    if constexpr (detail::is_predicate_v<std::remove_const_t<F>&, detail::reference_t<V>>) {
        // all_of looks for an element rejected, the others for one accepted.
        constexpr bool deciding = Q != detail::quantifier::all;
        detail::box<F> p(h.func);
        bool found = false;
        V walk(view);
        detail::walker<V>::walk(walk, detail::no_limit{}, [&](auto&& e) RILL_ALWAYS_INLINE {
            found = static_cast<bool>(detail::invoke(p.get(), static_cast<decltype(e)&&>(e))) ==
                    deciding;
            return !found;
        });
        return Q == detail::quantifier::any ? found : !found;
    } else {
        return false;
    }
}

#endif // RILL_ANY_OF_HPP
