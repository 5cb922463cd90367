// The front and back sinks: a view's first and last elements, `v | front()` and `v | back()`.
//
// front reads one element. back reads one too where the view walks backwards, positioning it
// with last(); a forward-only view is walked to its end instead, keeping each element in turn.
#ifndef RILL_FRONT_HPP
#define RILL_FRONT_HPP

#include <rill/container.hpp>
#include <rill/core.hpp>

#include <optional>
#include <type_traits>

namespace detail {

/// The element a walk of a private copy hands on first: forwards, or backwards with Back.
template <bool Back, class V>
std::optional<owned_element_t<V>> first_handed_on(V const& view) {
    std::optional<owned_element_t<V>> out;
    V walk(view);
    auto const keep = [&out](auto&& e) RILL_ALWAYS_INLINE {
        out.emplace(static_cast<decltype(e)&&>(e));
        return false;
    };
    if constexpr (Back)
        walker<V>::walk_back(walk, no_limit{}, keep);
    else
        walker<V>::walk(walk, no_limit{}, keep);
    return out;
}

} // namespace detail

/// The holder of `front()`.
struct front_class : detail::holder {};

/// The holder of `back()`.
struct back_class : detail::holder {};

/// The first element of a view: `v | front()`.
inline front_class front() {
    return {};
}

/// The last element of a view: `v | back()`.
inline back_class back() {
    return {};
}

namespace detail {
/// front named without its call.
template <class D>
struct require_call<front_class, D> {
    static_assert(always_false<D>, "front is a function: write front()");
};

/// back named without its call.
template <class D>
struct require_call<back_class, D> {
    static_assert(always_false<D>, "back is a function: write back()");
};
} // namespace detail

/// A copy of the view's first element, or nothing for an empty view; reads only that element.
template <class V, std::enable_if_t<is_view_v<V>, bool> = true>
std::optional<detail::owned_element_t<V>> operator|(V const& view, front_class const&) {
    return detail::first_handed_on<false>(view);
}

/// A copy of the view's last element, or nothing for an empty view: read from last() where the
/// view walks backwards, otherwise at the end of a forward walk.
template <class V, std::enable_if_t<is_view_v<V>, bool> = true>
std::optional<detail::owned_element_t<V>> operator|(V const& view, back_class const&) {
    if constexpr (walks_backward_v<V>) {
        return detail::first_handed_on<true>(view);
    } else {
        detail::pending_element<V> last;
        V walk(view);
        detail::walker<V>::walk(walk, detail::no_limit{}, [&last](auto&& e) RILL_ALWAYS_INLINE {
            last.put(static_cast<decltype(e)&&>(e));
            return true;
        });
        if (last.empty())
            return std::nullopt;
        return last.get();
    }
}

#endif // RILL_FRONT_HPP
