// The concat adaptor: a view's elements followed by those of another sequence, `a | concat(b)`.
//
// The other sequence is taken as a source is: a named container in place (it must outlive the
// view), a temporary container moved into the view, a built-in array copied, a view copied.
// The elements of the two parts must agree: where both parts hand out references to the same
// type, current() hands out such a reference (const where either part's is); otherwise it
// returns the two element types' std::common_type by value (an int part and a long part make
// long elements), and parts without one are rejected where they are piped. concat never hands
// out a view of a value it computed or owns: a common type that only views its characters or
// elements (std::string_view beside std::strings) is taken where the other part borrows them from
// a caller's container; where that part computes them (a transform) or owns them (a temporary
// container, split pieces), its own element type is handed out (std::string), and parts that
// cannot both make it are rejected where they are piped.
//
// A concat view walks backwards where both parts do. It knows its length where both parts do,
// and jumps through both parts.
#ifndef RILL_CONCAT_HPP
#define RILL_CONCAT_HPP

#include <rill/container.hpp>
#include <rill/core.hpp>

#include <array> // a built-in array operand is copied into one
#include <cstdint>
#include <type_traits>
#include <utility>

namespace detail {

template <class A, class B, class = void>
struct common_element {};
template <class A, class B>
struct common_element<A, B, std::void_t<std::common_type_t<A, B>>> {
    using type = std::common_type_t<A, B>;
};

/// What a concat view of parts yielding RA and RB hands out: a reference where both refer to
/// the same type, the common type of their elements by value otherwise, nothing without one.
template <class RA, class RB, class = void>
struct concat_reference : common_element<remove_cvref_t<RA>, remove_cvref_t<RB>> {};
template <class RA, class RB>
struct concat_reference<
    RA, RB,
    std::enable_if_t<std::is_lvalue_reference_v<RA> && std::is_lvalue_reference_v<RB> &&
                     std::is_same_v<remove_cvref_t<RA>, remove_cvref_t<RB>>>> {
    using element = std::remove_reference_t<RA>;
    using type = std::conditional_t<std::is_const_v<std::remove_reference_t<RA>> ||
                                        std::is_const_v<std::remove_reference_t<RB>>,
                                    std::remove_const_t<element> const&, element&>;
};

/// Whether handing out P's elements as C would make C refer to what the view computes or owns:
/// C is a view of something held elsewhere (a std::string_view, a std::span), P's elements are
/// of another type, and P does not borrow them from a caller's container.
template <class P, class C>
inline constexpr bool lends_to_v =
    is_borrowed_view_v<C> && !std::is_same_v<remove_cvref_t<reference_t<P>>, C> &&
    !borrowed_elements_v<P>;

/// What a concat view of parts A and B hands out: concat_reference of their references, except
/// that where that would be a view of a value the concat view computes or owns (std::string_view
/// over computed or owned std::strings), the owning element type of that part (std::string),
/// which both parts must then make. No type where the parts have no common type.
template <class A, class B, class = void>
struct concat_element {};
template <class A, class B>
struct concat_element<
    A, B, std::void_t<typename concat_reference<reference_t<A>, reference_t<B>>::type>> {
    using common = typename concat_reference<reference_t<A>, reference_t<B>>::type;
    using owner = std::conditional_t<
        lends_to_v<A, remove_cvref_t<common>>, element_t<A>,
        std::conditional_t<lends_to_v<B, remove_cvref_t<common>>, element_t<B>, void>>;
    using type = std::conditional_t<std::is_void_v<owner>, common, owner>;
    static constexpr bool made_by_both =
        std::is_void_v<owner> || (std::is_constructible_v<type, reference_t<A>> &&
                                  std::is_constructible_v<type, reference_t<B>>);
};

template <class A, class B, class = void>
inline constexpr bool has_concat_element_v = false;
template <class A, class B>
inline constexpr bool has_concat_element_v<A, B, std::void_t<typename concat_element<A, B>::type>> =
    true;

} // namespace detail

/// The holder of concat: the view of the sequence to append.
template <class S>
struct concat_class : detail::holder {
    S source;
    explicit concat_class(S s) : source(std::move(s)) {}
};

