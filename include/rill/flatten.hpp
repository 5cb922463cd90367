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
// A flatten view walks backwards where the view below and the views of its elements do; it
// comes back on from either end by starting over with first() or last(). Its length is unknown
// (it depends on every element); it jumps through each element's view, element by element.
#ifndef RILL_FLATTEN_HPP
#define RILL_FLATTEN_HPP

#include <rill/concat.hpp> // the elements of a flatten view with a separator
#include <rill/container.hpp>
#include <rill/core.hpp>

#include <array> // a built-in array separator is copied into one
#include <cstddef>
#include <cstdint>
#include <string_view> // a character array separator is its text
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
    static constexpr bool walks_backward =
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

    V outer_;
    detail::flatten_slot<inner_view, parts::held, typename parts::element> inner_;
    detail::edge edge_ = detail::edge::on;

public:
    using element_type = detail::element_t<inner_view>;

    /// Flattens a copy of v.
    explicit flatten_view(V const& v) : outer_(v) {}

    bool first() {
        if (!outer_.first())
            return detail::step_off_end(edge_);
        return enter_forwards();
    }
    RILL_ALWAYS_INLINE detail::reference_t<inner_view> current() { return inner_.view().current(); }
    bool next() {
        if (edge_ == detail::edge::in_front)
            return first();
        if (inner_.next())
            return true;
        if (outer_.next())
            return enter_forwards();
        return detail::step_off_end(edge_);
    }
    template <bool B = parts::walks_backward, std::enable_if_t<B, bool> = true>
    bool last() {
        if (!detail::backward_last(outer_))
            return detail::step_off_front(edge_);
        return enter_backwards();
    }
    template <bool B = parts::walks_backward, std::enable_if_t<B, bool> = true>
    bool previous() {
        if (edge_ == detail::edge::past_end)
            return last();
        if (inner_.previous())
            return true;
        if (outer_.previous())
            return enter_backwards();
        return detail::step_off_front(edge_);
    }

private:
    // From the outer element the position is on, opens elements forwards until one has an
    // element; false past the end.
    bool enter_forwards() {
        do {
            inner_.open(outer_.current());
            if (inner_.first()) {
                edge_ = detail::edge::on;
                return true;
            }
        } while (outer_.next());
        return detail::step_off_end(edge_);
    }
    // As enter_forwards, backwards onto the last element of the first element that has one.
    bool enter_backwards() {
        do {
            inner_.open(outer_.current());
            if (inner_.last()) {
                edge_ = detail::edge::on;
                return true;
            }
        } while (detail::backward_previous(outer_));
        return detail::step_off_front(edge_);
    }

    // n calls of next() at once, from an element: each element's view jumps, and the failed
    // step off its end is the step onto the next element's first.
    std::uint64_t advance(std::uint64_t n) {
        if (edge_ != detail::edge::on)
            return detail::protocol_walker<flatten_view>::advance(*this, n);
        for (;;) {
            std::uint64_t const missing = inner_.advance(n);
            if (missing == 0)
                return 0;
            if (!outer_.next()) {
                detail::step_off_end(edge_);
                return missing;
            }
            if (!enter_forwards())
                return missing;
            n = missing - 1;
        }
    }
    // n calls of previous() at once, from an element.
    std::uint64_t retreat(std::uint64_t n) {
        if (edge_ != detail::edge::on)
            return detail::protocol_walker<flatten_view>::retreat(*this, n);
        for (;;) {
            std::uint64_t const missing = inner_.retreat(n);
            if (missing == 0)
                return 0;
            if (!detail::backward_previous(outer_)) {
                detail::step_off_front(edge_);
                return missing;
            }
            if (!enter_backwards())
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
        walker<V>::walk(v.outer_, no_limit{}, each_element<true>(hand, stopped));
    }
    template <class Limit, class Sink>
    static void walk_back(view_type& v, Limit limit, Sink&& sink) {
        require_backward_walk<view_type>();
        if constexpr (flatten_parts<V>::walks_backward) {
            bool stopped = false;
            auto hand = handed(limit, sink, stopped);
            walker<V>::walk_back(v.outer_, no_limit{}, each_element<false>(hand, stopped));
        }
    }
    // From an element: the rest of the current element's view, then the elements after it.
    template <class Limit, class Sink>
    static void walk_on(view_type& v, Limit limit, Sink&& sink) {
        bool stopped = false;
        auto hand = handed(limit, sink, stopped);
        walker<inner_view>::walk_on(v.inner_.view(), no_limit{}, hand);
        if (!stopped && v.outer_.next())
            walker<V>::walk_on(v.outer_, no_limit{}, each_element<true>(hand, stopped));
    }
    template <class Limit, class Sink>
    static void walk_back_on(view_type& v, Limit limit, Sink&& sink) {
        bool stopped = false;
        auto hand = handed(limit, sink, stopped);
        walker<inner_view>::walk_back_on(v.inner_.view(), no_limit{}, hand);
        if (!stopped && backward_previous(v.outer_))
            walker<V>::walk_back_on(v.outer_, no_limit{}, each_element<false>(hand, stopped));
    }
    static std::uint64_t advance(view_type& v, std::uint64_t n) { return v.advance(n); }
    template <class W = V, std::enable_if_t<flatten_parts<W>::walks_backward, bool> = true>
    static std::uint64_t retreat(view_type& v, std::uint64_t n) {
        return v.retreat(n);
    }
    template <class W = V,
              std::enable_if_t<has_same_position_v<W> &&
                                   (flatten_parts<W>::held || has_same_position_v<inner_view>),
                               bool> = true>
    static bool same_position(view_type const& a, view_type const& b) {
        return walker<W>::same_position(a.outer_, b.outer_) && a.inner_.same_position(b.inner_);
    }
};

} // namespace detail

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

