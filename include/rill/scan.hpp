// The scan adaptor: the running left fold of a view, `v | scan(init, f)`, which yields f(init, e0),
// f(f(init, e0), e1), ... : fold's result after each element.
//
// The elements have the type that fold gives its result (the type of f(init, element) with
// reference and const removed, in its value form over a view that owns its elements). The view
// keeps the running value and steps it with f once per element it passes; current() reads it
// without calling f. Each walk starts again from a copy of init. A temporary function is moved into
// the view; a named one is referred to, so it must outlive the view. A scan view walks forwards
// only: each value depends on all before it.
#ifndef RILL_SCAN_HPP
#define RILL_SCAN_HPP

#include <rill/container.hpp>
#include <rill/core.hpp>
#include <rill/fold.hpp>

#include <cstdint>
#include <type_traits>
#include <utility>

/// The holder of scan: the initial value, and the function itself for a temporary or a
/// reference to a named one.
template <class T, class F>
struct scan_class : detail::holder {
    T init;
    F func;
    scan_class(T i, F&& f) : init(std::move(i)), func(std::forward<F>(f)) {}
};

/// The running fold of a view from init: `v | scan(0, [](int acc, int e) { return acc + e; })`.
template <class T, class F>
detail::unless_rill_object_t<F, scan_class<std::decay_t<T>, F>> scan(T&& init, F&& f) {
    return scan_class<std::decay_t<T>, F>(std::forward<T>(init), std::forward<F>(f));
}

/// A view of the running fold of V's elements from init with func, its values of type U.
template <class V, class T, class F, class U, std::enable_if_t<is_view_v<V>, bool> = true>
class [[nodiscard]] scan_view : public detail::iterable<scan_view<V, T, F, U, true>> {
    template <class, class>
    friend struct detail::walker;

    V view_;
    T init_;
    detail::box<F> func_;
    detail::slot<U> value_; // the fold up to the element the view is on

public:
    using element_type = U;

    /// Scans a copy of v from a copy of i with f, or with a reference to f when F is a
    /// reference type.
    scan_view(V const& v, T const& i, F const& f) : view_(v), init_(i), func_(f) {}

    bool first() {
        if (!view_.first())
            return false;
        value_.emplace(detail::invoke2(func_.get(), T(init_), view_.current()));
        return true;
    }
    RILL_ALWAYS_INLINE U const& current() { return *value_; }
    bool next() {
        if (!view_.next())
            return false;
        *value_ = detail::invoke2(func_.get(), std::move(*value_), view_.current());
        return true;
    }
};

namespace detail {

/// A scan view walks its inner view and hands on the running value, which is fold's: made of V's
/// elements where V borrows them, owned otherwise.
template <class V, class T, class F, class U, bool B>
struct walker<scan_view<V, T, F, U, B>>
    : passing_walker<&scan_view<V, T, F, U, B>::view_, passes::position, passes::size,
                     passes::borrowing> {
    using view_type = scan_view<V, T, F, U, B>;

    template <class Limit, class Sink>
    static void walk(view_type& v, Limit limit, Sink&& sink) {
        slot<U>& value = v.value_;
        value.reset();
        walker<V>::walk(v.view_, limit, [&](auto&& e) RILL_ALWAYS_INLINE {
            if (value)
                *value = invoke2(v.func_.get(), std::move(*value), static_cast<decltype(e)&&>(e));
            else
                value.emplace(invoke2(v.func_.get(), T(v.init_), static_cast<decltype(e)&&>(e)));
            return sink(static_cast<U const&>(*value));
        });
    }
    template <class Limit, class Sink>
    static void walk_on(view_type& v, Limit limit, Sink&& sink) {
        if (!sink(static_cast<U const&>(*v.value_)) || !limit.spend() || !v.view_.next())
            return;
        walker<V>::walk_on(v.view_, limit, [&](auto&& e) RILL_ALWAYS_INLINE {
            *v.value_ = invoke2(v.func_.get(), std::move(*v.value_), static_cast<decltype(e)&&>(e));
            return sink(static_cast<U const&>(*v.value_));
        });
    }
};

} // namespace detail

template <class V, class T, class F, std::enable_if_t<is_view_v<V>, bool> = true>
auto operator|(V const& v, scan_class<T, F> const& h) {
    using element = detail::reference_t<V>;
    constexpr bool own = !detail::borrowed_elements_v<V>;
    if constexpr (detail::is_fold_function_v<F&, T, element, own>) {
        using result = typename detail::fold_result<F&, T, element, own>::type;
        return scan_view<V, T, F, result, true>(v, h.init, h.func);
    } else {
        static_assert(detail::always_false<F>,
                      "scan needs a function f(accumulator, element) that takes the initial value "
                      "or its own result first and the view's elements second; adapt its "
                      "parameters or its result");
        return detail::failed_stage{};
    }
}

#endif // RILL_SCAN_HPP
