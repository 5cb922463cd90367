// The match adaptor: a view of the elements a predicate accepts, `v | match(p)`. Its
// regular-expression form, grep, has a header of its own, so that match costs no <regex>.
//
// A complete walk calls the predicate once per inner element and current() never calls it. A
// temporary predicate is moved into the view; a named one is referred to, so it must outlive
// the view and later changes to it show.
#ifndef RILL_MATCH_HPP
#define RILL_MATCH_HPP

#include <rill/container.hpp>
#include <rill/core.hpp>

#include <type_traits>
#include <utility>

namespace detail {

template <class F, class A, class = void>
inline constexpr bool is_predicate_v = false;
template <class F, class A>
inline constexpr bool is_predicate_v<F, A, std::enable_if_t<std::is_invocable_v<F, A>>> =
    std::is_constructible_v<bool, std::invoke_result_t<F, A>>;

} // namespace detail

/// The holder of match: the predicate itself for a temporary, a reference to it for a named one.
template <class F>
struct match_class : detail::holder {
    F func;
    explicit match_class(F&& f) : func(std::forward<F>(f)) {}
};

/// Keeps the elements of a view that f accepts: `v | match(f)`.
template <class F>
detail::unless_rill_object_t<F, match_class<F>> match(F&& f) {
    return match_class<F>(std::forward<F>(f));
}

namespace detail {
/// match named without its call.
template <class F, class D>
struct require_call<match_class<F>, D> {
    static_assert(always_false<D>, "match is a function: write match(predicate)");
};
} // namespace detail

/// A view of the elements of V that predicate accepts.
template <class V, class F, std::enable_if_t<is_view_v<V>, bool> = true>
class [[nodiscard]] match_view : public detail::iterable<match_view<V, F, true>> {
    template <class, class>
    friend struct detail::walker;

    V view_;
    detail::box<F> predicate_;

public:
    using element_type = detail::element_t<V>;

    /// Matches a copy of v with f, or with a reference to f when F is a reference type.
    explicit match_view(V const& v, F const& f) : view_(v), predicate_(f) {}

    // The positioning steps call the inner view in several places, so they are left to the
    // optimiser: forced inline, they would copy the inner code at every layer.
    bool first() {
        if (!view_.first())
            return false;
        return nextValid();
    }
    RILL_ALWAYS_INLINE detail::reference_t<V> current() { return view_.current(); }
    bool next() {
        if (!view_.next())
            return false;
        return nextValid();
    }
    // Walking backwards is offered only over a view that walks backwards itself.
    template <class W = V, std::enable_if_t<walks_backward_v<W>, bool> = true>
    bool last() {
        if (!view_.last())
            return false;
        return previousValid();
    }
    template <class W = V, std::enable_if_t<walks_backward_v<W>, bool> = true>
    bool previous() {
        if (!view_.previous())
            return false;
        return previousValid();
    }

private:
    template <class E>
    RILL_ALWAYS_INLINE bool accepts(E&& element) {
        return static_cast<bool>(detail::invoke(predicate_.get(), static_cast<E&&>(element)));
    }

    // Steps forwards from the inner position to the first element accepted; false at the end.
    bool nextValid() {
        while (!accepts(view_.current())) {
            if (!view_.next())
                return false;
        }
        return true;
    }

    // Steps backwards from the inner position to the first element accepted; false at the front.
    bool previousValid() {
        while (!accepts(view_.current())) {
            if (!detail::backward_previous(view_))
                return false;
        }
        return true;
    }
};

