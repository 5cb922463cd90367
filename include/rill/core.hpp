// rill: lazy, composable sequence views written as | pipelines.
//
// The view protocol. A view is a small copyable value with these non-const members:
//
//   bool first();      position on the first element; false if the view is empty
//   E    current();    the element at the position: a reference or a value computed per call
//   bool next();       step forward; false once the position has moved past the last element
//   bool last();       (reversible views) position on the last element; false if empty
//   bool previous();   (reversible views) step back; false once in front of the first element
//
// Position model, for elements 0 to n-1: the position is unset, on element k, past the end or
// in front of the front. A new or copied view has no position to rely on: a consumer calls
// first() or last() before anything else. false only means "no element there", never an error.
// After next() answered false a consumer calls neither current() nor next() until first() or
// last() repositions the view; after previous() answered false, neither current() nor previous().
// Every view of rill that walks backwards also turns around at either end (over a view of the
// user's own, as far as that view does): next() from in front of the front steps back onto
// element 0, previous() from past the end back onto element n-1, whether steps or jumps took the
// position off the end. The adaptors keep where they stand for it in a detail::edge.
//
// Walking changes a view's position, never its parameters, so sinks and drivers walk a private
// copy: a view kept in a variable can be piped into sinks any number of times.
#ifndef RILL_CORE_HPP
#define RILL_CORE_HPP

// Said first, before the errors that older standards would give for everything below.
#if (defined(_MSVC_LANG) && _MSVC_LANG < 201703L) || (!defined(_MSVC_LANG) && __cplusplus < 201703L)
#error "rill needs C++17 or later: compile with -std=c++17 (MSVC: /std:c++17)"
#endif

#include <cstddef>
#include <cstdint>
#if defined(__cpp_exceptions)
#include <stdexcept> // a count or a position beyond std::uint64_t
#else
#include <cstdio>  // a count or a position beyond std::uint64_t: the message
#include <cstdlib> // a count or a position beyond std::uint64_t: std::abort
#endif
#include <iterator> // iterator categories, std::begin and std::end of sequences
#include <memory>   // std::addressof
#include <new>      // detail::box re-creates closures that cannot be assigned
#include <tuple>    // detail::value_form of tuples
#include <type_traits>
#include <utility>

/// Marks the library's own small steps, so that they are inlined even in unoptimized builds,
/// where a pipeline would otherwise cost a call per layer per element. Only a step that reaches
/// its inner view through one call is marked: inlining a step that calls its inner view in
/// several places would copy the inner code once per call at every layer of a pipeline.
#if defined(__GNUC__)
#define RILL_ALWAYS_INLINE __attribute__((always_inline))
#else
#define RILL_ALWAYS_INLINE
#endif

/// Keeps a step's rare path (a heap's rebalancing) out of the loop that walks, so that the loop
/// keeps its own values in registers.
#if defined(__GNUC__)
#define RILL_NOINLINE __attribute__((noinline))
#else
#define RILL_NOINLINE
#endif

namespace detail {

template <class...>
inline constexpr bool always_false = false;

/// Whether the build is optimised: a few loops take the shape optimisers do best with there,
/// and the one that costs least unoptimised otherwise; both make the same calls.
#if defined(__OPTIMIZE__)
inline constexpr bool optimised_build = true;
#else
inline constexpr bool optimised_build = false;
#endif

template <class T>
using remove_cvref_t = std::remove_cv_t<std::remove_reference_t<T>>;

// Detection of the protocol members, on a mutable lvalue as the drivers call them.
template <class T, class = void>
inline constexpr bool has_forward_protocol_v = false;
template <class T>
inline constexpr bool
    has_forward_protocol_v<T, std::void_t<decltype(bool(std::declval<T&>().first())),
                                          decltype(bool(std::declval<T&>().next())),
                                          decltype(std::declval<T&>().current())>> =
        !std::is_void_v<decltype(std::declval<T&>().current())>;

template <class T, class = void>
inline constexpr bool has_backward_protocol_v = false;
template <class T>
inline constexpr bool
    has_backward_protocol_v<T, std::void_t<decltype(bool(std::declval<T&>().last())),
                                           decltype(bool(std::declval<T&>().previous()))>> = true;

/// Whether a view's walks work: forwards always, backwards where it offers last() and
/// previous(). A reverse view, whose walks are its inner view's the other way, says otherwise.
template <class V>
struct walks_forward : std::true_type {};
template <class V>
struct walks_backward : std::bool_constant<has_backward_protocol_v<V>> {};

// How a sequence is walked: begin() and end() as members, or found beside its type.
namespace sequence_access {
using std::begin;
using std::end;
template <class C>
auto begin_of(C& c) -> decltype(begin(c)) {
    return begin(c);
}
template <class C>
auto end_of(C& c) -> decltype(end(c)) {
    return end(c);
}
} // namespace sequence_access
using sequence_access::begin_of;
using sequence_access::end_of;

/// The iterator of a sequence walked through A (C const, or C for a view held by value).
template <class A>
using sequence_iterator_t = decltype(begin_of(std::declval<A&>()));
template <class A>
using sequence_sentinel_t = decltype(end_of(std::declval<A&>()));

template <class I>
using category_t = typename std::iterator_traits<I>::iterator_category;

template <class I, class Tag, class = void>
inline constexpr bool has_tag_v = false;
template <class I, class Tag>
inline constexpr bool has_tag_v<I, Tag, std::void_t<category_t<I>>> =
    std::is_base_of_v<Tag, category_t<I>>;

/// Whether A (C const, or C) can be walked: begin() and end() over an input iterator, whether
/// it says so by its category or, in C++20, by modelling the iterator concepts.
template <class A, class = void>
inline constexpr bool is_sequence_v = false;
template <class A>
inline constexpr bool
    is_sequence_v<A, std::void_t<sequence_iterator_t<A>, sequence_sentinel_t<A>,
                                 decltype(std::declval<sequence_iterator_t<A>&>() !=
                                          std::declval<sequence_sentinel_t<A>&>())>> =
        has_tag_v<sequence_iterator_t<A>, std::input_iterator_tag>
#if __cplusplus >= 202002L
        || std::input_iterator<sequence_iterator_t<A>>
#endif
    ;

/// A sequence whose iterators can pass over it more than once.
template <class A, class = void>
inline constexpr bool is_multipass_v = false;
template <class A>
inline constexpr bool is_multipass_v<A, std::enable_if_t<is_sequence_v<A>>> =
    has_tag_v<sequence_iterator_t<A>, std::forward_iterator_tag>
#if __cplusplus >= 202002L
    || std::forward_iterator<sequence_iterator_t<A>>
#endif
    ;

/// A stand-in for a sequence of E that no overload of rill takes on the left of |: another
/// library's pipe object (a std::views adaptor, a range-v3 view or action) accepts it there,
/// a callable sink does not.
/// Defined, though never walked: a pipe whose return type is deduced (a composition of
/// std::views adaptors) instantiates its body while the question is asked.
template <class E>
struct foreign_sequence {
    E* begin() const { return nullptr; }
    E* end() const { return nullptr; }
};

template <class T>
inline constexpr bool is_foreign_sequence_v = false;
template <class E>
inline constexpr bool is_foreign_sequence_v<foreign_sequence<E>> = true;

} // namespace detail

/// True for every view: a type offering first(), current() and next().
template <class T>
inline constexpr bool is_view_v = detail::has_forward_protocol_v<detail::remove_cvref_t<T>>;

/// True for the views that walk backwards as well as forwards (last() and previous()), which
/// `v | reverse` and `v | last(n)` need.
template <class V>
inline constexpr bool walks_backward_v =
    detail::walks_backward<detail::remove_cvref_t<V>>::value;

