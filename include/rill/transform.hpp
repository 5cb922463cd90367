// The transform adaptor: a view of f(element) for each element, `v | transform(f)`, also
// spelled `v | convert(f)`.
//
// f runs on every read of current(), never while walking: stepping over elements costs nothing,
// and reading one element twice calls f twice. A temporary callable is moved into the view; a
// named one is referred to, so it must outlive the view and later changes to it show. A
// transform view walks forwards only: reverse before transforming to walk backwards.
#ifndef RILL_TRANSFORM_HPP
#define RILL_TRANSFORM_HPP

#include <rill/container.hpp>
#include <rill/core.hpp>

#include <cstdint>
#include <type_traits>
#include <utility>

/// The holder of transform and convert: the callable itself for a temporary, a reference to it
/// for a named callable.
template <class F>
struct transform_class : detail::holder {
    F func;
    explicit transform_class(F&& f) : func(std::forward<F>(f)) {}
};

/// Applies f to each element of a view: `v | transform(f)`.
template <class F>
detail::unless_rill_object_t<F, transform_class<F>> transform(F&& f) {
    return transform_class<F>(std::forward<F>(f));
}

/// The same adaptor as transform, for pipelines that read better as conversions.
template <class F>
detail::unless_rill_object_t<F, transform_class<F>> convert(F&& f) {
    return transform_class<F>(std::forward<F>(f));
}

namespace detail {
/// transform or convert named without its call.
template <class F, class D>
struct require_call<transform_class<F>, D> {
    static_assert(always_false<D>,
                  "transform and convert are functions: write transform(f) or convert(f)");
};
} // namespace detail

/// A view of func(element) for each element of V, where R is what func returns; forwards only.
template <class V, class F, class R, std::enable_if_t<is_view_v<V>, bool> = true>
class [[nodiscard]] transform_view : public detail::iterable<transform_view<V, F, R, true>> {
    template <class, class>
    friend struct detail::walker;

    V view_;
    detail::box<F> func_;

public:
    using element_type = detail::remove_cvref_t<R>;

    /// Transforms a copy of v with f, or with a reference to f when F is a reference type.
    explicit transform_view(V const& v, F const& f) : view_(v), func_(f) {}

    RILL_ALWAYS_INLINE bool first() { return view_.first(); }
    RILL_ALWAYS_INLINE R current() { return detail::invoke(func_.get(), view_.current()); }
    RILL_ALWAYS_INLINE bool next() { return view_.next(); }
};

namespace detail {

template <class F, class A, class = void>
inline constexpr bool is_transform_callable_v = false;
template <class F, class A>
inline constexpr bool is_transform_callable_v<F, A, std::enable_if_t<std::is_invocable_v<F, A>>> =
    !std::is_void_v<std::invoke_result_t<F, A>>;

/// A transform view walks its inner view and hands on f of each element; stepping over elements
/// never runs f.
template <class V, class F, class R, bool B>
struct walker<transform_view<V, F, R, B>>
    : passing_walker<&transform_view<V, F, R, B>::view_, passes::position, passes::size,
                     passes::advance, passes::retreat, passes::index> {
    using view_type = transform_view<V, F, R, B>;

    /// The sink of the inner walk: hands on f of each element. An ordinary callable is called
    /// as it is, which unoptimised builds do in fewer steps than through detail::invoke.
    template <class Function, class Sink>
    RILL_ALWAYS_INLINE static auto mapped(Function& f, Sink& sink) {
        return [&f, &sink](auto&& e) RILL_ALWAYS_INLINE {
            if constexpr (std::is_member_pointer_v<std::remove_const_t<Function>>)
                return sink(invoke(f, static_cast<decltype(e)&&>(e)));
            else
                return sink(f(static_cast<decltype(e)&&>(e)));
        };
    }

    template <class Limit, class Sink>
    RILL_ALWAYS_INLINE static void walk(view_type& v, Limit limit, Sink&& sink) {
        walker<V>::walk(v.view_, limit, mapped(v.func_.get(), sink));
    }
    template <class Limit, class Sink>
    RILL_ALWAYS_INLINE static void walk_on(view_type& v, Limit limit, Sink&& sink) {
        walker<V>::walk_on(v.view_, limit, mapped(v.func_.get(), sink));
    }
    /// For the drivers, which call an ordinary callable f in their own step: the inner view, and
    /// f.
    template <class G = F,
              std::enable_if_t<!std::is_member_pointer_v<remove_cvref_t<G>>, bool> = true>
    RILL_ALWAYS_INLINE static V& mapped_inner(view_type& v) {
        return v.view_;
    }
    template <class G = F,
              std::enable_if_t<!std::is_member_pointer_v<remove_cvref_t<G>>, bool> = true>
    RILL_ALWAYS_INLINE static auto& mapping(view_type& v) {
        return v.func_.get();
    }
    RILL_ALWAYS_INLINE static exact_size tally(view_type& v) { return walker<V>::tally(v.view_); }
};

} // namespace detail

template <class V, class F, std::enable_if_t<is_view_v<V>, bool> = true>
auto operator|(V const& v, transform_class<F> const& t) {
    if constexpr (detail::is_transform_callable_v<F&, detail::reference_t<V>>) {
        using result = std::invoke_result_t<F&, detail::reference_t<V>>;
        return transform_view<V, F, result, true>(v, t.func);
    } else {
        static_assert(detail::always_false<F>,
                      "transform needs a callable that takes the view's elements and returns a "
                      "value; adapt its parameter or its result");
        return detail::failed_stage{};
    }
}

#endif // RILL_TRANSFORM_HPP
