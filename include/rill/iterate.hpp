// The iterate source: x, f(x), f(f(x)), ... without end, `iterate(x, f)`.
//
// The view keeps the start and the value it is on; each step calls f once on that value, as the
// loop `for (T v = x;; v = f(v))` does, so a walk of n elements calls f n - 1 times. A temporary
// callable is moved into the view; a named one is referred to, so it must outlive the view and
// later changes to it show. An iterate view walks forwards only.
#ifndef RILL_ITERATE_HPP
#define RILL_ITERATE_HPP

#include <rill/core.hpp>

#include <type_traits>
#include <utility>

namespace detail {

template <class F, class T, class = void>
inline constexpr bool is_step_function_v = false;
template <class F, class T>
inline constexpr bool is_step_function_v<F, T, std::enable_if_t<std::is_invocable_v<F, T const&>>> =
    std::is_constructible_v<T, std::invoke_result_t<F, T const&>>;

} // namespace detail

/// A view of start, f(start), f(f(start)), ... without end; forwards only.
template <class T, class F>
class iterate_view : public detail::iterable<iterate_view<T, F>> {
    T start_;
    detail::box<F> func_;
    detail::slot<T> value_;

public:
    using element_type = T;

    /// Iterates f from a copy of start, with a reference to f when F is a reference type.
    iterate_view(T start, F const& f) : start_(std::move(start)), func_(f) {}

    bool first() {
        value_.emplace(start_);
        return true;
    }
    RILL_ALWAYS_INLINE T const& current() { return *value_; }
    bool next() {
        T following(detail::invoke(func_.get(), static_cast<T const&>(*value_)));
        value_.emplace(std::move(following));
        return true;
    }
};

/// x, f(x), f(f(x)), ... without end: `iterate(1, [](int n) { return 2 * n; }) | take(4)` yields
/// 1, 2, 4, 8.
template <class T, class F>
detail::unless_rill_object_t<T, iterate_view<std::decay_t<T>, F>> iterate(T&& x, F&& f) {
    using value = std::decay_t<T>;
    static_assert(std::is_copy_constructible_v<value>,
                  "iterate needs a start value that can be copied, since every walk starts from "
                  "a copy of it");
    static_assert(detail::is_step_function_v<std::remove_reference_t<F>&, value>,
                  "iterate needs a function that takes the start's type and returns a value of "
                  "it; adapt its parameter or its result");
    return iterate_view<value, F>(std::forward<T>(x), f);
}

#endif // RILL_ITERATE_HPP
