// The filter adaptor: a view without the elements a predicate accepts, `v | filter(p)`, the
// opposite of match.
//
// A filter view keeps a copy of the predicate, also of a named one, behind a
// std::function<bool(T)> over the element type T, so its type does not depend on the
// predicate's. The predicate so receives each element as a copy of type T.
#ifndef RILL_FILTER_HPP
#define RILL_FILTER_HPP

#include <rill/container.hpp>
#include <rill/core.hpp>
#include <rill/match.hpp>

#include <functional> // std::function
#include <type_traits>
#include <utility>

/// Whether std::function::target can find the callable inside the wrapper: libc++ offers it
/// only with RTTI.
#if !defined(RILL_STD_FUNCTION_TARGET)
#if defined(_LIBCPP_VERSION) && defined(_LIBCPP_NO_RTTI)
#define RILL_STD_FUNCTION_TARGET 0
#else
#define RILL_STD_FUNCTION_TARGET 1
#endif
#endif

namespace detail {

/// Answers the opposite of the callable it holds.
template <class F>
class negated {
public:
    explicit negated(F f) : f_(std::move(f)) {}

    template <class A>
    RILL_ALWAYS_INLINE bool operator()(A&& a) {
        return !static_cast<bool>(detail::invoke(f_, static_cast<A&&>(a)));
    }

private:
    F f_;
};

/// Selects the filter_view constructor that wraps the predicate itself.
struct negate_predicate_tag {};

} // namespace detail

/// The holder of filter: the predicate itself for a temporary, a reference to a named one until
/// the view is built, which copies it either way.
template <class F>
struct filter_class : detail::holder {
    F func;
    explicit filter_class(F&& f) : func(std::forward<F>(f)) {}
};

/// Removes the elements of a view that f accepts: `v | filter(f)`.
template <class F>
detail::unless_rill_object_t<F, filter_class<F>> filter(F&& f) {
    return filter_class<F>(std::forward<F>(f));
}

namespace detail {
/// filter named without its call.
template <class F, class D>
struct require_call<filter_class<F>, D> {
    static_assert(always_false<D>, "filter is a function: write filter(predicate)");
};
} // namespace detail

/// A view of the elements of V that a predicate rejects: a match view over the negated predicate.
template <class V, std::enable_if_t<is_view_v<V>, bool> = true>
class [[nodiscard]] filter_view
    : public match_view<V, std::function<bool(detail::element_t<V>)>, true> {
    using element = detail::element_t<V>;
    using predicate_type = std::function<bool(element)>;
    using base = match_view<V, predicate_type, true>;

    template <class, class>
    friend struct detail::walker;

    // How a walk tests an element: find_ finds the callable to test with inside the wrapper,
    // test_ calls it. Where the pipe built the wrapper around the negated predicate, and can
    // find it there, a walk calls it through one plain pointer instead of through the wrapper
    // on every element; otherwise the callable is the wrapper itself.
    void* (*find_)(predicate_type&) = [](predicate_type& p) -> void* { return &p; };
    bool (*test_)(void*, element) = &test_with<predicate_type>;

    // A function rather than a lambda, whose conversion to a pointer adds a call per element in
    // unoptimised builds.
    template <class N>
    static bool test_with(void* test, element e) {
        return (*static_cast<N*>(test))(static_cast<element&&>(e));
    }

    // The negated predicate is made inside the base's wrapper, which starts out empty: a
    // wrapper made first and copied in is copied through its manager, and g++ at -O1, seeing
    // that an empty callable wrote none of the wrapper's storage, warns that it may be read
    // uninitialised.
    template <class N>
    void negate(N&& negated) {
        detail::walker<filter_view>::predicate_of(*this) = static_cast<N&&>(negated);
    }

public:
    /// Filters a copy of v with a copy of p.
    explicit filter_view(V const& v, predicate_type const& p) : base(v, predicate_type()) {
        negate(detail::negated<predicate_type>(p));
    }

    /// Filters a copy of v with a copy of f, held directly by the std::function.
    template <class F>
    explicit filter_view(detail::negate_predicate_tag, V const& v, F const& f)
        : base(v, predicate_type()) {
        negate(detail::negated<std::decay_t<F>>(f));
#if RILL_STD_FUNCTION_TARGET
        find_ = [](predicate_type& p) -> void* {
            return p.template target<detail::negated<std::decay_t<F>>>();
        };
        test_ = &test_with<detail::negated<std::decay_t<F>>>;
#endif
    }
};

namespace detail {

/// A filter view walks as the match view it is, testing through its plain pointer: one walk
/// of the inner view, whichever callable the test reaches.
template <class V, bool B>
struct walker<filter_view<V, B>> : walker<match_view<V, std::function<bool(element_t<V>)>, true>> {
    using view_type = filter_view<V, B>;
    using match_walker = walker<match_view<V, std::function<bool(element_t<V>)>, true>>;

    template <class Limit, class Sink>
    RILL_ALWAYS_INLINE static void walk(view_type& v, Limit limit, Sink&& sink) {
        match_walker::walk_testing(v.view_, tester(v), limit, sink);
    }
    template <class Limit, class Sink>
    RILL_ALWAYS_INLINE static void walk_back(view_type& v, Limit limit, Sink&& sink) {
        match_walker::walk_back_testing(v.view_, tester(v), limit, sink);
    }
    static exact_size tally(view_type& v) {
        return match_walker::tally_testing(v.view_, tester(v));
    }

    /// The wrapper the view tests with, for its constructor to fill.
    static std::function<bool(element_t<V>)>& predicate_of(view_type& v) {
        return v.predicate_.get();
    }

private:
    // The test is read before find_ runs: to the optimiser that call may change the view, and a
    // test read after it stays an indirect call where it could have been inlined.
    RILL_ALWAYS_INLINE static auto tester(view_type& v) {
        auto const test = v.test_;
        void* const callable = v.find_(v.predicate_.get());
        return [callable, test](auto const& e) RILL_ALWAYS_INLINE { return test(callable, e); };
    }
};

} // namespace detail

template <class V, class F, std::enable_if_t<is_view_v<V>, bool> = true>
auto operator|(V const& v, filter_class<F> const& h) {
    using callable = std::decay_t<F>;
    if constexpr (std::is_copy_constructible_v<callable> &&
                  detail::is_predicate_v<callable&, detail::element_t<V>>) {
        return filter_view<V, true>(detail::negate_predicate_tag{}, v, h.func);
    } else {
        static_assert(detail::always_false<F>,
                      "filter needs a copyable predicate that takes the view's elements and "
                      "returns something usable as bool; adapt its parameter or its result, and "
                      "share move-only state through a pointer");
        return detail::failed_stage{};
    }
}

#endif // RILL_FILTER_HPP