// --- flatten(separator): the same walk, with a separator between the elements ---------------
//
// `v | flatten(separator)` yields the elements of each element as flatten() does, and between
// two elements (empty ones too, as std::views::join_with does) the separator: one element, when
// an element can be made from it, or otherwise a sequence of them (a view, a container, a
// built-in array; an array of characters is its text, without the terminating zero). The
// separator is kept in the holder by value and, as a sequence, viewed by the view: a view is
// copied, a container owned. Walking backwards needs the separator's view to walk backwards
// too; a single element always does.

/// The holder of flatten(separator): the separator, by value.
template <class S>
struct flatten_with_class : detail::holder {
    S separator;
    explicit flatten_with_class(S s) : separator(std::move(s)) {}
};

namespace detail {

/// What a separator argument is kept as: a character array as its text, anything else decayed.
template <class S, class T = remove_cvref_t<S>, class = void>
struct separator_kept {
    using type = std::decay_t<S>;
};
template <class S, class Ch, std::size_t N>
struct separator_kept<S, Ch[N], std::enable_if_t<std::is_same_v<std::remove_cv_t<Ch>, char>>> {
    using type = std::basic_string_view<std::remove_cv_t<Ch>>;
};
template <class S, class T, std::size_t N>
struct separator_kept<S, T[N], std::enable_if_t<!std::is_same_v<std::remove_cv_t<T>, char>>> {
    using type = std::array<std::remove_cv_t<T>, N>;
};

template <class S>
using separator_kept_t = typename separator_kept<S>::type;

template <class Ch, std::size_t N, std::enable_if_t<std::is_same_v<Ch, char>, bool> = true>
std::basic_string_view<Ch> keep_separator(Ch const (&s)[N]) {
    return std::basic_string_view<Ch>(s, N != 0 && s[N - 1] == Ch() ? N - 1 : N);
}
template <class T, std::size_t N, std::enable_if_t<!std::is_same_v<T, char>, bool> = true>
std::array<T, N> keep_separator(T const (&s)[N]) {
    return ::to_array(s);
}
template <class S, std::enable_if_t<!std::is_array_v<remove_cvref_t<S>>, bool> = true>
std::decay_t<S> keep_separator(S&& s) {
    return static_cast<S&&>(s);
}

namespace types {
/// A separator that is one element: no view, just the element, kept in the flatten view.
template <class T>
struct one_separator {
    T value;
};
} // namespace types
using types::one_separator;

/// How a flatten view with separator P steps through it: P's own protocol, or for one element,
/// first and last on it and no step further.
template <class P>
struct separator_steps {
    using reference = reference_t<P>;
    RILL_ALWAYS_INLINE static bool first(P& p) { return p.first(); }
    RILL_ALWAYS_INLINE static bool next(P& p) { return p.next(); }
    RILL_ALWAYS_INLINE static bool last(P& p) { return backward_last(p); }
    RILL_ALWAYS_INLINE static bool previous(P& p) { return backward_previous(p); }
    RILL_ALWAYS_INLINE static reference current(P& p) { return p.current(); }
    static constexpr bool walks_backward = walks_backward_v<P>;
    template <class Sink>
    RILL_ALWAYS_INLINE static bool walk(P& p, bool forwards, Sink& sink) {
        bool go_on = true;
        auto hand = [&](auto&& e) RILL_ALWAYS_INLINE {
            go_on = sink(static_cast<decltype(e)&&>(e));
            return go_on;
        };
        if (forwards)
            walker<P>::walk(p, no_limit{}, hand);
        else if constexpr (walks_backward_v<P>)
            walker<P>::walk_back(p, no_limit{}, hand);
        return go_on;
    }
    static bool same_position(P const& a, P const& b) { return walker<P>::same_position(a, b); }
};
template <class T>
struct separator_steps<one_separator<T>> {
    using reference = T const&;
    RILL_ALWAYS_INLINE static bool first(one_separator<T>&) { return true; }
    RILL_ALWAYS_INLINE static bool next(one_separator<T>&) { return false; }
    RILL_ALWAYS_INLINE static bool last(one_separator<T>&) { return true; }
    RILL_ALWAYS_INLINE static bool previous(one_separator<T>&) { return false; }
    RILL_ALWAYS_INLINE static reference current(one_separator<T>& p) { return p.value; }
    static constexpr bool walks_backward = true;
    template <class Sink>
    RILL_ALWAYS_INLINE static bool walk(one_separator<T> const& p, bool, Sink& sink) {
        return sink(p.value);
    }
    static bool same_position(one_separator<T> const&, one_separator<T> const&) { return true; }
};

/// What a flatten view over V with separator S (as kept) holds: one element where an element
/// can be made from S, the view of the sequence otherwise; void for neither.
template <class E, class S, class = void>
struct separator_part {
    using type = void;
};
template <class E, class S>
struct separator_part<E, S, std::enable_if_t<std::is_constructible_v<E, S const&>>> {
    using type = one_separator<E>;
};
template <class E, class S>
struct separator_part<E, S,
                      std::enable_if_t<!std::is_constructible_v<E, S const&> &&
                                       (is_view_v<S> || is_container_v<S>)>> {
    using type = view_of_t<S>;
};
template <class V, class S>
using separator_part_t =
    typename separator_part<element_t<typename flatten_parts<V>::inner_view>, S>::type;

template <class V, class P, class = void>
struct flatten_with_reference {};
template <class V, class P>
struct flatten_with_reference<
    V, P,
    std::void_t<typename concat_reference<reference_t<typename flatten_parts<V>::inner_view>,
                                          typename separator_steps<P>::reference>::type>> {
    using type = typename concat_reference<reference_t<typename flatten_parts<V>::inner_view>,
                                           typename separator_steps<P>::reference>::type;
};

template <class V, class P, class = void>
inline constexpr bool has_flatten_with_reference_v = false;
template <class V, class P>
inline constexpr bool
    has_flatten_with_reference_v<V, P, std::void_t<typename flatten_with_reference<V, P>::type>> =
        true;

} // namespace detail