/// Appends a sequence's elements to a view: `a | concat(b)`.
template <class S>
auto concat(S&& s) {
    using source = detail::view_of_t<S>;
    if constexpr (!detail::is_failed_stage_v<source>)
        return concat_class<source>(detail::view_of(static_cast<S&&>(s)));
    else
        return detail::failed_stage{};
}

namespace detail {
/// concat named without its call.
template <class S, class D>
struct require_call<concat_class<S>, D> {
    static_assert(always_false<D>, "concat is a function: write concat(sequence)");
};
} // namespace detail

/// A view of A's elements followed by B's.
template <class A, class B, std::enable_if_t<is_view_v<A> && is_view_v<B>, bool> = true>
class [[nodiscard]] concat_view : public detail::iterable<concat_view<A, B, true>> {
    template <class, class>
    friend struct detail::walker;

    using reference = typename detail::concat_element<A, B>::type;
    static constexpr bool walks_backward =
        walks_backward_v<A> && walks_backward_v<B>;

    A front_;
    B back_;
    bool in_back_ = false; // which part the position is in

public:
    using element_type = detail::remove_cvref_t<reference>;

    /// Concatenates copies of a and b.
    explicit concat_view(A const& a, B const& b) : front_(a), back_(b) {}

    bool first() {
        in_back_ = false;
        if (front_.first())
            return true;
        return enter_back();
    }
    reference current() {
        if (in_back_)
            return static_cast<reference>(back_.current());
        return static_cast<reference>(front_.current());
    }
    bool next() {
        if (in_back_)
            return back_.next();
        return front_.next() || enter_back();
    }
    template <bool W = walks_backward, std::enable_if_t<W, bool> = true>
    bool last() {
        in_back_ = true;
        if (back_.last())
            return true;
        return enter_front();
    }
    template <bool W = walks_backward, std::enable_if_t<W, bool> = true>
    bool previous() {
        if (!in_back_)
            return front_.previous();
        return back_.previous() || enter_front();
    }

private:
    // From past the front's end onto the back's first element; the position stays past the
    // front's end when the back is empty, so that previous() steps back into the front.
    bool enter_back() {
        if (!back_.first())
            return false;
        in_back_ = true;
        return true;
    }
    // From in front of the back onto the front's last element, or in front of the back.
    bool enter_front() {
        if (!front_.last())
            return false;
        in_back_ = false;
        return true;
    }

    // n calls of next() at once, from an element: the failed step off the front's end is the
    // step onto the back's first element.
    std::uint64_t advance(std::uint64_t n) {
        if (in_back_)
            return detail::walker<B>::advance(back_, n);
        std::uint64_t const missing = detail::walker<A>::advance(front_, n);
        if (missing == 0 || !enter_back())
            return missing;
        return detail::walker<B>::advance(back_, missing - 1);
    }
    // n calls of previous() at once, from an element.
    std::uint64_t retreat(std::uint64_t n) {
        if (!in_back_)
            return detail::walker<A>::retreat(front_, n);
        std::uint64_t const missing = detail::walker<B>::retreat(back_, n);
        if (missing == 0 || !enter_front())
            return missing;
        return detail::walker<A>::retreat(front_, missing - 1);
    }
};

namespace detail {

template <class A, class B, bool W>
inline constexpr bool stable_elements_v<concat_view<A, B, W>> =
    stable_elements_v<A>&& stable_elements_v<B>;
template <class A, class B, bool W>
inline constexpr bool borrowed_elements_v<concat_view<A, B, W>> =
    borrowed_elements_v<A>&& borrowed_elements_v<B>;

/// A concat view walks one part, then the other, unless the sink or the limit stopped it.
template <class A, class B, bool W>
struct walker<concat_view<A, B, W>> : protocol_walker<concat_view<A, B, W>> {
    using view_type = concat_view<A, B, W>;
    using reference = typename view_type::reference;

    /// The sink of both parts' walks: hands on each element as the view's reference, spends
    /// the limit, and notes whether the walk is to stop.
    template <class Limit, class Sink>
    RILL_ALWAYS_INLINE static auto handed(Limit& limit, Sink& sink, bool& stopped) {
        return [&](auto&& e) RILL_ALWAYS_INLINE {
            stopped =
                !sink(static_cast<reference>(static_cast<decltype(e)&&>(e))) || !limit.spend();
            return !stopped;
        };
    }

