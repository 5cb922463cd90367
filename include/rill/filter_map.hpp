// The filter_map adaptor: f of each element, where f answers with something optional-like (a
// std::optional, a pointer: testable as bool and dereferenceable), keeping what the engaged
// answers hold, `v | filter_map(f)`.
//
// f is called once per element a walk passes: the view keeps the answer for the element it is
// on, and current() reads what that answer holds without calling f again. A temporary callable
// is moved into the view; a named one is referred to, so it must outlive the view. A filter_map
// view walks backwards where its inner view does.
#ifndef RILL_FILTER_MAP_HPP
#define RILL_FILTER_MAP_HPP

#include <rill/container.hpp>
#include <rill/core.hpp>

#include <type_traits>
#include <utility>

namespace detail {

/// Whether f answers elements A with something testable as bool and dereferenceable.
template <class F, class A, class = void>
inline constexpr bool is_optional_map_v = false;
template <class F, class A>
inline constexpr bool is_optional_map_v<
    F, A,
    std::void_t<std::invoke_result_t<F, A>,
                decltype(*std::declval<std::remove_reference_t<std::invoke_result_t<F, A>>&>())>> =
    std::is_constructible_v<bool, std::invoke_result_t<F, A>&>;

} // namespace detail

/// The holder of filter_map: the callable itself for a temporary, a reference to a named one.
template <class F>
struct filter_map_class : detail::holder {
    F func;
    explicit filter_map_class(F&& f) : func(std::forward<F>(f)) {}
};

/// Keeps what f's engaged answers hold: `v | filter_map([](int n) { return std::optional...; })`.
template <class F>
detail::unless_rill_object_t<F, filter_map_class<F>> filter_map(F&& f) {
    return filter_map_class<F>(std::forward<F>(f));
}

/// A view of *f(e) for the elements e of V where f(e) tests true; R is what f returns.
template <class V, class F, class R, std::enable_if_t<is_view_v<V>, bool> = true>
class [[nodiscard]] filter_map_view : public detail::iterable<filter_map_view<V, F, R, true>> {
    template <class, class>
    friend struct detail::walker;

    using answer = detail::remove_cvref_t<R>;
    using reference = decltype(*std::declval<answer const&>());

    V view_;
    detail::box<F> func_;
    detail::slot<answer> found_; // f's answer for the element the view is on

public:
    using element_type = detail::remove_cvref_t<reference>;

    /// Maps a copy of v with f, or with a reference to f when F is a reference type.
    explicit filter_map_view(V const& v, F const& f) : view_(v), func_(f) {}

    bool first() { return view_.first() && seek_forwards(); }
    RILL_ALWAYS_INLINE reference current() { return **found_; }
    bool next() { return view_.next() && seek_forwards(); }
    template <class W = V, std::enable_if_t<walks_backward_v<W>, bool> = true>
    bool last() {
        return view_.last() && seek_backwards();
    }
    template <class W = V, std::enable_if_t<walks_backward_v<W>, bool> = true>
    bool previous() {
        return view_.previous() && seek_backwards();
    }

private:
    template <class E>
    RILL_ALWAYS_INLINE decltype(auto) map(E&& element) {
        return detail::invoke(func_.get(), static_cast<E&&>(element));
    }

    // From the inner position forwards to the first element with an engaged answer.
    bool seek_forwards() {
        for (;;) {
            if (static_cast<bool>(found_.emplace(map(view_.current()))))
                return true;
            if (!view_.next())
                return false;
        }
    }
    // As seek_forwards, backwards.
    bool seek_backwards() {
        for (;;) {
            if (static_cast<bool>(found_.emplace(map(view_.current()))))
                return true;
            if (!detail::backward_previous(view_))
                return false;
        }
    }
};

namespace detail {

/// A filter_map view walks its inner view, asks f once per element and hands on what the
/// engaged answers hold.
template <class V, class F, class R, bool B>
struct walker<filter_map_view<V, F, R, B>>
    : passing_walker<&filter_map_view<V, F, R, B>::view_, passes::position> {
    using view_type = filter_map_view<V, F, R, B>;

    template <class Limit, class Sink>
    RILL_ALWAYS_INLINE static auto mapped(view_type& v, Limit& limit, Sink& sink) {
        return [&](auto&& e) RILL_ALWAYS_INLINE {
            auto&& answer = v.map(static_cast<decltype(e)&&>(e));
            if (!static_cast<bool>(answer))
                return true;
            return sink(*answer) && limit.spend();
        };
    }
    template <class Limit, class Sink>
    RILL_ALWAYS_INLINE static void walk(view_type& v, Limit limit, Sink&& sink) {
        walker<V>::walk(v.view_, no_limit{}, mapped(v, limit, sink));
    }
    template <class Limit, class Sink>
    RILL_ALWAYS_INLINE static void walk_back(view_type& v, Limit limit, Sink&& sink) {
        walker<V>::walk_back(v.view_, no_limit{}, mapped(v, limit, sink));
    }
    // From an element whose answer is kept: hand it on, then walk on asking f of the rest.
    template <class Limit, class Sink>
    static void walk_on(view_type& v, Limit limit, Sink&& sink) {
        if (!sink(*static_cast<typename view_type::answer const&>(*v.found_)) || !limit.spend() ||
            !v.view_.next())
            return;
        walker<V>::walk_on(v.view_, no_limit{}, mapped(v, limit, sink));
    }
    template <class Limit, class Sink>
    static void walk_back_on(view_type& v, Limit limit, Sink&& sink) {
        if (!sink(*static_cast<typename view_type::answer const&>(*v.found_)) || !limit.spend() ||
            !backward_previous(v.view_))
            return;
        walker<V>::walk_back_on(v.view_, no_limit{}, mapped(v, limit, sink));
    }
};

} // namespace detail

template <class V, class F, std::enable_if_t<is_view_v<V>, bool> = true>
auto operator|(V const& v, filter_map_class<F> const& h) {
    if constexpr (detail::is_optional_map_v<F&, detail::reference_t<V>>) {
        using result = std::invoke_result_t<F&, detail::reference_t<V>>;
        return filter_map_view<V, F, result, true>(v, h.func);
    } else {
        static_assert(detail::always_false<F>,
                      "filter_map needs a callable that takes the view's elements and returns "
                      "something optional-like (a std::optional or a pointer: testable as bool "
                      "and dereferenceable); adapt its parameter or its result");
        return detail::failed_stage{};
    }
}

#endif // RILL_FILTER_MAP_HPP
