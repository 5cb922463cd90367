// The flatten adaptor: the elements of each element of a view, in order, `v | flatten()`: of a
// view of containers, of strings, of split pieces or of views.
//
// Each element is viewed as a source: a view element is copied, a borrowed standard view (a
// std::string_view, a std::span) is copied, and a container is viewed in place where it lives
// in a container, that is where the view below hands out references that stay put (a container,
// split pieces). Anywhere else (elements computed by transform) the flatten view keeps a copy of
// the current element, moved in from the computed value, and views that copy; a copy of the
// flatten view copies the element too and finds its place in it again by counting. Empty
// elements are skipped in both directions.
//
// A flatten view walks backwards where the view below and the views of its elements do, and
// steps off either end and back anywhere: from in front of the front next() starts over with
// first(), from past the end previous() with last(). Its length is unknown (it depends on every
// element); it jumps through each element's view, element by element.
#ifndef RILL_FLATTEN_HPP
#define RILL_FLATTEN_HPP

#include <rill/container.hpp>
#include <rill/core.hpp>

#include <cstdint>
#include <optional> // the current element's view, and the kept element
#include <type_traits>
#include <utility>

/// The tag that selects the flatten adaptor.
struct flatten_class : detail::holder {};

/// Walks the elements of each element of a view: `v | flatten()`.
inline flatten_class flatten() {
    return {};
}

namespace detail {
/// flatten named without its call.
template <class D>
struct require_call<flatten_class, D> {
    static_assert(always_false<D>, "flatten is a function: write flatten()");
};
} // namespace detail

namespace detail {

/// The view of one element E of a flatten view: a copy of a view or of a borrowed standard
/// view, a view in place of a container; no type for elements that are not sequences.
template <class E, class = void>
struct flatten_inner {};
template <class E>
struct flatten_inner<E, std::enable_if_t<is_view_v<E>>> {
    using type = E;
};
template <class E>
struct flatten_inner<E, std::enable_if_t<is_container_v<E>>> {
    using type = std::conditional_t<is_borrowed_view_v<E>, container_wrapper_view<E, E, true>,
                                    container_wrapper_view<E const&, E, true>>;
};

template <class E, class = void>
inline constexpr bool has_flatten_inner_v = false;
template <class E>
inline constexpr bool has_flatten_inner_v<E, std::void_t<typename flatten_inner<E>::type>> = true;

/// Where a flatten view holds the view of its current element, I. Unless Held, the view refers
/// to the element where it lives, or is a copy of it.
template <class I, bool Held, class E>
class flatten_slot {
public:
    template <class X>
    RILL_ALWAYS_INLINE void open(X&& element) {
        inner_.emplace(static_cast<X&&>(element));
    }
    RILL_ALWAYS_INLINE I& view() { return *inner_; }

    RILL_ALWAYS_INLINE bool first() { return inner_->first(); }
    RILL_ALWAYS_INLINE bool next() { return inner_->next(); }
    RILL_ALWAYS_INLINE bool last() { return backward_last(*inner_); }
    RILL_ALWAYS_INLINE bool previous() { return backward_previous(*inner_); }
    std::uint64_t advance(std::uint64_t n) { return walker<I>::advance(*inner_, n); }
    std::uint64_t retreat(std::uint64_t n) { return walker<I>::retreat(*inner_, n); }
    bool same_position(flatten_slot const& other) const {
        return walker<I>::same_position(*inner_, *other.inner_);
    }

private:
    slot<I> inner_;
};

/// The slot that keeps a copy of the current element, E, and a view I of that copy; it counts
/// the view's place, so that a copy of the slot views its own copy of the element at the same
/// place.
template <class I, class E>
class flatten_slot<I, true, E> {
public:
    flatten_slot() = default;
    flatten_slot(flatten_slot const& other) : held_(other.held_), index_(other.index_) {
        reseat(other);
    }
    flatten_slot& operator=(flatten_slot const& other) {
        if (this != &other) {
            inner_.reset();
            held_ = other.held_;
            index_ = other.index_;
            reseat(other);
        }
        return *this;
    }
    ~flatten_slot() = default;

    template <class X>
    void open(X&& element) {
        inner_.reset();
        held_.reset();
        held_.emplace(static_cast<X&&>(element));
        inner_.emplace(*held_);
    }
    RILL_ALWAYS_INLINE I& view() { return *inner_; }