    template <class Limit, class Sink>
    static void walk(view_type& v, Limit limit, Sink&& sink) {
        bool stopped = false;
        auto hand = handed(limit, sink, stopped);
        walker<A>::walk(v.front_, no_limit{}, hand);
        if (!stopped)
            walker<B>::walk(v.back_, no_limit{}, hand);
    }
    template <class Limit, class Sink>
    static void walk_back(view_type& v, Limit limit, Sink&& sink) {
        require_backward_walk<view_type>();
        if constexpr (view_type::walks_backward) {
            bool stopped = false;
            auto hand = handed(limit, sink, stopped);
            walker<B>::walk_back(v.back_, no_limit{}, hand);
            if (!stopped)
                walker<A>::walk_back(v.front_, no_limit{}, hand);
        }
    }
    template <class Limit, class Sink>
    static void walk_on(view_type& v, Limit limit, Sink&& sink) {
        bool stopped = false;
        auto hand = handed(limit, sink, stopped);
        if (v.in_back_) {
            walker<B>::walk_on(v.back_, no_limit{}, hand);
            return;
        }
        walker<A>::walk_on(v.front_, no_limit{}, hand);
        if (!stopped)
            walker<B>::walk(v.back_, no_limit{}, hand);
    }
    template <class Limit, class Sink>
    static void walk_back_on(view_type& v, Limit limit, Sink&& sink) {
        bool stopped = false;
        auto hand = handed(limit, sink, stopped);
        if (!v.in_back_) {
            walker<A>::walk_back_on(v.front_, no_limit{}, hand);
            return;
        }
        walker<B>::walk_back_on(v.back_, no_limit{}, hand);
        if (!stopped)
            walker<A>::walk_back(v.front_, no_limit{}, hand);
    }
    static std::uint64_t advance(view_type& v, std::uint64_t n) { return v.advance(n); }
    /// Counts each part on its own: its size where it knows it, its own count otherwise.
    static exact_size tally(view_type& v) { return part_tally(v.front_) + part_tally(v.back_); }
    template <class V = view_type, std::enable_if_t<V::walks_backward, bool> = true>
    static std::uint64_t retreat(view_type& v, std::uint64_t n) {
        return v.retreat(n);
    }
    template <class X = A,
              std::enable_if_t<has_same_position_v<X> && has_same_position_v<B>, bool> = true>
    static bool same_position(view_type const& a, view_type const& b) {
        if (a.in_back_ != b.in_back_)
            return false;
        return a.in_back_ ? walker<B>::same_position(a.back_, b.back_)
                          : walker<X>::same_position(a.front_, b.front_);
    }
    template <class X = A,
              std::enable_if_t<has_known_size_v<X> && has_known_size_v<B>, bool> = true>
    static exact_size size(view_type const& v) {
        return walker<X>::size(v.front_) + walker<B>::size(v.back_);
    }

private:
    template <class P>
    static exact_size part_tally(P& part) {
        if constexpr (has_known_size_v<P>)
            return walker<P>::size(part);
        else
            return walker<P>::tally(part);
    }
};

} // namespace detail

template <class A, class S, std::enable_if_t<is_view_v<A>, bool> = true>
auto operator|(A const& a, concat_class<S> const& h) {
    if constexpr (!detail::has_concat_element_v<A, S>) {
        static_assert(detail::always_false<S>,
                      "concat needs two sequences whose elements are of one type or have a common "
                      "type; transform one of them into the other's element type first");
        return detail::failed_stage{};
    } else if constexpr (!detail::concat_element<A, S>::made_by_both) {
        static_assert(detail::always_false<S>,
                      "concat would hand out views (such as std::string_view) of elements that it "
                      "computes or owns, which are gone once it moves on; transform the parts "
                      "into one owning type (such as std::string) first");
        return detail::failed_stage{};
    } else {
        return concat_view<A, S, true>(a, h.source);
    }
}

#endif // RILL_CONCAT_HPP
