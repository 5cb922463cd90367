// The zip adaptor and source: sequences walked side by side, as long as the shortest.
// `a | zip(b)` and `zip(a, b)` yield std::pairs of a's and b's elements, `zip(a, b, c, ...)`
// std::tuples; zip with one sequence is the adaptor, with two or more the source.
//
// The sequences are taken as sources are: a named container in place, a temporary one moved
// into the view, a built-in array copied, a view copied. A part of an element is the part's
// reference where it points into a container, a copy otherwise. Each step steps the parts from
// the first, and stops at the first that ends. A zip view walks backwards only where every part
// walks backwards and knows its size without walking: its last element lies at the shortest
// length minus one in each part, which each part reaches from whichever end is nearer (last()
// and retreat(), or first() and advance(): one jump either way where the part jumps).
#ifndef RILL_ZIP_HPP
#define RILL_ZIP_HPP

#include <rill/container.hpp>
#include <rill/core.hpp>

#include <cstddef>
#include <cstdint>
#include <tuple>
#include <type_traits>
#include <utility>

namespace detail {

/// The element of a zip view: a pair of two parts, a tuple of more.
template <class... E>
struct zipped {
    using type = std::tuple<E...>;
};
template <class A, class B>
struct zipped<A, B> {
    using type = std::pair<A, B>;
};

} // namespace detail

/// The holder of `a | zip(b)`: b as a view.
template <class W>
struct zip_class : detail::holder {
    W other;
    explicit zip_class(W w) : other(std::move(w)) {}
};

namespace detail {
/// zip named without its call.
template <class W, class D>
struct require_call<zip_class<W>, D> {
    static_assert(always_false<D>, "zip is a function: write zip(sequence)");
};
} // namespace detail

/// A view of the elements of views V and W... side by side, as long as the shortest of them.
template <class V, class... W>
class [[nodiscard]] zip_view : public detail::iterable<zip_view<V, W...>> {
    static_assert((is_view_v<V> && ... && is_view_v<W>),
                  "zip_view walks views side by side; build it with zip(a, b)");
    template <class, class>
    friend struct detail::walker;

    std::tuple<V, W...> views_;
    std::uint64_t index_ = 0; // of the element the view is on
    // In front of the front, every part stays on its first element; past the end, each part is
    // wherever the step that found the end left it, and last() finds the way back.
    detail::edge edge_ = detail::edge::on;

    static constexpr bool sized =
        (detail::has_known_size_v<V> && ... && detail::has_known_size_v<W>);
    static constexpr bool walks_backward =
        sized && (walks_backward_v<V> && ... && walks_backward_v<W>);

public:
    using element_type = typename detail::zipped<detail::stable_element_t<V>,
                                                 detail::stable_element_t<W>...>::type;

    /// Zips copies of the views.
    explicit zip_view(V const& v, W const&... w) : views_(v, w...) {}

    bool first() {
        index_ = 0;
        edge_ = detail::edge::on;
        return std::apply([](auto&... part) { return (part.first() && ...); }, views_);
    }
    element_type current() { return current_at(std::index_sequence_for<V, W...>{}); }
    bool next() {
        if (edge_ != detail::edge::on)
            return detail::step_on_from_front(edge_);
        ++index_;
        if (std::apply([](auto&... part) { return (part.next() && ...); }, views_))
            return true;
        return detail::step_off_end(edge_);
    }
    template <bool B = walks_backward, std::enable_if_t<B, bool> = true>
    bool last() {
        detail::exact_size const n = size();
        if (n.empty())
            return false;
        std::uint64_t const at =
            n.last_index("zip: the last element's index does not fit in a std::uint64_t");
        std::apply([at](auto&... part) { (align(part, at), ...); }, views_);
        index_ = at;
        edge_ = detail::edge::on;
        return true;
    }
    template <bool B = walks_backward, std::enable_if_t<B, bool> = true>
    bool previous() {
        if (edge_ != detail::edge::on)
            return edge_ == detail::edge::past_end && last();
        if (index_ == 0)
            return detail::step_off_front(edge_);
        --index_;
        return std::apply([](auto&... part) { return (part.previous() && ...); }, views_);
    }

private:
    template <std::size_t... I>
    element_type current_at(std::index_sequence<I...>) {
        return element_type{std::get<I>(views_).current()...};
    }

    // The length of the shortest part.
    detail::exact_size size() const {
        return std::apply(
            [](auto const& head, auto const&... part) {
                detail::exact_size n =
                    detail::walker<detail::remove_cvref_t<decltype(head)>>::size(head);
                ((n = detail::walker<detail::remove_cvref_t<decltype(part)>>::size(part) < n
                          ? detail::walker<detail::remove_cvref_t<decltype(part)>>::size(part)
                          : n),
                 ...);
                return n;
            },
            views_);
    }

    // Puts a part on its element at, from whichever of its ends is nearer.
    template <class P>
    static void align(P& part, std::uint64_t at) {
        detail::exact_size const from_back = detail::walker<P>::size(part).after(at);
        if (from_back <= at) {
            part.last();
            detail::walker<P>::retreat(part, from_back.saturated());
        } else {
            part.first();
            detail::walker<P>::advance(part, at);
        }
    }
};

namespace detail {

template <class V, class... W>
inline constexpr bool borrowed_elements_v<zip_view<V, W...>> = (borrowed_elements_v<V> && ... &&
                                                                borrowed_elements_v<W>);

/// A zip view knows where it is by its index; where every part knows its size, it jumps.
template <class V, class... W>
struct walker<zip_view<V, W...>> : protocol_walker<zip_view<V, W...>> {
    using view_type = zip_view<V, W...>;