    RILL_ALWAYS_INLINE bool first() {
        index_ = 0;
        return inner_->first();
    }
    RILL_ALWAYS_INLINE bool next() {
        ++index_;
        return inner_->next();
    }
    bool last() {
        if constexpr (has_known_size_v<I>) {
            index_ = walker<I>::size(*inner_).last_index(
                "flatten: the last element's index does not fit in a std::uint64_t");
        } else {
            if (!first())
                return false;
            index_ = ~std::uint64_t(0) - walker<I>::advance(*inner_, ~std::uint64_t(0));
        }
        return backward_last(*inner_);
    }
    RILL_ALWAYS_INLINE bool previous() {
        --index_;
        return backward_previous(*inner_);
    }
    std::uint64_t advance(std::uint64_t n) {
        std::uint64_t const missing = walker<I>::advance(*inner_, n);
        index_ += n - missing;
        return missing;
    }
    std::uint64_t retreat(std::uint64_t n) {
        std::uint64_t const missing = walker<I>::retreat(*inner_, n);
        index_ -= n - missing;
        return missing;
    }
    bool same_position(flatten_slot const& other) const { return index_ == other.index_; }

private:
    // Views this slot's own copy of the element, where the other slot's view is.
    void reseat(flatten_slot const& other) {
        if (!other.inner_)
            return;
        inner_.emplace(*held_);
        if (inner_->first())
            walker<I>::advance(*inner_, index_);
    }

    slot<E> held_;
    slot<I> inner_;
    std::uint64_t index_ = 0; // of the element the view is on, within the held element
};

/// What a flatten view over V is made of: the type of its elements' views, and how it holds them.
template <class V>
struct flatten_parts {
    using outer_reference = reference_t<V>;
    using element = remove_cvref_t<outer_reference>;
    using inner_view = typename flatten_inner<element>::type;

    // An element is viewed where it lives only if it stays there while the walk goes on.
    static constexpr bool in_place =
        stable_elements_v<V> && std::is_lvalue_reference_v<outer_reference>;
    static constexpr bool held = !in_place && !is_view_v<element> && !is_borrowed_view_v<element>;
    static constexpr bool backwards =
        walks_backward_v<V> && walks_backward_v<inner_view>;
};

} // namespace detail

/// A view of the elements of each element of V.
template <class V, std::enable_if_t<is_view_v<V>, bool> = true>
class [[nodiscard]] flatten_view : public detail::iterable<flatten_view<V, true>> {
    template <class, class>
    friend struct detail::walker;

    using parts = detail::flatten_parts<V>;
    using inner_view = typename parts::inner_view;

    enum class place : unsigned char { on, in_front, past_end };

    V outer;
    detail::flatten_slot<inner_view, parts::held, typename parts::element> inner;
    place place_ = place::on;

public:
    using element_type = detail::element_t<inner_view>;

    /// Flattens a copy of v.
    explicit flatten_view(V const& v) : outer(v) {}

    bool first() {
        if (!outer.first()) {
            place_ = place::past_end;
            return false;
        }
        return enterForwards();
    }
    RILL_ALWAYS_INLINE detail::reference_t<inner_view> current() { return inner.view().current(); }
    bool next() {
        if (place_ == place::in_front)
            return first();
        if (inner.next())
            return true;
        if (outer.next())
            return enterForwards();
        place_ = place::past_end;
        return false;
    }
    template <bool B = parts::backwards, std::enable_if_t<B, bool> = true>
    bool last() {
        if (!detail::backward_last(outer)) {
            place_ = place::in_front;
            return false;
        }
        return enterBackwards();
    }
    template <bool B = parts::backwards, std::enable_if_t<B, bool> = true>
    bool previous() {
        if (place_ == place::past_end)
            return last();
        if (inner.previous())
            return true;
        if (outer.previous())
            return enterBackwards();
        place_ = place::in_front;
        return false;
    }

private:
    // From the outer element the position is on, opens elements forwards until one has an
    // element; false past the end.
    bool enterForwards() {
        do {
            inner.open(outer.current());
            if (inner.first()) {
                place_ = place::on;
                return true;
            }
        } while (outer.next());
        place_ = place::past_end;
        return false;
    }
    // As enterForwards, backwards onto the last element of the first element that has one.
    bool enterBackwards() {
        do {
            inner.open(outer.current());
            if (inner.last()) {
                place_ = place::on;
                return true;
            }
        } while (detail::backward_previous(outer));
        place_ = place::in_front;
        return false;
    }

    // n calls of next() at once, from an element: each element's view jumps, and the failed
    // step off its end is the step onto the next element's first.
    std::uint64_t advance(std::uint64_t n) {
        if (place_ != place::on)
            return detail::protocol_walker<flatten_view>::advance(*this, n);
        for (;;) {
            std::uint64_t const missing = inner.advance(n);
            if (missing == 0)
                return 0;
            if (!outer.next()) {
                place_ = place::past_end;
                return missing;
            }
            if (!enterForwards())
                return missing;
            n = missing - 1;
        }
    }
    // n calls of previous() at once, from an element.
    std::uint64_t retreat(std::uint64_t n) {
        if (place_ != place::on)
            return detail::protocol_walker<flatten_view>::retreat(*this, n);
        for (;;) {
            std::uint64_t const missing = inner.retreat(n);
            if (missing == 0)
                return 0;
            if (!detail::backward_previous(outer)) {
                place_ = place::in_front;
                return missing;
            }
            if (!enterBackwards())
                return missing;
            n = missing - 1;
        }
    }
};