/// True for the sequences a view can start from: standard containers and anything else with
/// begin() and end() over forward iterators (std::span, std::string_view, standard views),
/// never for a view of rill's.
template <class T>
inline constexpr bool is_container_v =
    !is_view_v<T> && !std::is_array_v<detail::remove_cvref_t<T>> &&
    !detail::is_foreign_sequence_v<detail::remove_cvref_t<T>> &&
    (detail::is_multipass_v<detail::remove_cvref_t<T> const> ||
     detail::is_multipass_v<detail::remove_cvref_t<T>>);

namespace detail {

/// Whether T walks once only (an input iterator over a stream), so no view can start from it.
template <class T>
inline constexpr bool is_single_pass_v =
    !is_view_v<T> && !is_container_v<T> &&
    (is_sequence_v<remove_cvref_t<T> const> || is_sequence_v<remove_cvref_t<T>>);

/// What current() yields, as written (a reference or a value type).
template <class V>
using reference_t = decltype(std::declval<V&>().current());

template <class V, class = void>
struct element_type_of {
    using type = remove_cvref_t<reference_t<V>>;
};
template <class V>
struct element_type_of<V, std::void_t<typename V::element_type>> {
    using type = typename V::element_type;
};

/// A view's element type: its element_type, or what current() yields without reference and const.
template <class V>
using element_t = typename element_type_of<V>::type;

// What a view, an iterator or a holder of rill's carries, as a base or as a template argument,
// lives in detail::types, never in detail itself: argument-dependent lookup searches the
// namespaces of those, and detail::types holds no functions (hidden friends aside), so no helper
// of rill's joins the overloads of a user's unqualified call. The names are declared in detail
// as well, where the headers use them.
namespace types {

/// Base of every holder: the right operands of | that carry an adaptor's or a sink's parameters.
/// Each adaptor's header ends with the operator| that builds its view from the view on the left
/// and the holder on the right, `v | take(3)` making take_view of a copy of v; those overloads
/// carry no comment unless they do more.
struct holder {};

} // namespace types

using types::holder;

template <class H>
inline constexpr bool is_holder_v = std::is_base_of_v<holder, remove_cvref_t<H>>;

/// Calls f with one argument as std::invoke does for callables and pointers to members, without
/// the weight of <functional>.
template <class F, class A>
RILL_ALWAYS_INLINE inline decltype(auto) invoke(F&& f, A&& a) {
    using function = remove_cvref_t<F>;
    if constexpr (std::is_member_function_pointer_v<function>) {
        if constexpr (std::is_pointer_v<remove_cvref_t<A>>)
            return ((*a).*f)();
        else
            return (static_cast<A&&>(a).*f)();
    } else if constexpr (std::is_member_object_pointer_v<function>) {
        if constexpr (std::is_pointer_v<remove_cvref_t<A>>)
            return ((*a).*f);
        else
            return (static_cast<A&&>(a).*f);
    } else {
        return static_cast<F&&>(f)(static_cast<A&&>(a));
    }
}

/// Whether V reads its elements once, front to back, from something that cannot be read again
/// (the lines of a stream): such a view never walks backwards.
template <class V>
inline constexpr bool reads_once_v = false;

/// Stops the build where an adaptor would walk a forward-only view backwards.
template <class V>
constexpr void require_backward_walk() {
    static_assert(!reads_once_v<V>,
                  "the lines of a stream are read once, front to back, so reverse and last cannot "
                  "walk them; keep them in memory with lines(stream), or read a file with "
                  "read_lines(path), which walks backwards");
    static_assert(walks_backward_v<V> || reads_once_v<V>,
                  "reverse (and so last) needs a view that can walk backwards; skip, "
                  "take_while and transform views, forward-only sequences, and enumerate, zip, "
                  "chunk and stride over views of unknown length walk forwards only, as do the "
                  "endless sources repeat(x), iterate and generate, so reverse earlier in the "
                  "pipeline, or start from a container that walks back");
}

/// The inner view's last(), where an adaptor needs to walk it backwards.
template <class V>
RILL_ALWAYS_INLINE inline bool backward_last(V& view) {
    require_backward_walk<V>();
    if constexpr (walks_backward_v<V>)
        return view.last();
    else
        return false;
}

/// The inner view's previous(), where an adaptor needs to walk it backwards.
template <class V>
RILL_ALWAYS_INLINE inline bool backward_previous(V& view) {
    require_backward_walk<V>();
    if constexpr (walks_backward_v<V>)
        return view.previous();
    else
        return false;
}

/// Where an adaptor stands for the turn-around at either end: on an element, in front of the
/// first or past the last. The adaptor says how it comes back on: straight onto the element it
/// stayed on (step_on_from_front, step_on_from_end), or by first() or last(). Two adaptors tell
/// apart two ways of being somewhere: take past its count (past_end, its inner view still on
/// the last element taken) and past its inner view's end (past_inner_end); flatten with a
/// separator on an element of an element (on) and on the separator (on_separator). A plain
/// value that the steps compare directly, which costs unoptimised builds nothing per element.
enum class edge : unsigned char { on, in_front, past_end, past_inner_end, on_separator };

/// Off the front; false, as previous() answers there.
RILL_ALWAYS_INLINE inline bool step_off_front(edge& e) {
    e = edge::in_front;
    return false;
}
/// Off the end; false, as next() answers there.
RILL_ALWAYS_INLINE inline bool step_off_end(edge& e) {
    e = edge::past_end;
    return false;
}
/// next() off an element, where the adaptor stayed on its first element: from in front back
/// onto it; past the end, false.
RILL_ALWAYS_INLINE inline bool step_on_from_front(edge& e) {
    if (e != edge::in_front)
        return false;
    e = edge::on;
    return true;
}
/// previous() off an element, where the adaptor stayed on its last element: from past the end
/// back onto it; in front, false.
RILL_ALWAYS_INLINE inline bool step_on_from_end(edge& e) {
    if (e != edge::past_end)
        return false;
    e = edge::on;
    return true;
}

/// Room for one T, or none: what std::optional offers, but with its bytes zero-filled while it
/// is empty, so that on every path the optimiser sees initialised storage and g++ draws no
/// -Wmaybe-uninitialized in users' optimised builds (as it does through std::optional in copies
/// of views and iterators).
template <class T>
class slot {
public:
    slot() = default;
    slot(slot const& other) {
        if (other.full_)
            emplace(*other);
    }
    slot(slot&& other) noexcept(std::is_nothrow_move_constructible_v<T>) {
        if (other.full_)
            emplace(std::move(*other));
    }
    slot& operator=(slot const& other) {
        if (this != &other) {
            reset();
            if (other.full_)
                emplace(*other);
        }
        return *this;
    }
    slot& operator=(slot&& other) noexcept(std::is_nothrow_move_constructible_v<T>) {
        if (this != &other) {
            reset();
            if (other.full_)
                emplace(std::move(*other));
        }
        return *this;
    }
    ~slot() { reset(); }

    template <class... A>
    T& emplace(A&&... a) {
        reset();
        ::new (static_cast<void*>(std::addressof(room_.value))) T(static_cast<A&&>(a)...);
        full_ = true;
        return room_.value;
    }
    void reset() noexcept {
        if (full_) {
            room_.value.~T();
            full_ = false;
        }
    }
    bool has_value() const noexcept { return full_; }
    explicit operator bool() const noexcept { return full_; }
    RILL_ALWAYS_INLINE T& operator*() noexcept { return room_.value; }
    RILL_ALWAYS_INLINE T const& operator*() const noexcept { return room_.value; }
    RILL_ALWAYS_INLINE T* operator->() noexcept { return address(room_.value); }
    RILL_ALWAYS_INLINE T const* operator->() const noexcept { return address(room_.value); }

private:
    // std::addressof, which unoptimised builds call out of line on every step through an
    // iterator; the builtin is what it calls.
    template <class U>
    RILL_ALWAYS_INLINE static U* address(U& u) noexcept {
#if defined(__GNUC__)
        return __builtin_addressof(u);
#else
        return std::addressof(u);
#endif
    }

