// The zip_with adaptor and source: f applied to the elements that zip would put side by side,
// `a | zip_with(f, b)` and `zip_with(f, a, b, ...)`, as values; zip_with with one sequence is
// the adaptor, with two or more the source, as for zip.
//
// A zip_with view is a zip view whose elements are handed to f part by part: it has zip's
// length, walks backwards and jumps where zip does, and calls f on every read of current(), as
// transform does, never while stepping. A temporary callable is moved into the view; a named
// one is referred to, so it must outlive the view.
#ifndef RILL_ZIP_WITH_HPP
#define RILL_ZIP_WITH_HPP

#include <rill/container.hpp>
#include <rill/core.hpp>
#include <rill/zip.hpp>

#include <cstddef>
#include <cstdint>
#include <tuple>
#include <type_traits>
#include <utility>

namespace detail {

/// f of the parts of a zip view's element, one by one: a pair's two, a tuple's all.
template <class F, class A, class B>
RILL_ALWAYS_INLINE inline auto call_with_parts(F& f, std::pair<A, B>&& p)
    -> decltype(f(static_cast<A&&>(p.first), static_cast<B&&>(p.second))) {
    return f(static_cast<A&&>(p.first), static_cast<B&&>(p.second));
}
template <class F, class... E, std::size_t... I>
RILL_ALWAYS_INLINE inline auto call_with_parts_at(F& f, std::tuple<E...>&& t,
                                                  std::index_sequence<I...>)
    -> decltype(f(static_cast<E&&>(std::get<I>(t))...)) {
    return f(static_cast<E&&>(std::get<I>(t))...);
}
template <class F, class... E>
RILL_ALWAYS_INLINE inline auto call_with_parts(F& f, std::tuple<E...>&& t)
    -> decltype(call_with_parts_at(f, std::move(t), std::index_sequence_for<E...>{})) {
    return call_with_parts_at(f, std::move(t), std::index_sequence_for<E...>{});
}

/// What f answers for the parts of a zip view Z's elements.
template <class F, class Z>
using zip_with_result_t =
    decltype(call_with_parts(std::declval<F&>(), std::declval<element_t<Z>&&>()));

template <class F, class Z, class = void>
inline constexpr bool takes_parts_v = false;
template <class F, class Z>
inline constexpr bool takes_parts_v<F, Z, std::void_t<zip_with_result_t<F, Z>>> =
    !std::is_void_v<zip_with_result_t<F, Z>>;

} // namespace detail

/// The holder of `a | zip_with(f, b)`: f, and b as a view.
template <class F, class W>
struct zip_with_class : detail::holder {
    F func;
    W other;
    zip_with_class(F&& f, W w) : func(std::forward<F>(f)), other(std::move(w)) {}
};

/// A view of func applied to the parts of the elements of zip_view<V, W...>.
template <class F, class V, class... W>
class [[nodiscard]] zip_with_view : public detail::iterable<zip_with_view<F, V, W...>> {
    template <class, class>
    friend struct detail::walker;

    using zipped = zip_view<V, W...>;
    using result = detail::zip_with_result_t<F, zipped>;

    zipped zip_;
    detail::box<F> func_;

public:
    using element_type = detail::remove_cvref_t<result>;

    /// Zips copies of the views with f, or with a reference to f when F is a reference type.
    explicit zip_with_view(F const& f, V const& v, W const&... w) : zip_(v, w...), func_(f) {}

    RILL_ALWAYS_INLINE bool first() { return zip_.first(); }
    RILL_ALWAYS_INLINE element_type current() {
        return detail::call_with_parts(func_.get(), zip_.current());
    }
    RILL_ALWAYS_INLINE bool next() { return zip_.next(); }
    template <class Z = zipped, std::enable_if_t<walks_backward_v<Z>, bool> = true>
    RILL_ALWAYS_INLINE bool last() {
        return zip_.last();
    }
    template <class Z = zipped, std::enable_if_t<walks_backward_v<Z>, bool> = true>
    RILL_ALWAYS_INLINE bool previous() {
        return zip_.previous();
    }
};

namespace detail {

/// A zip_with view walks and jumps as its zip view.
template <class F, class V, class... W>
struct walker<zip_with_view<F, V, W...>>
    : passing_walker<&zip_with_view<F, V, W...>::zip_, passes::position, passes::size,
                     passes::advance> {
    using view_type = zip_with_view<F, V, W...>;
    using zipped = zip_view<V, W...>;
    using element = typename view_type::element_type;

    /// Walks as the zip view, calling f with the parts' elements themselves, as current() does
    /// with the parts of the zip element: each one the reference where it stays valid, a copy
    /// otherwise.
    template <class Limit, class Sink>
    RILL_ALWAYS_INLINE static void walk_on(view_type& v, Limit limit, Sink&& sink) {
        auto& f = v.func_.get();
        auto call = [&f](auto&... part) RILL_ALWAYS_INLINE {
            return element(f(
                static_cast<stable_element_t<remove_cvref_t<decltype(part)>>>(part.current())...));
        };
        walker<zipped>::walk_made_on(v.zip_, limit, call, sink);
    }
    template <class Limit, class Sink>
    RILL_ALWAYS_INLINE static void walk_back_on(view_type& v, Limit limit, Sink&& sink) {
        walker<zipped>::walk_back_on(v.zip_, limit, [&](auto&& e) RILL_ALWAYS_INLINE {
            return sink(element(call_with_parts(v.func_.get(), static_cast<decltype(e)&&>(e))));
        });
    }
    template <class Z = zipped, std::enable_if_t<walks_backward_v<Z>, bool> = true>
    RILL_ALWAYS_INLINE static std::uint64_t retreat(view_type& v, std::uint64_t n) {
        return walker<zipped>::retreat(v.zip_, n);
    }
};

/// Builds the zip_with view of f over the views, or stops the build with rill's sentence.
template <class F, class... S>
auto make_zip_with(F const& f, S const&... s) {
    if constexpr (takes_parts_v<F, zip_view<S...>>) {
        return zip_with_view<F, S...>(f, s...);
    } else {
        static_assert(always_false<F>,
                      "zip_with needs a callable that takes one element of each sequence, in "
                      "order, and returns a value; adapt its parameters or its result");
        return failed_stage{};
    }
}

} // namespace detail

/// `a | zip_with(f, b)`: f of each element of a and b's element at the same index.
/// `zip_with(f, a, b, ...)`: f of the sequences' elements side by side.
template <class F, class... S, std::enable_if_t<!detail::is_rill_object_v<F>, bool> = true>
auto zip_with(F&& f, S&&... s) {
    if constexpr (sizeof...(S) == 0) {
        static_assert(detail::always_false<F>,
                      "zip_with needs a callable and the sequences to walk side by side: write "
                      "a | zip_with(f, b) or zip_with(f, a, b, ...)");
    } else if constexpr (sizeof...(S) == 1) {
        return (zip_with_class<F, detail::view_of_t<S>>(std::forward<F>(f),
                                                       detail::view_of(static_cast<S&&>(s))),
                ...);
    } else {
        return detail::make_zip_with<F>(f, detail::view_of(static_cast<S&&>(s))...);
    }
}

template <class V, class F, class W, std::enable_if_t<is_view_v<V>, bool> = true>
auto operator|(V const& v, zip_with_class<F, W> const& z) {
    return detail::make_zip_with<F>(z.func, v, z.other);
}

#endif // RILL_ZIP_WITH_HPP