namespace detail {

template <class V, bool B>
inline constexpr bool stable_elements_v<flatten_view<V, B>> =
    flatten_parts<V>::in_place&& stable_elements_v<typename flatten_parts<V>::inner_view>;
// An element viewed in place lives wherever the view below keeps it; a copied view of an element
// (a view, a borrowed standard view) refers to what that view refers to.
template <class V, bool B>
inline constexpr bool borrowed_elements_v<flatten_view<V, B>> =
    flatten_parts<V>::in_place
        ? borrowed_elements_v<V>
        : !flatten_parts<V>::held && borrowed_elements_v<typename flatten_parts<V>::inner_view>;

/// A flatten view walks the view below, and each element's view within that walk: an element
/// is viewed where the walk hands it over, so walks keep no copy of it.
template <class V, bool B>
struct walker<flatten_view<V, B>> : protocol_walker<flatten_view<V, B>> {
    using view_type = flatten_view<V, B>;
    using inner_view = typename flatten_parts<V>::inner_view;

    /// The sink of the elements' walks: spends the limit, and notes whether the walk is to stop.
    template <class Limit, class Sink>
    RILL_ALWAYS_INLINE static auto handed(Limit& limit, Sink& sink, bool& stopped) {
        return [&](auto&& e) RILL_ALWAYS_INLINE {
            stopped = !sink(static_cast<decltype(e)&&>(e)) || !limit.spend();
            return !stopped;
        };
    }
    /// The sink of the outer walk: walks each element's view, forwards or backwards.
    template <bool Forwards, class Hand>
    RILL_ALWAYS_INLINE static auto each_element(Hand& hand, bool& stopped) {
        return [&](auto&& e) {
            inner_view inner(e); // the element outlives this walk of it
            if constexpr (Forwards)
                walker<inner_view>::walk(inner, no_limit{}, hand);
            else
                walker<inner_view>::walk_back(inner, no_limit{}, hand);
            return !stopped;
        };
    }

    template <class Limit, class Sink>
    static void walk(view_type& v, Limit limit, Sink&& sink) {
        bool stopped = false;
        auto hand = handed(limit, sink, stopped);
        walker<V>::walk(v.outer, no_limit{}, each_element<true>(hand, stopped));
    }
    template <class Limit, class Sink>
    static void walk_back(view_type& v, Limit limit, Sink&& sink) {
        require_backward_walk<view_type>();
        if constexpr (flatten_parts<V>::backwards) {
            bool stopped = false;
            auto hand = handed(limit, sink, stopped);
            walker<V>::walk_back(v.outer, no_limit{}, each_element<false>(hand, stopped));
        }
    }
    // From an element: the rest of the current element's view, then the elements after it.
    template <class Limit, class Sink>
    static void walk_on(view_type& v, Limit limit, Sink&& sink) {
        bool stopped = false;
        auto hand = handed(limit, sink, stopped);
        walker<inner_view>::walk_on(v.inner.view(), no_limit{}, hand);
        if (!stopped && v.outer.next())
            walker<V>::walk_on(v.outer, no_limit{}, each_element<true>(hand, stopped));
    }
    template <class Limit, class Sink>
    static void walk_back_on(view_type& v, Limit limit, Sink&& sink) {
        bool stopped = false;
        auto hand = handed(limit, sink, stopped);
        walker<inner_view>::walk_back_on(v.inner.view(), no_limit{}, hand);
        if (!stopped && backward_previous(v.outer))
            walker<V>::walk_back_on(v.outer, no_limit{}, each_element<false>(hand, stopped));
    }
    static std::uint64_t advance(view_type& v, std::uint64_t n) { return v.advance(n); }
    template <class W = V, std::enable_if_t<flatten_parts<W>::backwards, bool> = true>
    static std::uint64_t retreat(view_type& v, std::uint64_t n) {
        return v.retreat(n);
    }
    template <class W = V,
              std::enable_if_t<has_same_position_v<W> &&
                                   (flatten_parts<W>::held || has_same_position_v<inner_view>),
                               bool> = true>
    static bool same_position(view_type const& a, view_type const& b) {
        return walker<W>::same_position(a.outer, b.outer) && a.inner.same_position(b.inner);
    }
};

} // namespace detail

/// Builds the flatten view of v.
template <class V, std::enable_if_t<is_view_v<V>, bool> = true>
auto operator|(V const& v, flatten_class const&) {
    if constexpr (detail::has_flatten_inner_v<detail::remove_cvref_t<detail::reference_t<V>>>) {
        return flatten_view<V, true>(v);
    } else {
        static_assert(detail::always_false<V>,
                      "flatten needs a view whose elements are sequences with begin() and end() "
                      "or views; transform each element into one first (a C string into a "
                      "std::string_view)");
        return detail::failed_stage{};
    }
}

#endif // RILL_FLATTEN_HPP