    // The bytes are what the constructor writes; the value lives there once emplaced.
    union room {
        room() : bytes{} {}
        ~room() {}
        room(room const&) = delete;
        room& operator=(room const&) = delete;
        unsigned char bytes[sizeof(T)];
        T value;
    };
    room room_;
    bool full_ = false;
};

/// Holds a callable by value, or refers to it when F is a reference type, and stays
/// copy-assignable either way (closures with captures are not), so views holding one are too.
template <class F,
          bool = std::is_reference_v<F> || std::is_copy_assignable_v<std::remove_const_t<F>>,
          bool = std::is_nothrow_move_constructible_v<std::remove_const_t<F>>>
class box {
public:
    explicit box(std::remove_const_t<F> const& f) : f_(f) {}
    RILL_ALWAYS_INLINE std::remove_const_t<F>& get() { return f_; }

private:
    std::remove_const_t<F> f_;
};

/// A closure that cannot be assigned but moves without throwing: assigning copies the other
/// closure first and only then replaces this one, so a copy that throws changes nothing.
template <class F>
class box<F, false, true> {
    using value_type = std::remove_const_t<F>;

public:
    explicit box(value_type const& f) { f_.emplace(f); }
    box(box const&) = default;
    box& operator=(box const& other) {
        if (this != &other) {
            value_type copy(*other.f_);
            f_.reset();
            f_.emplace(std::move(copy));
        }
        return *this;
    }
    ~box() = default;

    RILL_ALWAYS_INLINE value_type& get() { return *f_; }

private:
    slot<value_type> f_;
};

/// A closure that can be neither assigned nor moved without a risk of throwing: two places,
/// the copy goes into the free one, and only then does it take over.
template <class F>
class box<F, false, false> {
    using value_type = std::remove_const_t<F>;

public:
    explicit box(value_type const& f) { slots_[0].emplace(f); }
    box(box const& other) { slots_[0].emplace(other.get_const()); }
    box& operator=(box const& other) {
        if (this != &other) {
            slot<value_type>& spare = slots_[1 - active_];
            spare.emplace(other.get_const());
            slots_[active_].reset();
            active_ = static_cast<unsigned char>(1 - active_);
        }
        return *this;
    }
    ~box() = default;

    RILL_ALWAYS_INLINE value_type& get() { return *slots_[active_]; }

private:
    value_type const& get_const() const { return *slots_[active_]; }

    slot<value_type> slots_[2];
    unsigned char active_ = 0;
};

template <class F, bool B, bool M>
class box<F&, B, M> {
public:
    explicit box(F& f) : f_(&f) {}
    RILL_ALWAYS_INLINE F& get() const { return *f_; }

private:
    F* f_;
};

/// No bound on how many elements an internal walk hands on.
struct no_limit {
    /// Hands on one element; answers whether more may follow.
    RILL_ALWAYS_INLINE static constexpr bool spend() { return true; }
    /// Of the n elements after the current one, how many may still be handed on.
    RILL_ALWAYS_INLINE static constexpr std::uint64_t ahead(std::uint64_t n) { return n; }
};

/// A bound on how many elements an internal walk hands on, counted down per element.
struct count_limit {
    std::uint64_t left; // never zero: a walk hands on at least the element it starts on
    RILL_ALWAYS_INLINE bool spend() { return --left != 0; }
    RILL_ALWAYS_INLINE std::uint64_t ahead(std::uint64_t n) const {
        return left - 1 < n ? left - 1 : n;
    }
};

RILL_ALWAYS_INLINE inline count_limit tighter(no_limit, std::uint64_t n) {
    return {n};
}
RILL_ALWAYS_INLINE inline count_limit tighter(count_limit l, std::uint64_t n) {
    return {l.left < n ? l.left : n};
}

/// How many elements a view has, exactly: high * 2^64 + low. A range over every std::uint64_t
/// has 2^64 elements, one more than a std::uint64_t holds, and a concat of two of them 2^65; a
/// view's type has far too few parts to reach 2^128. Positions stay std::uint64_t: where one that
/// a size gives does not fit, the operation throws std::overflow_error rather than answer
/// another one (it aborts with the message in builds without exceptions).
class exact_size {
public:
    constexpr exact_size(std::uint64_t n = 0) noexcept : high_(0), low_(n) {}
    constexpr exact_size(std::uint64_t high, std::uint64_t low) noexcept : high_(high), low_(low) {}
    /// n + 1, for the n elements after the first (the distance between two bounds).
    static constexpr exact_size one_more_than(std::uint64_t n) noexcept {
        return {n == ~std::uint64_t(0) ? 1u : 0u, n + 1};
    }
    /// a * b, for the elements of a steps of b.
    static constexpr exact_size product(std::uint64_t a, std::uint64_t b) noexcept {
        std::uint64_t const mask = 0xffffffffu;
        std::uint64_t const low_low = (a & mask) * (b & mask);
        std::uint64_t const high_low = (a >> 32) * (b & mask);
        std::uint64_t const low_high = (a & mask) * (b >> 32);
        std::uint64_t const middle = (low_low >> 32) + (high_low & mask) + (low_high & mask);
        return {(a >> 32) * (b >> 32) + (high_low >> 32) + (low_high >> 32) + (middle >> 32),
                (middle << 32) | (low_low & mask)};
    }

    RILL_ALWAYS_INLINE constexpr bool empty() const noexcept { return (high_ | low_) == 0; }
    /// Whether a std::uint64_t holds it.
    RILL_ALWAYS_INLINE constexpr bool fits() const noexcept { return high_ == 0; }
    /// The size where a std::uint64_t holds it, the largest std::uint64_t otherwise: for bounds
    /// that no walk reaches.
    RILL_ALWAYS_INLINE constexpr std::uint64_t saturated() const noexcept {
        return high_ == 0 ? low_ : ~std::uint64_t(0);
    }
    /// The size as a count, which must fit: std::overflow_error with the message otherwise.
    std::uint64_t count(char const* message) const {
        if (high_ != 0)
            overflow(message);
        return low_;
    }
    /// The index of the last element, which must fit: std::overflow_error with the message
    /// otherwise. One below zero, wrapped round, for no elements.
    RILL_ALWAYS_INLINE std::uint64_t last_index(char const* message) const {
        if (high_ != 0 && (high_ != 1 || low_ != 0))
            overflow(message);
        return low_ - 1;
    }
    // The operations that positions use test fits() first, so that where the optimiser knows
    // it (a container's size) they are the arithmetic of one std::uint64_t.

    /// How many elements follow the one at index i.
    RILL_ALWAYS_INLINE constexpr exact_size after(std::uint64_t i) const noexcept {
        if (high_ == 0)
            return low_ - i - 1;
        return *this - exact_size(i) - exact_size(1);
    }
    /// The size without its first n elements, or 0 where it has no more than n.
    RILL_ALWAYS_INLINE constexpr exact_size without(std::uint64_t n) const noexcept {
        if (high_ == 0)
            return low_ > n ? low_ - n : 0;
        return *this - exact_size(n);
    }
    /// This size divided by d, which must not be 0, and the remainder.
    constexpr exact_size divided(std::uint64_t d, std::uint64_t& remainder) const noexcept {
        if (high_ == 0) {
            remainder = low_ % d;
            return low_ / d;
        }
        // Long division of the low half, one bit at a time, after the high half's remainder
        // (below d); a bit shifted out of the partial remainder makes it exceed d.
        std::uint64_t r = high_ % d;
        std::uint64_t quotient = 0;
        for (int bit = 63; bit >= 0; --bit) {
            bool const carry = (r >> 63) != 0;
            r = (r << 1) | ((low_ >> bit) & 1u);
            quotient <<= 1;
            if (carry || r >= d) {
                r -= d;
                quotient |= 1u;
            }
        }
        remainder = r;
        return {high_ / d, quotient};
    }

