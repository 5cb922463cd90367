// The take_while and skip_while adaptors: a view's elements up to the first one a predicate
// rejects, `v | take_while(p)`, and its elements from that one on, `v | skip_while(p)`.
//
// Both call the predicate as a loop would, and current() never calls it: take_while tests each
// element it keeps and the one after the last kept, to find its end; skip_while tests each
// element it drops and the first one it keeps, and nothing after. A temporary predicate is moved
// into the view; a named one is referred to, so it must outlive the view.
//
// A take_while view walks forwards only: walked from the back it would first have to find its
// end by testing from the front. A skip_while view walks backwards where its inner view does and
// knows its length: last() drops the front as first() does, testing the same elements, then
// steps onto the inner view's last element and counts its place from there, so walking back
// stops at the first element kept and tests nothing more. Over an inner view of unknown length
// (match, filter) it walks forwards only.
#ifndef RILL_TAKE_WHILE_HPP
#define RILL_TAKE_WHILE_HPP

#include <rill/container.hpp>
#include <rill/core.hpp>
#include <rill/match.hpp>

#include <cstdint>
#include <type_traits>
#include <utility>

/// The holder of take_while: the predicate itself for a temporary, a reference to a named one.
template <class F>
struct take_while_class : detail::holder {
    F func;
    explicit take_while_class(F&& f) : func(std::forward<F>(f)) {}
};

/// Keeps the elements of a view up to the first one f rejects: `v | take_while(f)`.
template <class F>
detail::unless_rill_object_t<F, take_while_class<F>> take_while(F&& f) {
    return take_while_class<F>(std::forward<F>(f));
}

/// The holder of skip_while: the predicate itself for a temporary, a reference to a named one.
template <class F>
struct skip_while_class : detail::holder {
    F func;
    explicit skip_while_class(F&& f) : func(std::forward<F>(f)) {}
};

/// Drops the elements of a view before the first one f rejects: `v | skip_while(f)`.
template <class F>
detail::unless_rill_object_t<F, skip_while_class<F>> skip_while(F&& f) {
    return skip_while_class<F>(std::forward<F>(f));
}

namespace detail {
/// take_while named without its call.
template <class F, class D>
struct require_call<take_while_class<F>, D> {
    static_assert(always_false<D>, "take_while is a function: write take_while(predicate)");
};

/// skip_while named without its call.
template <class F, class D>
struct require_call<skip_while_class<F>, D> {
    static_assert(always_false<D>, "skip_while is a function: write skip_while(predicate)");
};
} // namespace detail

/// A view of the elements of V before the first one predicate rejects; forwards only.
template <class V, class F, std::enable_if_t<is_view_v<V>, bool> = true>
class [[nodiscard]] take_while_view : public detail::iterable<take_while_view<V, F, true>> {
    template <class, class>
    friend struct detail::walker;

    V view_;
    detail::box<F> predicate_;

public:
    using element_type = detail::element_t<V>;

    /// Takes from a copy of v with f, or with a reference to f when F is a reference type.
    explicit take_while_view(V const& v, F const& f) : view_(v), predicate_(f) {}

    bool first() { return view_.first() && accepts(view_.current()); }
    RILL_ALWAYS_INLINE detail::reference_t<V> current() { return view_.current(); }
    bool next() { return view_.next() && accepts(view_.current()); }

private:
    template <class E>
    RILL_ALWAYS_INLINE bool accepts(E&& element) {
        return static_cast<bool>(detail::invoke(predicate_.get(), static_cast<E&&>(element)));
    }
};

/// A view of the elements of V from the first one predicate rejects on.
template <class V, class F, std::enable_if_t<is_view_v<V>, bool> = true>
class [[nodiscard]] skip_while_view : public detail::iterable<skip_while_view<V, F, true>> {
    template <class, class>
    friend struct detail::walker;

    // Walking back needs the inner view's length to know where the kept elements start.
    static constexpr bool walks_backward =
        walks_backward_v<V> && detail::has_known_size_v<V>;

    V view_;
    detail::box<F> predicate_;
    std::uint64_t index_ = 0; // of the element the view is on, among those kept
    bool in_front_ = false;   // previous() answered false on the first element kept

public:
    using element_type = detail::element_t<V>;

    /// Skips from a copy of v with f, or with a reference to f when F is a reference type.
    explicit skip_while_view(V const& v, F const& f) : view_(v), predicate_(f) {}

    bool first() {
        std::uint64_t dropped;
        return drop_front(dropped);
    }
    RILL_ALWAYS_INLINE detail::reference_t<V> current() { return view_.current(); }
    bool next() {
        if (in_front_) {
            in_front_ = false;
            return true;
        }
        ++index_;
        return view_.next();
    }
    template <bool B = walks_backward, std::enable_if_t<B, bool> = true>
    bool last() {
        std::uint64_t dropped;
        if (!drop_front(dropped))
            return false;
        index_ = detail::known_size(view_).without(dropped).last_index(
            "skip_while: the last element's index does not fit in a std::uint64_t");
        return view_.last();
    }
    template <bool B = walks_backward, std::enable_if_t<B, bool> = true>
    bool previous() {
        if (index_ == 0) {
            in_front_ = true;
            return false;
        }
        --index_;
        return view_.previous();
    }

private:
    template <class E>
    RILL_ALWAYS_INLINE bool accepts(E&& element) {
        return static_cast<bool>(detail::invoke(predicate_.get(), static_cast<E&&>(element)));
    }