/// Walks the elements of each element of a view with separator between them:
/// `v | flatten(", ")`, `v | flatten(0)`.
template <class S>
flatten_with_class<detail::separator_kept_t<S>> flatten(S&& separator) {
    return flatten_with_class<detail::separator_kept_t<S>>(
        detail::keep_separator(static_cast<S&&>(separator)));
}

/// A view of the elements of each element of V, with the separator P between them.
template <class V, class P, std::enable_if_t<is_view_v<V>, bool> = true>
class [[nodiscard]] flatten_with_view : public detail::iterable<flatten_with_view<V, P, true>> {
    template <class, class>
    friend struct detail::walker;

    using parts = detail::flatten_parts<V>;
    using inner_view = typename parts::inner_view;
    using steps = detail::separator_steps<P>;
    using reference = typename detail::flatten_with_reference<V, P>::type;
    static constexpr bool walks_backward = parts::walks_backward && steps::walks_backward;

    V outer_;
    P separator_;
    detail::flatten_slot<inner_view, parts::held, typename parts::element> inner_;
    // On the separator (on_separator), the outer view is on the element after it when it was
    // reached forwards, on the one before it when reached backwards.
    detail::edge edge_ = detail::edge::past_end;
    bool outer_before_ = false; // on the separator: the outer view is on the element before it

public:
    using element_type = detail::remove_cvref_t<reference>;

