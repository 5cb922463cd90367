// The dedup adaptor: a view without each element equal to the one before it, `v | dedup()` by
// ==, `v | dedup(eq)` by a predicate, as std::unique keeps the first element of each run of
// equal ones.
//
// A walk reads each inner element once, keeps it for the comparison with the next one, and
// compares each adjacent pair once, in either direction; current() compares nothing. Walked
// backwards, an element is kept when the one before it differs, which the view finds by looking
// one element further back. A temporary predicate is moved into the view; a named one is
// referred to, so it must outlive the view. A dedup view walks backwards where its inner view
// does.
#ifndef RILL_DEDUP_HPP
#define RILL_DEDUP_HPP

#include <rill/chunk_by.hpp>
#include <rill/container.hpp>
#include <rill/core.hpp>

#include <type_traits>
#include <utility>

namespace detail {
namespace types {

// dedup() over floating-point elements asks for ==, as std::unique does: what -Wfloat-equal
// warns about is the user's choice here, made where they wrote dedup().
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wfloat-equal"
#endif
/// Compares with ==, for dedup().
struct equal_to {
    template <class A, class B>
    RILL_ALWAYS_INLINE auto operator()(A const& a, B const& b) const -> decltype(bool(a == b)) {
        return static_cast<bool>(a == b);
    }
};
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

} // namespace types
using types::equal_to;
} // namespace detail

/// The holder of dedup: the equality itself for a temporary, a reference to a named one.
template <class F>
struct dedup_class : detail::holder {
    F func;
    explicit dedup_class(F&& f) : func(std::forward<F>(f)) {}
};

/// Drops each element of a view equal (==) to the one before it: `v | dedup()`.
inline dedup_class<detail::equal_to> dedup() {
    return dedup_class<detail::equal_to>(detail::equal_to{});
}

/// Drops each element of a view that eq(previous, element) finds equal: `v | dedup(eq)`.
template <class F>
detail::unless_rill_object_t<F, dedup_class<F>> dedup(F&& eq) {
    return dedup_class<F>(std::forward<F>(eq));
}

namespace detail {
/// dedup named without its call.
template <class F, class D>
struct require_call<dedup_class<F>, D> {
    static_assert(always_false<D>, "dedup is a function: write dedup() or dedup(eq)");
};
} // namespace detail

/// dedup named without its call: the overloads of dedup leave nothing else to deduce.
template <class L>
auto operator|(L const&, dedup_class<detail::equal_to> (*)()) {
    return detail::uncalled_operation<dedup_class<detail::equal_to>, L>();
}

/// A view of V's elements without each one that equal finds equal to the one before it.
template <class V, class F, std::enable_if_t<is_view_v<V>, bool> = true>
class [[nodiscard]] dedup_view : public detail::iterable<dedup_view<V, F, true>> {
    template <class, class>
    friend struct detail::walker;

    V view_;
    detail::box<F> equal_;
    bool in_front_ = false; // previous() answered false on the first element

public:
    using element_type = detail::element_t<V>;

    /// Compares the elements of a copy of v with f, or with a reference to f when F is a
    /// reference type.
    explicit dedup_view(V const& v, F const& f) : view_(v), equal_(f) {}

    RILL_ALWAYS_INLINE bool first() {
        in_front_ = false;
        return view_.first();
    }
    RILL_ALWAYS_INLINE detail::reference_t<V> current() { return view_.current(); }
    bool next() {
        if (in_front_) {
            in_front_ = false;
            return view_.next();
        }
        detail::pending_element<V> before;
        before.put(view_.current());
        for (;;) {
            if (!view_.next())
                return false;
            auto&& e = view_.current();
            if (!same(before.get(), e))
                return true;
            before.put(static_cast<decltype(e)&&>(e));
        }
    }
    template <class W = V, std::enable_if_t<walks_backward_v<W>, bool> = true>
    bool last() {
        in_front_ = false;
        return view_.last() && settle_backwards();
    }
    template <class W = V, std::enable_if_t<walks_backward_v<W>, bool> = true>
    bool previous() {
        if (view_.previous())
            return settle_backwards();
        in_front_ = true;
        return false;
    }

private:
    template <class A, class B>
    RILL_ALWAYS_INLINE bool same(A const& a, B const& b) {
        return static_cast<bool>(equal_.get()(a, b));
    }

    // From an element, steps back to the first of its run: the element whose predecessor
    // differs from it, or the first element of the view.
    bool settle_backwards() {
        detail::pending_element<V> later;
        later.put(view_.current());
        for (;;) {
            if (!view_.previous())
                break;
            auto&& e = view_.current();
            if (!same(e, later.get()))
                break;
            later.put(static_cast<decltype(e)&&>(e));
        }
        // One step on from the element before the run, or from in front of the front.
        view_.next();
        return true;
    }
};

namespace detail {

/// A dedup view walks its inner view once, keeping each element for the comparison with the
/// next one.
template <class V, class F, bool B>
struct walker<dedup_view<V, F, B>>
    : passing_walker<&dedup_view<V, F, B>::view_, passes::position, passes::elements> {
    using view_type = dedup_view<V, F, B>;

    template <class Limit, class Sink>
    RILL_ALWAYS_INLINE static void walk(view_type& v, Limit limit, Sink&& sink) {
        pending_element<V> before;
        walker<V>::walk(v.view_, no_limit{}, [&](auto&& e) RILL_ALWAYS_INLINE {
            bool const kept = before.empty() || !v.same(before.get(), e);
            before.put(e);
            if (!kept)
                return true;
            return sink(static_cast<decltype(e)&&>(e)) && limit.spend();
        });
    }
};

} // namespace detail

template <class V, class F, std::enable_if_t<is_view_v<V>, bool> = true>
auto operator|(V const& v, dedup_class<F> const& h) {
    if constexpr (detail::is_relation_v<F&, detail::element_t<V> const&>) {
        return dedup_view<V, F, true>(v, h.func);
    } else {
        static_assert(detail::always_false<F>,
                      "dedup needs elements that compare with ==, or a predicate eq(previous, "
                      "element) that takes two of the view's elements and returns something "
                      "usable as bool");
        return detail::failed_stage{};
    }
}

#endif // RILL_DEDUP_HPP
