// The front and back sinks: a view's first and last elements, `v | front()` and `v | back()`.
//
// front reads one element. back reads one too where the view walks backwards, positioning it
// with last(); a forward-only view is walked to its end instead, keeping each element in turn.
#ifndef RILL_FRONT_HPP
#define RILL_FRONT_HPP

#include <rill/container.hpp>
#include <rill/core.hpp>
#include <rill/match.hpp>   // walks_backward looks inside match views
#include <rill/reverse.hpp> // and inside reverse views
#include <rill/take.hpp>    // and inside take views

#include <optional>
#include <type_traits>

namespace detail {

// Whether a view's last() and previous() work, and whether first() and next() do: the protocol
// members alone do not tell, since match, filter and take views declare last() over any view,
// and a reverse view walks forwards only over a view that walks backwards.
template <class V>
constexpr bool walks_backward();
template <class V>
constexpr bool walks_forward();

constexpr bool inner_walks_backward(void const*) {
    return true;
}
template <class V, class F, bool B>
constexpr bool inner_walks_backward(match_view<V, F, B> const*) {
    return walks_backward<V>();
}
template <class V, bool B>
constexpr bool inner_walks_backward(take_view<V, B> const*) {
    return walks_backward<V>(); // a take over a forward-only view finds no last() when short
}
template <class V, bool B>
constexpr bool inner_walks_backward(reverse_view<V, B> const*) {
    return walks_forward<V>();
}

constexpr bool inner_walks_forward(void const*) {
    return true;
}
template <class V, class F, bool B>
constexpr bool inner_walks_forward(match_view<V, F, B> const*) {
    return walks_forward<V>();
}
template <class V, bool B>
constexpr bool inner_walks_forward(take_view<V, B> const*) {
    return walks_forward<V>();
}
template <class V, bool B>
constexpr bool inner_walks_forward(reverse_view<V, B> const*) {
    return walks_backward<V>();
}

template <class V>
constexpr bool walks_backward() {
    return has_backward_protocol_v<V> && inner_walks_backward(static_cast<V const*>(nullptr));
}
template <class V>
constexpr bool walks_forward() {
    return inner_walks_forward(static_cast<V const*>(nullptr));
}

/// The element a walk of a private copy hands on first: forwards, or backwards with Back.
template <bool Back, class V>
std::optional<element_t<V>> first_handed_on(V const& view) {
    std::optional<element_t<V>> out;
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

/// A copy of the view's first element, or nothing for an empty view; reads only that element.
template <class V, std::enable_if_t<is_view_v<V>, bool> = true>
std::optional<detail::element_t<V>> operator|(V const& view, front_class const&) {
    return detail::first_handed_on<false>(view);
}

/// A copy of the view's last element, or nothing for an empty view: read from last() where the
/// view walks backwards, otherwise at the end of a forward walk.
template <class V, std::enable_if_t<is_view_v<V>, bool> = true>
std::optional<detail::element_t<V>> operator|(V const& view, back_class const&) {
    if constexpr (detail::walks_backward<V>()) {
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