    /// Flattens a copy of v with separator s between its elements.
    flatten_with_view(V const& v, P const& s) : outer_(v), separator_(s) {}

    bool first() {
        if (!outer_.first())
            return detail::step_off_end(edge_);
        return enter_forwards();
    }
    reference current() {
        if (edge_ == detail::edge::on_separator)
            return steps::current(separator_);
        return inner_.view().current();
    }
    bool next() {
        switch (edge_) {
        case detail::edge::on:
            return inner_.next() || leave_forwards();
        case detail::edge::on_separator:
            if (steps::next(separator_))
                return true;
            if (outer_before_)
                outer_.next();
            return enter_forwards();
        case detail::edge::in_front:
            return first();
        default:
            break;
        }
        return false;
    }
    template <bool B = walks_backward, std::enable_if_t<B, bool> = true>
    bool last() {
        if (!outer_.last())
            return detail::step_off_front(edge_);
        return enter_backwards();
    }
    template <bool B = walks_backward, std::enable_if_t<B, bool> = true>
    bool previous() {
        switch (edge_) {
        case detail::edge::on:
            return inner_.previous() || leave_backwards();
        case detail::edge::on_separator:
            if (steps::previous(separator_))
                return true;
            if (!outer_before_)
                outer_.previous();
            return enter_backwards();
        case detail::edge::past_end:
            return last();
        default:
            break;
        }
        return false;
    }

private:
    // Onto the first element of the outer element the position is on, or past it.
    bool enter_forwards() {
        inner_.open(outer_.current());
        if (inner_.first()) {
            edge_ = detail::edge::on;
            return true;
        }
        return leave_forwards();
    }
    // From the end of the outer element the position is on: the separator, if an element follows.
    bool leave_forwards() {
        for (;;) {
            if (!outer_.next())
                return detail::step_off_end(edge_);
            if (steps::first(separator_)) {
                edge_ = detail::edge::on_separator;
                outer_before_ = false;
                return true;
            }
            inner_.open(outer_.current());
            if (inner_.first()) {
                edge_ = detail::edge::on;
                return true;
            }
        }
    }
    bool enter_backwards() {
        inner_.open(outer_.current());
        if (inner_.last()) {
            edge_ = detail::edge::on;
            return true;
        }
        return leave_backwards();
    }
    bool leave_backwards() {
        for (;;) {
            if (!detail::backward_previous(outer_))
                return detail::step_off_front(edge_);
            if (steps::last(separator_)) {
                edge_ = detail::edge::on_separator;
                outer_before_ = true;
                return true;
            }
            inner_.open(outer_.current());
            if (inner_.last()) {
                edge_ = detail::edge::on;
                return true;
            }
        }
    }
};

namespace detail {

/// A flatten view with a separator walks the view below, and each element's view and the
/// separator within that walk.
template <class V, class P, bool B>
struct walker<flatten_with_view<V, P, B>> : protocol_walker<flatten_with_view<V, P, B>> {
    using view_type = flatten_with_view<V, P, B>;
    using inner_view = typename flatten_parts<V>::inner_view;
    using steps = separator_steps<P>;

