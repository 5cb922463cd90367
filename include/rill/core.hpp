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
// Walking changes a view (take and skip spend their counts), so sinks and drivers always walk
// a private copy: a view kept in a variable can be piped into sinks any number of times.
#ifndef RILL_CORE_HPP
#define RILL_CORE_HPP

#include <cstddef>
#include <iterator> // iterator categories of the container guard
#include <new>      // detail::box re-creates closures that cannot be assigned
#include <type_traits>
#include <utility>

namespace detail {

template <class...>
inline constexpr bool always_false = false;

template <class T>
using remove_cvref_t = std::remove_cv_t<std::remove_reference_t<T>>;

// Detection of the protocol members, on a mutable lvalue as the drivers call them.
template <class T, class = void>
inline constexpr bool has_forward_protocol_v = false;
template <class T>
inline constexpr bool has_forward_protocol_v<
    T, std::void_t<decltype(bool(std::declval<T&>().first())),
                   decltype(bool(std::declval<T&>().next())), decltype(std::declval<T&>().current())>> =
    !std::is_void_v<decltype(std::declval<T&>().current())>;

template <class T, class = void>
inline constexpr bool has_backward_protocol_v = false;
template <class T>
inline constexpr bool has_backward_protocol_v<T, std::void_t<decltype(bool(std::declval<T&>().last())),
                                                             decltype(bool(std::declval<T&>().previous()))>> =
    true;

template <class T, class = void>
inline constexpr bool is_container_like_v = false;
template <class T>
inline constexpr bool is_container_like_v<
    T, std::void_t<typename T::value_type, typename T::const_iterator, typename T::const_reference,
                   decltype(std::declval<T const&>().cbegin()), decltype(std::declval<T const&>().cend())>> =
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

/// The inner view's last(), where an adaptor needs to walk it backwards.
template <class V>
bool backward_last(V& view) {
    if constexpr (has_backward_protocol_v<V>) {
        return view.last();
    } else {
        static_assert(has_backward_protocol_v<V>,
                      "reverse (and so last) needs a view that can walk backwards; skip and "
                      "transform views walk forwards only, so reverse before skipping or transforming");
        return false;
    }
}

/// The inner view's previous(), where an adaptor needs to walk it backwards.
template <class V>
bool backward_previous(V& view) {
    if constexpr (has_backward_protocol_v<V>) {
        return view.previous();
    } else {
        static_assert(has_backward_protocol_v<V>,
                      "reverse (and so last) needs a view that can walk backwards; skip and "
                      "transform views walk forwards only, so reverse before skipping or transforming");
        return false;
    }
}

/// Holds a callable by value, or refers to it when F is a reference type, and stays
/// copy-assignable either way (closures with captures are not), so views holding one are too.
template <class F>
class box {
    using value_type = std::remove_const_t<F>;

public:
    explicit box(value_type const& f) : f_(f) {}
    box(box const&) = default;
    box& operator=(box const& other) {
        if constexpr (std::is_copy_assignable_v<value_type>) {
            f_ = other.f_;
        } else if (this != &other) {
            f_.~value_type();
            ::new (static_cast<void*>(&f_)) value_type(other.f_);
        }
        return *this;
    }
    ~box() = default;

    value_type& get() { return f_; }
    value_type const& get() const { return f_; }

private:
    value_type f_;
};

template <class F>
class box<F&> {
public:
    explicit box(F& f) : f_(&f) {}
    F& get() const { return *f_; }

private:
    F* f_;
};

} // namespace detail

/// Calls f(element, is_first, is_last) once per element of a private copy of the view. next() runs
/// before each call, so the step to the following element happens before f sees the current one.
template <class V, class F, std::enable_if_t<is_view_v<V>, bool> = true>
void apply(V const& view, F&& f) {
    bool is_first = true;
    bool is_last = false;
    V walk(view);
    if (!walk.first())
        return;
    do {
        auto const element = walk.current();
        is_last = !walk.next();
        f(element, is_first, is_last);
        is_first = false;
    } while (!is_last);
}

/// Calls f(element) once per element of a private copy of the view, before stepping on.
template <class V, class F, std::enable_if_t<is_view_v<V>, bool> = true>
void for_each(V const& view, F&& f) {
    V walk(view);
    if (!walk.first())
        return;
    do {
        f(walk.current());
    } while (walk.next());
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