    friend constexpr exact_size operator+(exact_size a, exact_size b) noexcept {
        std::uint64_t const low = a.low_ + b.low_;
        return {a.high_ + b.high_ + (low < a.low_ ? 1u : 0u), low};
    }
    /// a - b, where b is no larger than a.
    friend constexpr exact_size operator-(exact_size a, exact_size b) noexcept {
        return {a.high_ - b.high_ - (a.low_ < b.low_ ? 1u : 0u), a.low_ - b.low_};
    }
    friend constexpr bool operator==(exact_size a, exact_size b) noexcept {
        return a.high_ == b.high_ && a.low_ == b.low_;
    }
    friend constexpr bool operator!=(exact_size a, exact_size b) noexcept { return !(a == b); }
    friend constexpr bool operator<(exact_size a, exact_size b) noexcept {
        return a.high_ < b.high_ || (a.high_ == b.high_ && a.low_ < b.low_);
    }
    friend constexpr bool operator>(exact_size a, exact_size b) noexcept { return b < a; }
    friend constexpr bool operator<=(exact_size a, exact_size b) noexcept { return !(b < a); }
    friend constexpr bool operator>=(exact_size a, exact_size b) noexcept { return !(a < b); }
    /// Writes the size in decimal where it fits, as "high * 2^64 + low" otherwise.
    template <class Stream>
    friend Stream& operator<<(Stream& out, exact_size s) {
        if (s.high_ != 0)
            out << s.high_ << " * 2^64 + ";
        out << s.low_;
        return out;
    }

    /// Reports a count or a position that does not fit in a std::uint64_t.
    [[noreturn]] static void overflow(char const* message) {
#if defined(__cpp_exceptions)
        throw std::overflow_error(message);
#else
        std::fputs(message, stderr);
        std::fputc('\n', stderr);
        std::abort();
#endif
    }

private:
    std::uint64_t high_;
    std::uint64_t low_;
};

/// The internal walk that the drivers use: it hands elements to a sink (which answers whether
/// to go on) instead of answering protocol calls one by one. This general form walks through
/// the protocol; the specializations of walker make exactly the calls of the protocol walk that
/// a caller can see (predicates, callables, views of the caller's own), in the same order. A
/// walk leaves the view spent: only the drivers' private copies are walked.
///
/// Besides walks and jumps, a view's walker may offer what iterators and sinks ask of it:
///   static bool same_position(V const& a, V const& b);  two copies of one view, both on an
///       element: whether they are on the same one (what makes its iterators forward ones)
///   static exact_size size(V const& v);  how many elements a walk yields, known without
///       walking, exactly, also where that is 2^64 or more
///   static std::uint64_t index(V const& v);  a view on an element: that element's index,
///       counted from first()'s. Offered only where advance and retreat jump at once, whatever
///       the distance, so that it marks the views that jump: the distance between two
///       positions is the difference of their indices, and past the end lies at size()
template <class V, class = void>
struct walker;

/// What a walker hands on that is no inner view's elements (see stable_elements_v).
struct no_inner_elements {};

template <class V>
struct protocol_walker {
    // Elements of V's own: neither stable nor borrowed, unless V says so.
    using elements_of = no_inner_elements;
    using borrowed_of = no_inner_elements;

