// The fold sink: a left fold of a view's elements, `v | fold(init, f)`, which computes
// f(...f(f(init, e0), e1)..., en) and gives init back for an empty view.
//
// As std::ranges::fold_left, the result has the type U of f(init, element) with reference and
// const removed: the first call receives init, every later one the U that the previous call
// returned.
#ifndef RILL_FOLD_HPP
#define RILL_FOLD_HPP

#include <rill/container.hpp>
#include <rill/core.hpp>

#include <optional> // the running value while its type is not the initial value's
#include <type_traits>
#include <utility>

namespace detail {

/// Calls f(a, b), or a.*f(b) for a pointer to a member function.
template <class F, class A, class B>
RILL_ALWAYS_INLINE inline decltype(auto) invoke2(F&& f, A&& a, B&& b) {
    if constexpr (std::is_member_function_pointer_v<remove_cvref_t<F>>)
        return (static_cast<A&&>(a).*f)(static_cast<B&&>(b));
    else
        return static_cast<F&&>(f)(static_cast<A&&>(a), static_cast<B&&>(b));
}

/// The result of folding elements E into an initial T with f: f(T, E) without reference and
/// const, or with Own, its value form (a view that owns its elements has a fold made of them
/// hold copies).
template <class F, class T, class E, bool Own, class = void>
struct fold_result {};
template <class F, class T, class E, bool Own>
struct fold_result<F, T, E, Own, std::enable_if_t<std::is_invocable_v<F, T, E>>> {
    using made = std::decay_t<std::invoke_result_t<F, T, E>>;
    using type = std::conditional_t<Own, value_form_t<made>, made>;
};

/// Whether f folds elements E into an initial T: f(T, E) gives a value U, f(U, E) gives one
/// that a U can be assigned, and U can be made from a T (the result for an empty view).
template <class F, class T, class E, bool Own, class = void>
inline constexpr bool is_fold_function_v = false;
template <class F, class T, class E, bool Own>
inline constexpr bool is_fold_function_v<F, T, E, Own,
                                         std::void_t<typename fold_result<F, T, E, Own>::type>> =
    !std::is_void_v<typename fold_result<F, T, E, Own>::type> &&
    std::is_invocable_v<F, typename fold_result<F, T, E, Own>::type, E> &&
    std::is_assignable_v<typename fold_result<F, T, E, Own>::type&,
                         std::invoke_result_t<F, typename fold_result<F, T, E, Own>::type, E>> &&
    std::is_constructible_v<typename fold_result<F, T, E, Own>::type, T>;

} // namespace detail

/// The holder of fold: the initial value, and the function itself for a temporary or a reference
/// to it for a named one.
template <class T, class F>
struct fold_class : detail::holder {
    T init;
    F func;
    fold_class(T i, F&& f) : init(std::move(i)), func(std::forward<F>(f)) {}
};

/// Folds a view from the left, starting from init: `v | fold(0, [](int acc, int e) {...})`.
template <class T, class F>
detail::unless_rill_object_t<F, fold_class<std::decay_t<T>, F>> fold(T&& init, F&& f) {
    return fold_class<std::decay_t<T>, F>(std::forward<T>(init), std::forward<F>(f));
}

namespace detail {
/// fold named without its call.
template <class T, class F, class D>
struct require_call<fold_class<T, F>, D> {
    static_assert(always_false<D>, "fold is a function: write fold(init, f)");
};

/// The sink of a fold whose running value keeps the initial value's type: the running value
/// itself, and f, which an ordinary callable is called as it is (unoptimised builds do that in
/// fewer steps than through invoke2). Over a view with a mapped walk (transform), it also calls
/// the view's function M on each element of the inner view itself; M is void otherwise.
template <class R, class F, class M = void>
struct fold_step {
    R acc;
    F& call;
    M* map;

    template <class E>
    RILL_ALWAYS_INLINE bool operator()(E&& e) {
        if constexpr (!std::is_void_v<M>)
            acc = call(static_cast<R&&>(acc), (*map)(static_cast<E&&>(e)));
        else if constexpr (std::is_member_function_pointer_v<std::remove_const_t<F>>)
            acc = invoke2(call, static_cast<R&&>(acc), static_cast<E&&>(e));
        else
            acc = call(static_cast<R&&>(acc), static_cast<E&&>(e));
        return true;
    }
};

} // namespace detail

/// The left fold of the view's elements with f, once per element in order, from a copy of init.
template <class V, class T, class F, std::enable_if_t<is_view_v<V>, bool> = true>
auto operator|(V const& view, fold_class<T, F> const& h) {
    using element = detail::reference_t<V>;
    constexpr bool own = !detail::borrowed_elements_v<V>;
    if constexpr (detail::is_fold_function_v<F&, T, element, own>) {
        using result = typename detail::fold_result<F&, T, element, own>::type;
        detail::box<F> f(h.func);
        V walk(view);
        if constexpr (std::is_same_v<result, T>) {
            using function = std::remove_reference_t<decltype(f.get())>;
            if constexpr (detail::has_mapped_walk_v<V> &&
                          !std::is_member_function_pointer_v<std::remove_const_t<function>>) {
                auto& inner = detail::walker<V>::mapped_inner(walk);
                auto& map = detail::walker<V>::mapping(walk);
                detail::fold_step<result, function, std::remove_reference_t<decltype(map)>> step{
                    result(h.init), f.get(), &map};
                detail::walker<detail::remove_cvref_t<decltype(inner)>>::walk(
                    inner, detail::no_limit{}, step);
                return static_cast<result&&>(step.acc);
            } else {
                detail::fold_step<result, function> step{result(h.init), f.get(), nullptr};
                detail::walker<V>::walk(walk, detail::no_limit{}, step);
                return static_cast<result&&>(step.acc);
            }
        } else {
            // The first call takes init itself, as a T.
            detail::slot<result> acc;
            detail::walker<V>::walk(walk, detail::no_limit{}, [&](auto&& e) RILL_ALWAYS_INLINE {
                if (acc)
                    *acc = detail::invoke2(f.get(), std::move(*acc), static_cast<decltype(e)&&>(e));
                else
                    acc.emplace(detail::invoke2(f.get(), T(h.init), static_cast<decltype(e)&&>(e)));
                return true;
            });
            return acc ? std::move(*acc) : result(h.init);
        }
    } else {
        static_assert(detail::always_false<F>,
                      "fold needs a function f(accumulator, element) that takes the initial value "
                      "or its own result first and the view's elements second; adapt its "
                      "parameters or its result");
        return detail::failed_stage{};
    }
}

#endif // RILL_FOLD_HPP