    template <bool Forwards, class Limit, class Sink>
    static void walk_all(view_type& v, Limit limit, Sink& sink) {
        bool stopped = false;
        bool started = false;
        auto hand = [&](auto&& e) RILL_ALWAYS_INLINE {
            stopped = !sink(static_cast<decltype(e)&&>(e)) || !limit.spend();
            return !stopped;
        };
        auto each = [&](auto&& e) {
            if (started && !steps::walk(v.separator_, Forwards, hand))
                return false;
            started = true;
            inner_view inner(e);
            if constexpr (Forwards)
                walker<inner_view>::walk(inner, no_limit{}, hand);
            else
                walker<inner_view>::walk_back(inner, no_limit{}, hand);
            return !stopped;
        };
        if constexpr (Forwards)
            walker<V>::walk(v.outer_, no_limit{}, each);
        else
            walker<V>::walk_back(v.outer_, no_limit{}, each);
    }
    template <class Limit, class Sink>
    static void walk(view_type& v, Limit limit, Sink&& sink) {
        walk_all<true>(v, limit, sink);
    }
    template <class Limit, class Sink>
    static void walk_back(view_type& v, Limit limit, Sink&& sink) {
        require_backward_walk<view_type>();
        if constexpr (view_type::walks_backward)
            walk_all<false>(v, limit, sink);
    }
    template <class W = V,
              std::enable_if_t<has_same_position_v<W> &&
                                   (flatten_parts<W>::held || has_same_position_v<inner_view>),
                               bool> = true>
    static bool same_position(view_type const& a, view_type const& b) {
        if (a.edge_ != b.edge_)
            return false;
        if (a.edge_ == detail::edge::on)
            return walker<W>::same_position(a.outer_, b.outer_) && a.inner_.same_position(b.inner_);
        if (a.outer_before_ == b.outer_before_)
            return walker<W>::same_position(a.outer_, b.outer_) &&
                   steps::same_position(a.separator_, b.separator_);
        // Reached from either side: the outer view of the one that came backwards, one on.
        W ahead(a.outer_before_ ? a.outer_ : b.outer_);
        ahead.next();
        return walker<W>::same_position(ahead, a.outer_before_ ? b.outer_ : a.outer_) &&
               steps::same_position(a.separator_, b.separator_);
    }
};

} // namespace detail

template <class V, class S, std::enable_if_t<is_view_v<V>, bool> = true>
auto operator|(V const& v, flatten_with_class<S> const& h) {
    if constexpr (!detail::has_flatten_inner_v<detail::remove_cvref_t<detail::reference_t<V>>>) {
        static_assert(detail::always_false<V>,
                      "flatten needs a view whose elements are sequences with begin() and end() "
                      "or views; transform each element into one first (a C string into a "
                      "std::string_view)");
        return detail::failed_stage{};
    } else if constexpr (std::is_void_v<detail::separator_part_t<V, S>> &&
                         detail::is_single_pass_v<S>) {
        return detail::view_of(S(h.separator));
    } else if constexpr (std::is_void_v<detail::separator_part_t<V, S>>) {
        static_assert(detail::always_false<V>,
                      "flatten's separator must be one element of the flattened view's type or "
                      "a sequence of such elements (a view, a container or a built-in array)");
        return detail::failed_stage{};
    } else if constexpr (!detail::has_flatten_with_reference_v<V, detail::separator_part_t<V, S>>) {
        static_assert(detail::always_false<V>,
                      "flatten's separator must have elements of a type in common with the "
                      "flattened view's elements");
        return detail::failed_stage{};
    } else {
        using part = detail::separator_part_t<V, S>;
        using element = detail::element_t<typename detail::flatten_parts<V>::inner_view>;
        if constexpr (std::is_same_v<part, detail::one_separator<element>>)
            return flatten_with_view<V, part, true>(v, part{element(h.separator)});
        else
            return flatten_with_view<V, part, true>(v, detail::view_of(S(h.separator)));
    }
}

#endif // RILL_FLATTEN_HPP