    /// Walks the whole view from first(): hands elements to sink, at most as many as the limit
    /// allows, until sink answers false or the view ends.
    template <class Limit, class Sink>
    RILL_ALWAYS_INLINE static void walk(V& view, Limit limit, Sink&& sink) {
        if (view.first())
            walker<V>::walk_on(view, limit, sink);
    }
    /// As walk, backwards from last().
    template <class Limit, class Sink>
    RILL_ALWAYS_INLINE static void walk_back(V& view, Limit limit, Sink&& sink) {
        if (backward_last(view))
            walker<V>::walk_back_on(view, limit, sink);
    }
    /// As walk, from the element n after the first: first(), n steps of advance, then walk_on.
    template <class Limit, class Sink>
    RILL_ALWAYS_INLINE static void walk_from(V& view, std::uint64_t n, Limit limit, Sink&& sink) {
        if (view.first() && walker<V>::advance(view, n) == 0)
            walker<V>::walk_on(view, limit, sink);
    }
    /// From the element the view is on, hands elements to sink forwards, at most as many as the
    /// limit allows, until sink answers false or the view ends. Never steps past the last one
    /// handed on.
    template <class Limit, class Sink>
    static void walk_on(V& view, Limit limit, Sink&& sink) {
        while (sink(view.current()) && limit.spend() && view.next()) {
        }
    }
    /// As walk_on, backwards.
    template <class Limit, class Sink>
    static void walk_back_on(V& view, Limit limit, Sink&& sink) {
        while (sink(view.current()) && limit.spend() && backward_previous(view)) {
        }
    }
    /// Steps forwards n times, as n calls of next(); answers how many of them were not made
    /// because the view ended (0: the view is on an element).
    static std::uint64_t advance(V& view, std::uint64_t n) {
        for (; n != 0; --n)
            if (!view.next())
                return n;
        return 0;
    }
    /// As advance, backwards.
    static std::uint64_t retreat(V& view, std::uint64_t n) {
        for (; n != 0; --n)
            if (!backward_previous(view))
                return n;
        return 0;
    }
    /// How many elements a walk from first() yields, counted without reading one: the steps of
    /// advance, which ranges and contiguous containers make at once; 2^64 for a view that goes
    /// that far, which has 2^64 elements or more. Views that must test their elements to step
    /// (match) count in one walk instead.
    static exact_size tally(V& view) {
        if (!view.first())
            return 0;
        constexpr std::uint64_t all = ~std::uint64_t(0);
        std::uint64_t const missing = walker<V>::advance(view, all);
        if (missing == 0)
            return exact_size::one_more_than(all);
        return 1 + (all - missing);
    }
};

/// The internal walk of V; views that can walk faster specialize it, deriving from
/// protocol_walker for the operations they leave as they are (an adaptor over one inner view:
/// from passing_walker, which names what it leaves to that view).
template <class V, class>
struct walker : protocol_walker<V> {};

template <class V, class = void>
inline constexpr bool has_same_position_v = false;
template <class V>
inline constexpr bool has_same_position_v<
    V, std::void_t<decltype(walker<V>::same_position(std::declval<V const&>(),
                                                     std::declval<V const&>()))>> = true;

/// Whether V knows how many elements it has without walking.
template <class V, class = void>
inline constexpr bool has_known_size_v = false;
template <class V>
inline constexpr bool
    has_known_size_v<V, std::void_t<decltype(walker<V>::size(std::declval<V const&>()))>> = true;

/// Whether V jumps: its walker's advance and retreat move any number of elements at once, and
/// it tells the index of the element it is on.
template <class V, class = void>
inline constexpr bool jumps_v = false;
template <class V>
inline constexpr bool
    jumps_v<V, std::void_t<decltype(walker<V>::index(std::declval<V const&>()))>> = true;

/// Whether V hands on f of each element of an inner view, calling f as it is (transform): its
/// walker's mapped_inner(v) is that inner view, and mapping(v) is f. A driver then walks the
/// inner view and calls f in its own step, which unoptimised builds do in fewer steps than
/// through one step of V's and one of the driver's.
template <class V, class = void>
inline constexpr bool has_mapped_walk_v = false;
template <class V>
inline constexpr bool
    has_mapped_walk_v<V, std::void_t<decltype(walker<V>::mapped_inner(std::declval<V&>())),
                                     decltype(walker<V>::mapping(std::declval<V&>()))>> = true;

/// How many elements a walk of the view yields, known without walking.
template <class V>
exact_size known_size(V const& view) {
    static_assert(has_known_size_v<V>, "known_size needs a view that knows its length");
    return walker<V>::size(view);
}

/// Whether the references a view's walk hands on stay valid after the walk steps on and after
/// the walked copy is gone (they point into a container): then apply need not copy each
/// element, and iterators hand them out. An adaptor's walker says it through elements_of: the
/// inner view whose elements it hands on (passing_walker's passes::elements).
template <class V>
inline constexpr bool stable_elements_v = stable_elements_v<typename walker<V>::elements_of>;
template <>
inline constexpr bool stable_elements_v<no_inner_elements> = false;

/// Whether every reference a walk of V hands on, or holds inside the values it hands on, points
/// outside the view and all its copies, into a caller's container: then what a sink keeps of an
/// element may go on referring to it after the view is gone. A reference view over a container
/// says so, an adaptor that passes elements on says what its inner view says (its walker's
/// borrowed_of), and any other view (one that owns its container, computes its elements, or is
/// not known to rill) does not.
template <class V>
inline constexpr bool borrowed_elements_v = borrowed_elements_v<typename walker<V>::borrowed_of>;
template <>
inline constexpr bool borrowed_elements_v<no_inner_elements> = false;

/// What an adaptor's walker leaves to its inner view, each as the inner view's walker does it:
enum class passes : unsigned char {
    position,     // same_position: on the same element where the inner views are
    size,         // size: as many elements as the inner view
    advance,      // advance: next() is the inner view's
    retreat,      // retreat: previous() is the inner view's
    index,        // index: the inner view's, where it jumps (next() and previous() must pass too)
    walk_on,      // walk_on: from an element on, forwards as the inner view
    walk_back_on, // walk_back_on: backwards as the inner view
    elements,     // stable and borrowed elements: it hands on the inner view's elements
    borrowing,    // borrowed elements: what it hands on refers to no more than the inner elements
};

template <class M>
struct member_of;
template <class View, class Inner>
struct member_of<Inner View::*> {
    using view = View;
    using inner = Inner;
};
// The view whose data member Inner is, and the inner view it holds there.
template <auto Inner>
using outer_of = typename member_of<decltype(Inner)>::view;
template <auto Inner>
using inner_of = typename member_of<decltype(Inner)>::inner;

// One thing passing_walker leaves to the inner view Inner, over the walker Base; the
// specializations below, one per word. The walks and steps are forced inline, as in a walker of
// their own: a call in each step of each stage grows an optimised pipeline.
template <passes P, auto Inner, class Base>
struct passing;
template <auto Inner, class Base>
struct passing<passes::position, Inner, Base> : Base {
    template <class I = inner_of<Inner>, std::enable_if_t<has_same_position_v<I>, bool> = true>
    static bool same_position(outer_of<Inner> const& a, outer_of<Inner> const& b) {
        return walker<I>::same_position(a.*Inner, b.*Inner);
    }
};
template <auto Inner, class Base>
struct passing<passes::size, Inner, Base> : Base {
    template <class I = inner_of<Inner>, std::enable_if_t<has_known_size_v<I>, bool> = true>
    static exact_size size(outer_of<Inner> const& v) {
        return walker<I>::size(v.*Inner);
    }
};
template <auto Inner, class Base>
struct passing<passes::index, Inner, Base> : Base {
    template <class I = inner_of<Inner>, std::enable_if_t<jumps_v<I>, bool> = true>
    static std::uint64_t index(outer_of<Inner> const& v) {
        return walker<I>::index(v.*Inner);
    }
};
template <auto Inner, class Base>
struct passing<passes::advance, Inner, Base> : Base {
    RILL_ALWAYS_INLINE static std::uint64_t advance(outer_of<Inner>& v, std::uint64_t n) {
        return walker<inner_of<Inner>>::advance(v.*Inner, n);
    }
};
template <auto Inner, class Base>
struct passing<passes::retreat, Inner, Base> : Base {
    RILL_ALWAYS_INLINE static std::uint64_t retreat(outer_of<Inner>& v, std::uint64_t n) {
        return walker<inner_of<Inner>>::retreat(v.*Inner, n);
    }
};
template <auto Inner, class Base>
struct passing<passes::walk_on, Inner, Base> : Base {
    template <class Limit, class Sink>
    RILL_ALWAYS_INLINE static void walk_on(outer_of<Inner>& v, Limit limit, Sink&& sink) {
        walker<inner_of<Inner>>::walk_on(v.*Inner, limit, sink);
    }
};
template <auto Inner, class Base>
struct passing<passes::walk_back_on, Inner, Base> : Base {
    template <class Limit, class Sink>
    RILL_ALWAYS_INLINE static void walk_back_on(outer_of<Inner>& v, Limit limit, Sink&& sink) {
        walker<inner_of<Inner>>::walk_back_on(v.*Inner, limit, sink);
    }
};
template <auto Inner, class Base>
struct passing<passes::elements, Inner, Base> : Base {
    using elements_of = inner_of<Inner>;
    using borrowed_of = inner_of<Inner>;
};
template <auto Inner, class Base>
struct passing<passes::borrowing, Inner, Base> : Base {
    using borrowed_of = inner_of<Inner>;
};

template <auto Inner, class Base, passes... What>
struct passing_all {
    using type = Base;
};
template <auto Inner, class Base, passes P, passes... What>
struct passing_all<Inner, Base, P, What...> {
    using type = passing<P, Inner, typename passing_all<Inner, Base, What...>::type>;
};

/// The walker of an adaptor whose inner view is its data member Inner, for its walker to derive
/// from: `walker<skip_view<V, B>> : passing_walker<&skip_view<V, B>::view_, passes::position,
/// ...>` names in one line what the adaptor leaves to its inner view, and what it does not name
/// walks the adaptor's own protocol, which is never wrong, only slower. What the inner view does
/// not offer (a position, a size, an index) the adaptor does not offer either. What the derived
/// walker defines itself hides what the line would give.
/// An alias, not a class of its own: g++ takes a class whose only arguments are values for one
/// of wider linkage than its bases where the view holds a type local to a file (a lambda in a
/// header, or in a source file compiled within another), and warns (-Wsubobject-linkage).
template <auto Inner, passes... What>
using passing_walker =
    typename passing_all<Inner, protocol_walker<outer_of<Inner>>, What...>::type;

/// The value form of an element: std::pair, std::tuple and enumerate's indexed with references in
/// them become the same of values, at every depth; anything else stays as it is.
template <class E>
struct value_form {
    using type = E;
};
template <class E>
using value_form_t = typename value_form<E>::type;
/// The value form of a member of a pair, a tuple or an indexed: a reference becomes a value, and
/// a member that is a value keeps its const (the key of a std::map's pair).
template <class M>
using member_value_form_t =
    value_form_t<std::conditional_t<std::is_reference_v<M>, remove_cvref_t<M>, M>>;
template <class A, class B>
struct value_form<std::pair<A, B>> {
    using type = std::pair<member_value_form_t<A>, member_value_form_t<B>>;
};
template <class... E>
struct value_form<std::tuple<E...>> {
    using type = std::tuple<member_value_form_t<E>...>;
};

/// The owned form of an element of V: what a result that leaves the expression holds of one
/// (to's elements, what front, back, find, minimum, maximum and fold return). The element type
/// itself where V borrows its elements from a caller's container, its value form otherwise, so
/// that nothing a sink returns refers into a view that is gone.
template <class V>
using owned_element_t =
    std::conditional_t<borrowed_elements_v<V>, element_t<V>, value_form_t<element_t<V>>>;

/// What an adaptor that builds a value from V's elements (enumerate, zip) keeps of each one: the
/// reference where it stays valid (it points into a container), a copy of the element otherwise.
template <class V>
using stable_element_t =
    std::conditional_t<stable_elements_v<V> && std::is_lvalue_reference_v<reference_t<V>>,
                       reference_t<V>, element_t<V>>;

/// apply's element of one step: a copy, or where elements stay put, a pointer to it. A copy of
/// a type that can be assigned lives in plain storage, where the optimiser sees it initialised.
template <class V, bool = (stable_elements_v<V> && std::is_lvalue_reference_v<reference_t<V>>),
          bool = (std::is_default_constructible_v<remove_cvref_t<reference_t<V>>> &&
                  std::is_copy_assignable_v<remove_cvref_t<reference_t<V>>>)>
class pending_element {
    using element = remove_cvref_t<reference_t<V>>;

public:
    RILL_ALWAYS_INLINE bool empty() const { return !element_; }
    RILL_ALWAYS_INLINE element const& get() const { return *element_; }
    template <class E>
    RILL_ALWAYS_INLINE void put(E&& e) {
        element_.reset();
        element_.emplace(static_cast<E&&>(e));
    }

private:
    slot<element> element_;
};

template <class V>
class pending_element<V, false, true> {
    using element = remove_cvref_t<reference_t<V>>;

public:
    RILL_ALWAYS_INLINE bool empty() const { return empty_; }
    RILL_ALWAYS_INLINE element const& get() const { return element_; }
    template <class E>
    RILL_ALWAYS_INLINE void put(E&& e) {
        element_ = static_cast<E&&>(e);
        empty_ = false;
    }

private:
    element element_{};
    bool empty_ = true;
};

template <class V, bool B>
class pending_element<V, true, B> {
    using element = remove_cvref_t<reference_t<V>>;

public:
    RILL_ALWAYS_INLINE bool empty() const { return element_ == nullptr; }
    RILL_ALWAYS_INLINE element const& get() const { return *element_; }
    RILL_ALWAYS_INLINE void put(element const& e) { element_ = &e; }

private:
    element const* element_ = nullptr;
};

namespace types {

/// Selects the iterator that end() returns.
struct at_end_tag {};

/// An iterator that walks its own copy of a view: copies of it are independent, and the
/// iterator that begin() returns never advances the view it came from. It is a forward iterator
/// where the view can tell positions apart, a bidirectional one where it also walks backwards,
/// a random-access one where it jumps and knows its size, and an input iterator over a view
/// that offers nothing but the protocol. It hands out the
/// view's references where they outlive the iterator (elements in a container) and copies of
/// the elements otherwise, so that std::reverse_iterator, which reads through a copy of an
/// iterator, never sees a dangling reference.
template <class V>
class view_iterator {
    static constexpr bool forward = has_same_position_v<V>;
    static constexpr bool bidirectional = forward && walks_backward_v<V>;
    // Jumps go through the walker, so such a view steps back by them even without previous().
    static constexpr bool random_access = forward && jumps_v<V> && has_known_size_v<V>;
    using walked = reference_t<V>;