    // Steps the inner view from its first element to the first one rejected, counting the
    // elements dropped; false if it ends first.
    bool drop_front(std::uint64_t& dropped) {
        index_ = 0;
        in_front_ = false;
        dropped = 0;
        if (!view_.first())
            return false;
        while (accepts(view_.current())) {
            ++dropped;
            if (!view_.next())
                return false;
        }
        return true;
    }

    // n calls of next() at once, from an element: the inner view jumps.
    std::uint64_t advance(std::uint64_t n) {
        if (in_front_)
            return detail::protocol_walker<skip_while_view>::advance(*this, n);
        std::uint64_t const missing = detail::walker<V>::advance(view_, n);
        index_ += n - missing + (missing != 0); // a failed step still counts, as in next()
        return missing;
    }
    // n calls of previous() at once, from an element: the inner view jumps, up to the first
    // element kept.
    std::uint64_t retreat(std::uint64_t n) {
        if (in_front_)
            return detail::protocol_walker<skip_while_view>::retreat(*this, n);
        std::uint64_t const steps = n < index_ ? n : index_;
        detail::walker<V>::retreat(view_, steps);
        index_ -= steps;
        if (n == steps)
            return 0;
        in_front_ = true;
        return n - steps;
    }
};

namespace detail {

/// A take_while view walks its inner view, testing each element before handing it on, and stops
/// at the first one rejected.
template <class V, class F, bool B>
struct walker<take_while_view<V, F, B>>
    : passing_walker<&take_while_view<V, F, B>::view_, passes::position, passes::elements> {
    using view_type = take_while_view<V, F, B>;

    /// The sink of the inner walk: ends the walk at the first element rejected.
    template <class Sink>
    RILL_ALWAYS_INLINE static auto tested(view_type& v, Sink& sink) {
        return [&](auto&& e) RILL_ALWAYS_INLINE {
            return v.accepts(e) && sink(static_cast<decltype(e)&&>(e));
        };
    }
    template <class Limit, class Sink>
    RILL_ALWAYS_INLINE static void walk(view_type& v, Limit limit, Sink&& sink) {
        walker<V>::walk(v.view_, limit, tested(v, sink));
    }
    // From an element accepted already: hand it on, then walk on testing the rest.
    template <class Limit, class Sink>
    static void walk_on(view_type& v, Limit limit, Sink&& sink) {
        if (!sink(v.view_.current()) || !limit.spend() || !v.view_.next())
            return;
        walker<V>::walk_on(v.view_, limit, tested(v, sink));
    }
};

/// Once its front is dropped, a skip_while view walks and steps as its inner view, and walks
/// back to the first element kept.
template <class V, class F, bool B>
struct walker<skip_while_view<V, F, B>>
    : passing_walker<&skip_while_view<V, F, B>::view_, passes::position, passes::walk_on,
                     passes::elements> {
    using view_type = skip_while_view<V, F, B>;

    template <class Limit, class Sink>
    RILL_ALWAYS_INLINE static void walk_back_on(view_type& v, Limit limit, Sink&& sink) {
        walker<V>::walk_back_on(v.view_, tighter(limit, v.index_ + 1), sink);
    }
    static std::uint64_t advance(view_type& v, std::uint64_t n) { return v.advance(n); }
    template <class W = view_type, std::enable_if_t<W::walks_backward, bool> = true>
    static std::uint64_t retreat(view_type& v, std::uint64_t n) {
        return v.retreat(n);
    }
};

} // namespace detail

template <class V, class F, std::enable_if_t<is_view_v<V>, bool> = true>
auto operator|(V const& v, take_while_class<F> const& h) {
    if constexpr (detail::is_predicate_v<F&, detail::reference_t<V>>) {
        return take_while_view<V, F, true>(v, h.func);
    } else {
        static_assert(detail::always_false<F>,
                      "take_while needs a predicate that takes the view's elements and returns "
                      "something usable as bool; adapt its parameter or its result");
        return detail::failed_stage{};
    }
}

template <class V, class F, std::enable_if_t<is_view_v<V>, bool> = true>
auto operator|(V const& v, skip_while_class<F> const& h) {
    if constexpr (detail::is_predicate_v<F&, detail::reference_t<V>>) {
        return skip_while_view<V, F, true>(v, h.func);
    } else {
        static_assert(detail::always_false<F>,
                      "skip_while needs a predicate that takes the view's elements and returns "
                      "something usable as bool; adapt its parameter or its result");
        return detail::failed_stage{};
    }
}

#endif // RILL_TAKE_WHILE_HPP