    static std::uint64_t advance(view_type& v, std::uint64_t n) {
        if constexpr (view_type::sized) {
            if (v.edge_ == detail::edge::on) {
                exact_size const ahead = v.size().after(v.index_);
                if (ahead < n) {
                    // Past the end: next() would not step the parts again, nor need them.
                    v.index_ += ahead.saturated() + 1;
                    detail::step_off_end(v.edge_);
                    return n - ahead.saturated();
                }
                std::apply([n](auto&... part) { (jump_forwards(part, n), ...); }, v.views_);
                v.index_ += n;
                return 0;
            }
        }
        return protocol_walker<view_type>::advance(v, n);
    }
    static std::uint64_t retreat(view_type& v, std::uint64_t n) {
        if (v.edge_ == detail::edge::on) {
            std::uint64_t const steps = n < v.index_ ? n : v.index_;
            std::apply([steps](auto&... part) { (jump_backwards(part, steps), ...); }, v.views_);
            v.index_ -= steps;
            if (steps == n)
                return 0;
            detail::step_off_front(v.edge_);
            return n - steps;
        }
        // Over forward-only parts that jump, from an element only.
        if constexpr (view_type::walks_backward)
            return protocol_walker<view_type>::retreat(v, n);
        else
            return n;
    }
    template <class Limit, class Sink>
    RILL_ALWAYS_INLINE static void walk_on(view_type& v, Limit limit, Sink&& sink) {
        element_of_parts make;
        walk_made_on(v, limit, make, sink);
    }
    /// As walk_on, handing sink what make returns for the parts, each on its element: the zip
    /// element, or zip_with's function of the parts' elements. The loop reaches the parts
    /// directly, so that no tuple is read per element, nor a zip element built for zip_with.
    template <class Limit, class Make, class Sink>
    RILL_ALWAYS_INLINE static void walk_made_on(view_type& v, Limit limit, Make& make, Sink& sink) {
        walk_parts_at(v, limit, make, sink, std::index_sequence_for<V, W...>{});
    }
    static bool same_position(view_type const& a, view_type const& b) {
        return a.index_ == b.index_;
    }
    template <class Z = view_type,
              std::enable_if_t<Z::sized && (jumps_v<V> && ... && jumps_v<W>), bool> = true>
    static std::uint64_t index(view_type const& v) {
        return v.index_;
    }
    template <class Z = view_type, std::enable_if_t<Z::sized, bool> = true>
    static exact_size size(view_type const& v) {
        return v.size();
    }

private:
    // The element of a zip view, made of its parts' elements.
    struct element_of_parts {
        template <class... P>
        RILL_ALWAYS_INLINE typename view_type::element_type operator()(P&... part) const {
            return typename view_type::element_type{part.current()...};
        }
    };

    template <class Limit, class Make, class Sink, std::size_t... I>
    RILL_ALWAYS_INLINE static void walk_parts_at(view_type& v, Limit limit, Make& make, Sink& sink,
                                                 std::index_sequence<I...>) {
        walk_parts_on(v, limit, make, sink, std::get<I>(v.views_)...);
    }

    // Where every part knows its size, the shortest bounds the walk once, instead of every part
    // testing its own end at every step (stepping a part with a known size calls nothing of the
    // caller's).
    template <class Limit, class Make, class Sink, class... P>
    static void walk_parts_on(view_type& v, Limit limit, Make& make, Sink& sink, P&... part) {
        if constexpr (view_type::sized) {
            if (v.edge_ == detail::edge::on) {
                // No walk outlasts 2^64 - 1 more elements, where the bound saturates.
                std::uint64_t left = limit.ahead(v.size().after(v.index_).saturated());
                while (sink(make(part...)) && left-- != 0) {
                    ++v.index_;
                    (static_cast<void>(part.next()), ...);
                }
                return;
            }
        }
        while (sink(make(part...)) && limit.spend() && v.next()) {
        }
    }

    template <class P>
    static void jump_forwards(P& part, std::uint64_t n) {
        walker<P>::advance(part, n);
    }
    template <class P>
    static void jump_backwards(P& part, std::uint64_t n) {
        walker<P>::retreat(part, n);
    }
};

} // namespace detail

/// `a | zip(b)`: pairs each element of a with b's element at the same index. `zip(a, b, ...)`:
/// a view of the sequences side by side, pairs for two and tuples for more.
template <class... S>
auto zip(S&&... s) {
    if constexpr (sizeof...(S) == 0) {
        static_assert(detail::always_false<S...>,
                      "zip needs the sequences to walk side by side: write a | zip(b) or "
                      "zip(a, b, ...)");
        return detail::failed_stage{};
    } else if constexpr ((detail::is_failed_stage_v<detail::view_of_t<S>> || ...)) {
        return detail::failed_stage{};
    } else if constexpr (sizeof...(S) == 1) {
        return (zip_class<detail::view_of_t<S>>(detail::view_of(static_cast<S&&>(s))), ...);
    } else {
        return zip_view<detail::view_of_t<S>...>(detail::view_of(static_cast<S&&>(s))...);
    }
}

template <class V, class W, std::enable_if_t<is_view_v<V>, bool> = true>
zip_view<V, W> operator|(V const& v, zip_class<W> const& z) {
    return zip_view<V, W>(v, z.other);
}

#endif // RILL_ZIP_HPP