    // Where the view copy is: on an element, past the end after a walk, or not walked at all
    // (the iterator end() returns, and a default-constructed one, which holds no view).
    enum class place : unsigned char { on, past_end, unwalked_end };

public:
    using value_type = element_t<V>;
    using reference =
        std::conditional_t<std::is_lvalue_reference_v<walked> && stable_elements_v<V>, walked,
                           remove_cvref_t<walked>>;
    using pointer = std::conditional_t<std::is_lvalue_reference_v<reference>,
                                       std::add_pointer_t<reference>, void>;
    using difference_type = std::ptrdiff_t;
    using iterator_concept = std::conditional_t<
        random_access, std::random_access_iterator_tag,
        std::conditional_t<
            bidirectional, std::bidirectional_iterator_tag,
            std::conditional_t<forward, std::forward_iterator_tag, std::input_iterator_tag>>>;
    /// The standard library's older algorithms trust more than input iterators only to hand out
    /// real references.
    using iterator_category = std::conditional_t<std::is_lvalue_reference_v<reference>,
                                                 iterator_concept, std::input_iterator_tag>;

    view_iterator() = default;
    explicit view_iterator(V const& view) {
        view_.emplace(view);
        if (!view_->first())
            place_ = place::past_end;
        else
            place_ = place::on;
    }
    view_iterator(V const& view, at_end_tag) {
        if constexpr (bidirectional || random_access)
            view_.emplace(view);
    }
    view_iterator(view_iterator const&) = default;
    view_iterator(view_iterator&&) = default;
    /// Where copying the other iterator's view throws, this one stays where it was; where
    /// moving the copy in throws after that, this one is left holding no view, at the end, as a
    /// default-constructed iterator is.
    view_iterator& operator=(view_iterator const& other) {
        if (this != &other) {
            slot<V> copy(other.view_);
            take(std::move(copy), other.place_);
        }
        return *this;
    }
    view_iterator&
    operator=(view_iterator&& other) noexcept(std::is_nothrow_move_constructible_v<V>) {
        if (this != &other)
            take(std::move(other.view_), other.place_);
        return *this;
    }
    ~view_iterator() = default;

    RILL_ALWAYS_INLINE reference operator*() const { return view_->current(); }
    template <class P = pointer, std::enable_if_t<!std::is_void_v<P>, bool> = true>
    P operator->() const {
        return std::addressof(view_->current());
    }

    // Optimised, written as a choice rather than a branch, so that a compiler sees the end of a
    // loop of ++ and != as the view's own test, and counts (and unrolls) the loop; unoptimised,
    // the branch costs less.
    RILL_ALWAYS_INLINE view_iterator& operator++() {
        if constexpr (optimised_build)
            place_ = view_->next() ? place::on : place::past_end;
        else if (!view_->next())
            place_ = place::past_end;
        return *this;
    }
    view_iterator operator++(int) {
        view_iterator before = *this;
        ++*this;
        return before;
    }

    /// Steps back: from the end that end() returned onto the last element, from anywhere else
    /// as previous() does; by a jump over a view that jumps but has no previous().
    template <bool B = bidirectional || random_access, std::enable_if_t<B, bool> = true>
    view_iterator& operator--() {
        if constexpr (bidirectional) {
            bool const on = place_ == place::unwalked_end ? view_->last() : view_->previous();
            place_ = on ? place::on : place::past_end;
        } else {
            back_by(1);
        }
        return *this;
    }
    template <bool B = bidirectional || random_access, std::enable_if_t<B, bool> = true>
    view_iterator operator--(int) {
        view_iterator before = *this;
        --*this;
        return before;
    }

