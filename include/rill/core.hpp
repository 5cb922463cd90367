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
// The container and range sources also step back on from either end: next() from in front of
// the front reaches element 0, previous() from past the end reaches element n-1.
//
// Walking changes a view (its position, and skip spends its count), so sinks and drivers walk
// a private copy: a view kept in a variable can be piped into sinks any number of times.
#ifndef RILL_CORE_HPP
#define RILL_CORE_HPP

#include <cstddef>
#include <cstdint>
#include <iterator> // iterator categories of the container guard
#include <new>      // detail::box re-creates closures that cannot be assigned
#include <optional> // apply's copy of each element
#include <type_traits>
#include <utility>

/// Marks the library's own small steps, so that they are inlined even in unoptimized builds,
/// where a pipeline would otherwise cost a call per layer per element.
#if defined(__GNUC__)
#define RILL_ALWAYS_INLINE __attribute__((always_inline))
#else
#define RILL_ALWAYS_INLINE
#endif

namespace detail {

template <class...>
inline constexpr bool always_false = false;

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

template <class T, class = void>
inline constexpr bool is_container_like_v = false;
template <class T>
inline constexpr bool is_container_like_v<
    T, std::void_t<typename T::value_type, typename T::const_iterator, typename T::const_reference,
                   decltype(std::declval<T const&>().cbegin()),
                   decltype(std::declval<T const&>().cend())>> =
    std::is_base_of_v<std::bidirectional_iterator_tag,
                      typename std::iterator_traits<typename T::const_iterator>::iterator_category>;

} // namespace detail

/// True for every view: a type offering first(), current() and next().
template <class T>
inline constexpr bool is_view_v = detail::has_forward_protocol_v<detail::remove_cvref_t<T>>;

/// True for standard containers with bidirectional const iterators (std::array, std::vector,
/// std::basic_string and the like), never for a view.
template <class T>
inline constexpr bool is_container_v =
    !is_view_v<T> && detail::is_container_like_v<detail::remove_cvref_t<T>>;

namespace detail {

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

/// Base of every holder: the right operands of | that carry an adaptor's or a sink's parameters.
struct holder {};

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

/// Stops the build where an adaptor would walk a forward-only view backwards.
template <class V>
constexpr void require_backward_walk() {
    static_assert(has_backward_protocol_v<V>,
                  "reverse (and so last) needs a view that can walk backwards; skip and "
                  "transform views walk forwards only, so reverse before skipping or transforming");
}

/// The inner view's last(), where an adaptor needs to walk it backwards.
template <class V>
RILL_ALWAYS_INLINE inline bool backward_last(V& view) {
    require_backward_walk<V>();
    if constexpr (has_backward_protocol_v<V>)
        return view.last();
    else
        return false;
}

/// The inner view's previous(), where an adaptor needs to walk it backwards.
template <class V>
RILL_ALWAYS_INLINE inline bool backward_previous(V& view) {
    require_backward_walk<V>();
    if constexpr (has_backward_protocol_v<V>)
        return view.previous();
    else
        return false;
}

/// Holds a callable by value, or refers to it when F is a reference type, and stays
/// copy-assignable either way (closures with captures are not), so views holding one are too.
template <class F,
          bool = std::is_reference_v<F> || std::is_copy_assignable_v<std::remove_const_t<F>>>
class box {
public:
    explicit box(std::remove_const_t<F> const& f) : f_(f) {}
    RILL_ALWAYS_INLINE std::remove_const_t<F>& get() { return f_; }

private:
    std::remove_const_t<F> f_;
};

template <class F>
class box<F, false> {
    using value_type = std::remove_const_t<F>;

public:
    explicit box(value_type const& f) : f_(f) {}
    box(box const&) = default;
    // Assigning re-creates the callable; should that copy throw, the box is left empty.
    box& operator=(box const& other) {
        if (this != &other) {
            f_.reset();
            f_.emplace(*other.f_);
        }
        return *this;
    }
    ~box() = default;

