// The enumerate adaptor: each element of a view beside its index, `v | enumerate()`, as an
// `indexed` aggregate, so that `for (auto [i, word] : words | enumerate())` reads both.
//
// An element's value is the inner view's reference where it points into a container (as take
// and reverse pass those on), a copy of the element otherwise. `indexed` writes itself to a
// stream as "index:value", so enumerated views print and join. The index follows every step.
// Walking backwards starts from the index of the last element: an enumerate view walks backwards
// only where its inner view walks backwards and knows its size without walking (a container, a
// range, take or reverse of one), not over match or filter.
#ifndef RILL_ENUMERATE_HPP
#define RILL_ENUMERATE_HPP

#include <rill/container.hpp>
#include <rill/core.hpp>

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

/// An element of an enumerate view: its index, counted from 0, and the element.
template <class T>
struct indexed {
    std::size_t index;
    T value;

    friend bool operator==(indexed const& a, indexed const& b) {
        return a.index == b.index && a.value == b.value;
    }
    friend bool operator!=(indexed const& a, indexed const& b) { return !(a == b); }
    /// By index first, then by value.
    friend bool operator<(indexed const& a, indexed const& b) {
        return a.index < b.index || (a.index == b.index && a.value < b.value);
    }
    friend bool operator>(indexed const& a, indexed const& b) { return b < a; }
    friend bool operator<=(indexed const& a, indexed const& b) { return !(b < a); }
    friend bool operator>=(indexed const& a, indexed const& b) { return !(a < b); }

    /// The same index beside the value converted, as std::pair converts: an indexed of a
    /// reference makes an indexed of a copy.
    template <class U,
              std::enable_if_t<!std::is_same_v<U, T> && std::is_constructible_v<U, T const&>,
                               bool> = true>
    operator indexed<U>() const {
        return indexed<U>{index, static_cast<U>(value)};
    }

    /// Writes "index:value", where the value can be written.
    template <class Stream, class = decltype(std::declval<Stream&>() << std::declval<T const&>())>
    friend Stream& operator<<(Stream& out, indexed const& e) {
        out << e.index << ':' << e.value;
        return out;
    }
};

namespace detail {
template <class T>
inline constexpr bool is_rill_element_v<indexed<T>> = true;
} // namespace detail

/// The holder of enumerate.
struct enumerate_class : detail::holder {};

/// Pairs each element of a view with its index: `v | enumerate()`.
inline enumerate_class enumerate() {
    return {};
}

namespace detail {
/// enumerate named without its call.
template <class D>
struct require_call<enumerate_class, D> {
    static_assert(always_false<D>, "enumerate is a function: write enumerate()");
};
} // namespace detail

/// A view of V's elements as indexed values, numbered from 0.
template <class V, std::enable_if_t<is_view_v<V>, bool> = true>
class [[nodiscard]] enumerate_view : public detail::iterable<enumerate_view<V, true>> {
    template <class, class>
    friend struct detail::walker;

    V view_;
    std::size_t index_ = 0; // of the element the view is on; every step moves it, even off an end

public:
    using element_type = indexed<detail::stable_element_t<V>>;

    /// Enumerates the elements of a copy of v.
    explicit enumerate_view(V const& v) : view_(v) {}

    RILL_ALWAYS_INLINE bool first() {
        index_ = 0;
        return view_.first();
    }
    RILL_ALWAYS_INLINE element_type current() { return element_type{index_, view_.current()}; }
    RILL_ALWAYS_INLINE bool next() {
        ++index_;
        return view_.next();
    }
    template <class W = V,
              std::enable_if_t<detail::has_known_size_v<W> && walks_backward_v<W>,
                               bool> = true>
    bool last() {
        index_ = static_cast<std::size_t>(detail::walker<W>::size(view_).last_index(
            "enumerate: the last element's index does not fit in a std::uint64_t"));
        return view_.last();
    }
    template <class W = V,
              std::enable_if_t<detail::has_known_size_v<W> && walks_backward_v<W>,
                               bool> = true>
    RILL_ALWAYS_INLINE bool previous() {
        --index_;
        return view_.previous();
    }
};

namespace detail {

template <class T>
struct value_form<indexed<T>> {
    using type = indexed<member_value_form_t<T>>;
};

/// An enumerate view walks its inner view and numbers what it hands on.
template <class V, bool B>
struct walker<enumerate_view<V, B>>
    : passing_walker<&enumerate_view<V, B>::view_, passes::size, passes::borrowing> {
    using view_type = enumerate_view<V, B>;
    using element = typename view_type::element_type;

    // The walks hand on at least the element they start on, and stop on the last handed on.
    template <class Limit, class Sink>
    RILL_ALWAYS_INLINE static void walk_on(view_type& v, Limit limit, Sink&& sink) {
        std::size_t i = v.index_;
        walker<V>::walk_on(v.view_, limit, [&](auto&& e) RILL_ALWAYS_INLINE {
            return sink(element{i++, static_cast<decltype(e)&&>(e)});
        });
        v.index_ = i - 1;
    }
    template <class Limit, class Sink>
    RILL_ALWAYS_INLINE static void walk_back_on(view_type& v, Limit limit, Sink&& sink) {
        std::size_t i = v.index_;
        walker<V>::walk_back_on(v.view_, limit, [&](auto&& e) RILL_ALWAYS_INLINE {
            return sink(element{i--, static_cast<decltype(e)&&>(e)});
        });
        v.index_ = i + 1;
    }
    // The step that finds the end counts too, as next() and previous() do.
    RILL_ALWAYS_INLINE static std::uint64_t advance(view_type& v, std::uint64_t n) {
        std::uint64_t const missing = walker<V>::advance(v.view_, n);
        v.index_ += n - missing;
        if (missing != 0)
            ++v.index_;
        return missing;
    }
    RILL_ALWAYS_INLINE static std::uint64_t retreat(view_type& v, std::uint64_t n) {
        std::uint64_t const missing = walker<V>::retreat(v.view_, n);
        v.index_ -= n - missing;
        if (missing != 0)
            --v.index_;
        return missing;
    }
    static bool same_position(view_type const& a, view_type const& b) {
        return a.index_ == b.index_;
    }
    template <class W = V, std::enable_if_t<jumps_v<W>, bool> = true>
    static std::uint64_t index(view_type const& v) {
        return v.index_;
    }
};

} // namespace detail

template <class V, std::enable_if_t<is_view_v<V>, bool> = true>
enumerate_view<V, true> operator|(V const& v, enumerate_class const&) {
    return enumerate_view<V, true>(v);
}

#endif // RILL_ENUMERATE_HPP