    /// n elements on, or back for a negative n, in one jump of the view.
    template <bool B = random_access, std::enable_if_t<B, bool> = true>
    view_iterator& operator+=(difference_type n) {
        if (n > 0)
            on_by(static_cast<std::uint64_t>(n));
        else if (n < 0)
            back_by(std::uint64_t(0) - static_cast<std::uint64_t>(n));
        return *this;
    }
    template <bool B = random_access, std::enable_if_t<B, bool> = true>
    view_iterator& operator-=(difference_type n) {
        if (n > 0)
            back_by(static_cast<std::uint64_t>(n));
        else if (n < 0)
            on_by(std::uint64_t(0) - static_cast<std::uint64_t>(n));
        return *this;
    }
    template <bool B = random_access, std::enable_if_t<B, bool> = true>
    friend view_iterator operator+(view_iterator it, difference_type n) {
        return it += n;
    }
    template <bool B = random_access, std::enable_if_t<B, bool> = true>
    friend view_iterator operator+(difference_type n, view_iterator it) {
        return it += n;
    }
    template <bool B = random_access, std::enable_if_t<B, bool> = true>
    friend view_iterator operator-(view_iterator it, difference_type n) {
        return it -= n;
    }
    template <bool B = random_access, std::enable_if_t<B, bool> = true>
    reference operator[](difference_type n) const {
        return *(*this + n);
    }
    /// How many steps lead from b to a; std::overflow_error where a std::ptrdiff_t cannot say.
    template <bool B = random_access, std::enable_if_t<B, bool> = true>
    friend difference_type operator-(view_iterator const& a, view_iterator const& b) {
        exact_size const to = a.offset(b);
        exact_size const from = b.offset(a);
        return from <= to ? distance(to - from) : -distance(from - to);
    }
    template <bool B = random_access, std::enable_if_t<B, bool> = true>
    friend bool operator<(view_iterator const& a, view_iterator const& b) {
        return a.offset(b) < b.offset(a);
    }
    template <bool B = random_access, std::enable_if_t<B, bool> = true>
    friend bool operator>(view_iterator const& a, view_iterator const& b) {
        return b < a;
    }
    template <bool B = random_access, std::enable_if_t<B, bool> = true>
    friend bool operator<=(view_iterator const& a, view_iterator const& b) {
        return !(b < a);
    }
    template <bool B = random_access, std::enable_if_t<B, bool> = true>
    friend bool operator>=(view_iterator const& a, view_iterator const& b) {
        return !(a < b);
    }

    /// Equal at the same element, or both at the end.
    RILL_ALWAYS_INLINE friend bool operator==(view_iterator const& a, view_iterator const& b) {
        if (a.place_ != place::on || b.place_ != place::on)
            return (a.place_ == place::on) == (b.place_ == place::on);
        if constexpr (forward)
            return walker<V>::same_position(*a.view_, *b.view_);
        else
            return true;
    }
    RILL_ALWAYS_INLINE friend bool operator!=(view_iterator const& a, view_iterator const& b) {
        return !(a == b);
    }

private:
    // Takes over a copy of another iterator's view and its place.
    void take(slot<V>&& view, place at) {
        place_ = place::unwalked_end;
        view_ = std::move(view);
        place_ = at;
    }

    // n elements on from an element: onto the one there, or onto the end.
    void on_by(std::uint64_t n) {
        if (place_ == place::on && walker<V>::advance(*view_, n) != 0)
            place_ = place::past_end;
    }
    // n elements back: from an element by the view's jump, from the end to the element n before
    // it, reached from the first one (a view that jumps need not walk backwards).
    void back_by(std::uint64_t n) {
        if (place_ == place::on) {
            walker<V>::retreat(*view_, n);
            return;
        }
        exact_size const size = walker<V>::size(*view_);
        view_->first();
        walker<V>::advance(*view_, (size - exact_size(n)).saturated());
        place_ = place::on;
    }
    // The index of the element this iterator is on, or the size at the end; an iterator that
    // holds no view (a default-constructed one) reads the size from the other one's view.
    exact_size offset(view_iterator const& other) const {
        if (place_ == place::on)
            return walker<V>::index(*view_);
        if (view_)
            return walker<V>::size(*view_);
        return other.view_ ? walker<V>::size(*other.view_) : exact_size(0);
    }
    static difference_type distance(exact_size steps) {
        std::uint64_t const n =
            steps.count("the distance between two iterators does not fit in a std::ptrdiff_t");
        if (n > static_cast<std::uint64_t>(PTRDIFF_MAX))
            exact_size::overflow(
                "the distance between two iterators does not fit in a std::ptrdiff_t");
        return static_cast<difference_type>(n);
    }

    // current() is a non-const member, and dereferencing an iterator is not.
    mutable slot<V> view_;
    place place_ = place::unwalked_end;
};

/// Base of every view class: begin() and end(), so that views work with range-based for, the
/// standard algorithms and std::ranges.
template <class D>
struct iterable {
    /// An iterator over a private copy of this view, positioned by first().
    view_iterator<D> begin() const { return view_iterator<D>(static_cast<D const&>(*this)); }
    /// The iterator that a walk ends with; for a view that walks backwards, it holds a copy of
    /// the view to step back from.
    view_iterator<D> end() const {
        return view_iterator<D>(static_cast<D const&>(*this), at_end_tag{});
    }
};

} // namespace types

using types::at_end_tag;
using types::iterable;
using types::view_iterator;

template <class T>
inline constexpr bool is_view_iterator_v = false;
template <class V>
inline constexpr bool is_view_iterator_v<view_iterator<V>> = true;

/// Whether T is an element type of rill's own (enumerate's indexed); its header says so.
template <class T>
inline constexpr bool is_rill_element_v = false;

/// Whether T is one of rill's views, iterators, holders or elements, which are never callables:
/// the operations that take a callable step aside for them, so that a user's function of the
/// same name, called with one, is not taken over.
template <class T>
inline constexpr bool is_rill_object_v =
    is_view_v<T> || is_holder_v<T> || is_view_iterator_v<remove_cvref_t<T>> ||
    is_rill_element_v<remove_cvref_t<T>>;

/// R, where T is none of rill's objects: the result type of the operations that step aside.
template <class T, class R>
using unless_rill_object_t = std::enable_if_t<!is_rill_object_v<T>, R>;

// --- a stage that failed, and an operation named without its call ------------------------------

namespace types {

/// What a stage of a pipeline yields when it cannot work and has stopped the build with its
/// sentence: it takes any stage on either side of |, converts to whatever is asked of it and can
/// be kept with auto, so that the rest of the pipeline adds no error of its own.
struct failed_stage {
    failed_stage() = default;
    // Not trivial, so that `auto x = ...;` draws no unused-variable warning beside the sentence.
    ~failed_stage() {}

    // Only ever used in a build that has failed already, so never defined.
    template <class T>
    operator T() const;
    // Read as the optional that front, find or minimum would have returned.
    failed_stage operator*() const { return {}; }