    RILL_ALWAYS_INLINE value_type& get() { return *f_; }

private:
    std::optional<value_type> f_;
};

template <class F, bool B>
class box<F&, B> {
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

/// The internal walk that the drivers use: it hands elements to a sink (which answers whether
/// to go on) instead of answering protocol calls one by one. This general form walks through
/// the protocol; the specializations of walker make exactly the calls of the protocol walk that
/// a caller can see (predicates, callables, views of the caller's own), in the same order. A
/// walk leaves the view spent: only the drivers' private copies are walked.
template <class V, class = void>
struct walker;

template <class V>
struct protocol_walker {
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
    /// From the element the view is on, hands elements to sink forwards, at most as many as the
    /// limit allows, until sink answers false or the view ends. Never steps past the last one
    /// handed on.
    template <class Limit, class Sink>
    RILL_ALWAYS_INLINE static void walk_on(V& view, Limit limit, Sink&& sink) {
        while (sink(view.current()) && limit.spend() && view.next()) {
        }
    }
    /// As walk_on, backwards.
    template <class Limit, class Sink>
    RILL_ALWAYS_INLINE static void walk_back_on(V& view, Limit limit, Sink&& sink) {
        while (sink(view.current()) && limit.spend() && backward_previous(view)) {
        }
    }
    /// Steps forwards n times, as n calls of next(); answers how many of them were not made
    /// because the view ended (0: the view is on an element).
    RILL_ALWAYS_INLINE static std::uint64_t advance(V& view, std::uint64_t n) {
        for (; n != 0; --n)
            if (!view.next())
                return n;
        return 0;
    }
    /// As advance, backwards.
    RILL_ALWAYS_INLINE static std::uint64_t retreat(V& view, std::uint64_t n) {
        for (; n != 0; --n)
            if (!backward_previous(view))
                return n;
        return 0;
    }
};

/// The internal walk of V; views that can walk faster specialize it, deriving from
/// protocol_walker for the operations they leave as they are.
template <class V, class>
struct walker : protocol_walker<V> {};

/// Whether the references a view's walk hands on stay valid after the walk steps on (they
/// point into a container): then apply need not copy each element.
template <class V>
inline constexpr bool stable_elements_v = false;

/// apply's element of one step: a copy, or where elements stay put, a pointer to it.
template <class V, bool = (stable_elements_v<V> && std::is_lvalue_reference_v<reference_t<V>>)>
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
    std::optional<element> element_;
};

template <class V>
class pending_element<V, true> {
    using element = remove_cvref_t<reference_t<V>>;

public:
    RILL_ALWAYS_INLINE bool empty() const { return element_ == nullptr; }
    RILL_ALWAYS_INLINE element const& get() const { return *element_; }
    RILL_ALWAYS_INLINE void put(element const& e) { element_ = &e; }

private:
    element const* element_ = nullptr;
};

/// An input iterator that walks its own copy of a view: copies of it are independent, and the
/// iterator that begin() returns never advances the view it came from. An iterator whose walk
/// has ended equals the default-constructed one that end() returns.
template <class V>
class view_iterator {
public:
    using iterator_category = std::input_iterator_tag;
    using iterator_concept = std::input_iterator_tag;
    using value_type = element_t<V>;
    using difference_type = std::ptrdiff_t;
    using reference = reference_t<V>;
    using pointer = void;

    view_iterator() = default;
    explicit view_iterator(V const& view) : view_(view) {
        if (!view_->first())
            view_.reset();
    }

    reference operator*() const { return view_->current(); }
    view_iterator& operator++() {
        if (!view_->next())
            view_.reset();
        return *this;
    }
    view_iterator operator++(int) {
        view_iterator before = *this;
        ++*this;
        return before;
    }

    friend bool operator==(view_iterator const& a, view_iterator const& b) {
        return a.view_.has_value() == b.view_.has_value();
    }
    friend bool operator!=(view_iterator const& a, view_iterator const& b) { return !(a == b); }

private:
    // current() is a non-const member, and dereferencing an iterator is not.
    mutable std::optional<V> view_;
};

/// Base of every view class: begin() and end(), so that views work with range-based for, the
/// standard algorithms and std::ranges.
template <class D>
struct iterable {
    /// An iterator over a private copy of this view, positioned by first().
    view_iterator<D> begin() const { return view_iterator<D>(static_cast<D const&>(*this)); }
    /// The iterator that a walk ends with.
    view_iterator<D> end() const { return {}; }
};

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
    detail::walker<V>::walk(walk, detail::no_limit{}, [&](auto&& e) RILL_ALWAYS_INLINE {
        f(static_cast<decltype(e)&&>(e));
        return true;
    });
}

/// The callable sink: a view piped into a callable calls it once per element, in order.
/// The callable is copied first and receives each element converted to the element type,
/// exactly as a std::function over the element type would.
template <class V, class F, std::enable_if_t<is_view_v<V> && !detail::is_holder_v<F>, bool> = true>
void operator|(V const& view, F const& f) {
    using element = detail::element_t<V>;
    using callable = std::decay_t<F>;
    if constexpr (std::is_invocable_v<callable&, element>) {
        callable call(f);
        ::for_each(view, [&call](element e) { call(std::move(e)); });
    } else {
        static_assert(std::is_invocable_v<callable&, element>,
                      "the right side of | must be an adaptor, a sink or a callable taking the "
                      "view's elements");
    }
}

/// A holder with something on its left that is neither a view, a container nor an array.
template <class L, class H,
          std::enable_if_t<detail::is_holder_v<H> && !is_view_v<L> && !is_container_v<L> &&
                               !std::is_array_v<L>,
                           bool> = true>
void operator|(L const&, H const&) {
    static_assert(detail::always_false<L>,
                  "the left side of | must be a view, a standard container or a built-in array; "
                  "wrap other sequences with container_view or range");
}

#endif // RILL_CORE_HPP