namespace detail {

/// A match view walks its inner view and hands on what the predicate accepts, testing each
/// element once, as its protocol walk does. A filter view walks the same way with a test of
/// its own, which is why the walks take the test as a parameter.
template <class V, class F, bool B>
struct walker<match_view<V, F, B>>
    : passing_walker<&match_view<V, F, B>::view_, passes::position, passes::elements> {
    using view_type = match_view<V, F, B>;

    /// The sink of the inner walk: tests each element, hands on the accepted ones. The test is
    /// the predicate itself where it can be called as it is, so that an unoptimised build
    /// makes no call of rill's in between.
    template <class Test, class Limit, class Sink>
    RILL_ALWAYS_INLINE static auto accepted(Test& test, Limit& limit, Sink& sink) {
        if constexpr (std::is_same_v<Limit, no_limit>)
            return [&test, &sink](auto&& e) RILL_ALWAYS_INLINE {
                if (!test(e))
                    return true;
                return sink(static_cast<decltype(e)&&>(e));
            };
        else
            return [&](auto&& e) RILL_ALWAYS_INLINE {
                if (test(e))
                    return sink(static_cast<decltype(e)&&>(e)) && limit.spend();
                return true;
            };
    }
    template <class Test, class Limit, class Sink>
    RILL_ALWAYS_INLINE static void walk_testing(V& inner, Test&& test, Limit limit, Sink& sink) {
        walker<V>::walk(inner, no_limit{}, accepted(test, limit, sink));
    }
    template <class Test, class Limit, class Sink>
    RILL_ALWAYS_INLINE static void walk_back_testing(V& inner, Test&& test, Limit limit,
                                                     Sink& sink) {
        walker<V>::walk_back(inner, no_limit{}, accepted(test, limit, sink));
    }

    template <class Limit, class Sink>
    RILL_ALWAYS_INLINE static void walk(view_type& v, Limit limit, Sink&& sink) {
        walk_testing(v.view_, tester(v), limit, sink);
    }
    template <class Limit, class Sink>
    RILL_ALWAYS_INLINE static void walk_back(view_type& v, Limit limit, Sink&& sink) {
        walk_back_testing(v.view_, tester(v), limit, sink);
    }
    // From an element accepted already: hand it on, then walk on testing the rest.
    template <class Limit, class Sink>
    static void walk_on(view_type& v, Limit limit, Sink&& sink) {
        if (!sink(v.view_.current()) || !limit.spend() || !v.view_.next())
            return;
        auto&& test = tester(v);
        walker<V>::walk_on(v.view_, no_limit{}, accepted(test, limit, sink));
    }
    template <class Limit, class Sink>
    static void walk_back_on(view_type& v, Limit limit, Sink&& sink) {
        if (!sink(v.view_.current()) || !limit.spend() || !backward_previous(v.view_))
            return;
        auto&& test = tester(v);
        walker<V>::walk_back_on(v.view_, no_limit{}, accepted(test, limit, sink));
    }
    /// Counts what the test accepts in one walk of the inner view, testing each element once,
    /// as the steps of next() do; nothing else is read. One word counts: a walk that tests 2^64
    /// elements would run for centuries.
    template <class Test>
    RILL_ALWAYS_INLINE static exact_size tally_testing(V& inner, Test&& test) {
        std::uint64_t accepted = 0;
        walker<V>::walk(inner, no_limit{}, [&](auto&& e) RILL_ALWAYS_INLINE {
            accepted += test(e) ? 1 : 0;
            return true;
        });
        return accepted;
    }
    static exact_size tally(view_type& v) { return tally_testing(v.view_, tester(v)); }

private:
    // The predicate itself, or a pointer to a member called through detail::invoke.
    RILL_ALWAYS_INLINE static decltype(auto) tester(view_type& v) {
        auto& p = v.predicate_.get();
        if constexpr (std::is_member_pointer_v<remove_cvref_t<decltype(p)>>)
            return [&p](auto&& e) RILL_ALWAYS_INLINE { return static_cast<bool>(invoke(p, e)); };
        else
            return p;
    }
};

} // namespace detail

template <class V, class F, std::enable_if_t<is_view_v<V>, bool> = true>
auto operator|(V const& v, match_class<F> const& h) {
    if constexpr (detail::is_predicate_v<F&, detail::reference_t<V>>) {
        return match_view<V, F, true>(v, h.func);
    } else {
        static_assert(detail::always_false<F>,
                      "match needs a predicate that takes the view's elements and returns "
                      "something usable as bool; adapt its parameter or its result");
        return detail::failed_stage{};
    }
}

#endif // RILL_MATCH_HPP