    template <class R>
    friend failed_stage operator|(failed_stage const&, R const&) {
        return {};
    }
    template <class L>
    friend failed_stage operator|(L const&, failed_stage const&) {
        return {};
    }
    friend failed_stage operator|(failed_stage const&, failed_stage const&) { return {}; }
};

} // namespace types

using types::failed_stage;

template <class T>
inline constexpr bool is_failed_stage_v = std::is_same_v<remove_cvref_t<T>, failed_stage>;

/// What a function of type F returns (void for anything but a function or a pointer to one).
template <class F>
struct function_result {
    using type = void;
};
template <class R, class... A>
struct function_result<R(A...)> {
    using type = R;
};
template <class R, class... A>
struct function_result<R(A...) noexcept> {
    using type = R;
};
template <class F>
struct function_result<F*> : function_result<F> {};
template <class F>
using function_result_t = typename function_result<remove_cvref_t<F>>::type;

/// Whether F is one of rill's operations named without its call: a function that makes a holder.
template <class F>
inline constexpr bool is_uncalled_operation_v = is_holder_v<function_result_t<F>>;

/// Stops the build where the factory of holder H is named on the right of | without its call.
/// Each header specializes it for its holders, with a sentence that shows the call; this is the
/// sentence for the others. D is always void: a sentence that depends on it fires only where a
/// misuse instantiates it.
template <class H, class D = void>
struct require_call {
    static_assert(always_false<H, D>,
                  "the right side of | is a function: call it, as in enumerate() or chunk(3)");
};

/// The stage that the factory of holder H named without its call yields, after L on the left:
/// the build stops there, once whatever the left side, unless it has stopped at a stage before.
template <class H, class L>
auto uncalled_operation() {
    if constexpr (!is_failed_stage_v<L>)
        static_cast<void>(sizeof(require_call<H>));
    return failed_stage{};
}

// --- which right operands rill takes on the right of | ----------------------------------------

template <class E, class F, class = void>
struct pipes_sequences : std::false_type {};
template <class E, class F>
struct pipes_sequences<E, F,
                       std::void_t<decltype(std::declval<foreign_sequence<E> const&>() |
                                            std::declval<F const&>())>> : std::true_type {};

/// Whether F pipes a sequence of V's elements, that is V's references or its values.
template <class V, class F>
struct pipes_elements_of : pipes_sequences<std::remove_reference_t<reference_t<V>>, F> {};

template <class V, class F>
struct takes_elements : std::is_invocable<std::decay_t<F>&, element_t<V>> {};

template <class V, class F>
struct takes_whole_view : std::is_invocable<F const&, V const&> {};

template <class F>
struct is_holder : std::bool_constant<is_holder_v<F>> {};

/// A failed stage or an operation named without its call, which have operator| overloads of
/// their own.
template <class F>
struct is_misplaced : std::bool_constant<is_failed_stage_v<F> || is_uncalled_operation_v<F>> {};

/// Whether F on the right of a view V is rill's to take: a holder, or a callable sink. A pipe
/// object of another library (it takes a whole sequence on its left, which a callable sink does
/// not) is left to that library's operator|, and so is a callable that takes the whole view
/// rather than its elements. Anything else is a callable sink, or its misuse.
template <class V, class F>
struct is_rill_operand
    : std::disjunction<
          is_holder<F>,
          std::conjunction<
              std::negation<is_misplaced<F>>, std::negation<pipes_elements_of<V, F>>,
              std::disjunction<takes_elements<V, F>, std::negation<takes_whole_view<V, F>>>>> {};
template <class V, class F>
inline constexpr bool is_rill_operand_v = is_rill_operand<V, F>::value;

template <class V>
struct is_view : std::bool_constant<is_view_v<V>> {};

/// Whether `V | F` is the callable sink: a view on the left, on the right a callable rill takes.
template <class V, class F>
inline constexpr bool is_callable_sink_v =
    std::conjunction_v<is_view<V>, std::negation<is_holder<F>>, is_rill_operand<V, F>>;

} // namespace detail

/// Calls f(element, is_first, is_last) once per element of a private copy of the view. next() runs
/// before each call, so the step to the following element happens before f sees the current one.
template <class V, class F, std::enable_if_t<is_view_v<V>, bool> = true>
void apply(V const& view, F&& f) {
    V walk(view);
    bool is_first = true;
    detail::pending_element<V> element;
    // An element reaches f once the walk has stepped to the next one, or has ended.
    detail::walker<V>::walk(walk, detail::no_limit{}, [&](auto&& e) RILL_ALWAYS_INLINE {
        if (!element.empty()) {
            f(element.get(), is_first, false);
            is_first = false;
        }
        element.put(static_cast<decltype(e)&&>(e));
        return true;
    });
    if (!element.empty())
        f(element.get(), is_first, true);
}

/// Calls f(element) once per element of a private copy of the view, before stepping on.
template <class V, class F, std::enable_if_t<is_view_v<V>, bool> = true>
void for_each(V const& view, F&& f) {
    V walk(view);
    if constexpr (detail::has_mapped_walk_v<V>) {
        auto& inner = detail::walker<V>::mapped_inner(walk);
        auto& map = detail::walker<V>::mapping(walk);
        detail::walker<detail::remove_cvref_t<decltype(inner)>>::walk(
            inner, detail::no_limit{}, [&f, &map](auto&& e) RILL_ALWAYS_INLINE {
                f(map(static_cast<decltype(e)&&>(e)));
                return true;
            });
    } else {
        detail::walker<V>::walk(walk, detail::no_limit{}, [&](auto&& e) RILL_ALWAYS_INLINE {
            f(static_cast<decltype(e)&&>(e));
            return true;
        });
    }
}

/// The callable sink: a view piped into a callable calls it once per element, in order.
/// The callable is copied first and receives each element converted to the element type,
/// exactly as a std::function over the element type would.
template <class V, class F, std::enable_if_t<detail::is_callable_sink_v<V, F>, bool> = true>
auto operator|(V const& view, F const& f) {
    using element = detail::element_t<V>;
    using callable = std::decay_t<F>;
    if constexpr (std::is_invocable_v<callable&, element>) {
        callable call(f);
        ::for_each(view, [&call](element e) { call(std::move(e)); });
    } else {
        static_assert(std::is_invocable_v<callable&, element>,
                      "the right side of | must be an adaptor, a sink or a callable taking the "
                      "view's elements");
        return detail::failed_stage{};
    }
}

/// A pipeline without its source: the holders a and b of `a | b`, applied in turn, so that
/// `v | (a | b)` is `v | a | b`, of the same type and making the same calls. Each keeps what it
/// kept alone: a named callable stays referred to, a temporary one is held.
template <class A, class B>
struct composed_class : detail::holder {
    A head;
    B tail;
    composed_class(A const& a, B const& b) : head(a), tail(b) {}
};

/// Composes two holders into one: `auto odd_squares = match(is_odd) | transform(square);`.
template <class A, class B,
          std::enable_if_t<detail::is_holder_v<A> && detail::is_holder_v<B>, bool> = true>
composed_class<A, B> operator|(A const& a, B const& b) {
    return composed_class<A, B>(a, b);
}

/// Applies a composed holder: the view through its first holder, the result through the second.
template <class V, class A, class B, std::enable_if_t<is_view_v<V>, bool> = true>
decltype(auto) operator|(V const& view, composed_class<A, B> const& h) {
    return view | h.head | h.tail;
}

/// An operation named without its call on the right of |, as in `v | enumerate`.
template <class L, class F, std::enable_if_t<detail::is_uncalled_operation_v<F>, bool> = true>
auto operator|(L const&, F const&) {
    return detail::uncalled_operation<detail::function_result_t<F>, L>();
}

/// A holder with something on its left that is neither a view, a sequence, an array nor a
/// holder.
template <class L, class H,
          std::enable_if_t<detail::is_holder_v<H> && !is_view_v<L> && !is_container_v<L> &&
                               !std::is_array_v<L> && !detail::is_failed_stage_v<L> &&
                               !detail::is_holder_v<L>,
                           bool> = true>
auto operator|(L const&, H const&) {
    if constexpr (detail::is_single_pass_v<L>) {
        static_assert(detail::always_false<L>,
                      "a view is walked many times, so it cannot start from a sequence that can "
                      "be walked only once (such as std::views::istream); copy it into a "
                      "container first");
    } else if constexpr (std::is_function_v<L>) {
        static_assert(detail::always_false<L>,
                      "the left side of | is a function: call it, as in lines(in)");
    } else {
        static_assert(detail::always_false<L>,
                      "the left side of | must be a view, a sequence with begin() and end() (a "
                      "standard container, std::span, a standard view) or a built-in array; "
                      "start from range(a, b) for numbers, or put the elements in a container");
    }
    return detail::failed_stage{};
}

#endif // RILL_CORE_HPP
