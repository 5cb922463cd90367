// The generate source: f(), f(), ... without end, `generate(f)`.
//
// Each walk starts from its own copy of f, taken by first(), so a callable with a state (a
// counter, a random engine) starts again on every walk, and every copy of the view yields the
// same sequence. A walk calls its copy once per element, as `for (;;) use(f());` does, and
// current() never calls it. A temporary callable is moved into the view; a named one is
// referred to, and each walk copies it as it is then. A generate view walks forwards only.
#ifndef RILL_GENERATE_HPP
#define RILL_GENERATE_HPP

#include <rill/core.hpp>

#include <type_traits>
#include <utility>

namespace detail {

template <class F, class = void>
inline constexpr bool is_generator_v = false;
template <class F>
inline constexpr bool is_generator_v<F, std::enable_if_t<std::is_invocable_v<F&>>> =
    !std::is_void_v<std::invoke_result_t<F&>>;

} // namespace detail

/// A view of the results of successive calls of a copy of F, without end; forwards only.
template <class F>
class generate_view : public detail::iterable<generate_view<F>> {
    using callable = detail::remove_cvref_t<F>;
    using result = detail::remove_cvref_t<std::invoke_result_t<callable&>>;

    detail::box<F> func_;
    detail::slot<callable> walking_; // the copy this walk calls
    detail::slot<result> value_;

public:
    using element_type = result;

    /// Generates with copies of f, or of what f refers to when F is a reference type.
    explicit generate_view(F const& f) : func_(f) {}

    bool first() {
        walking_.emplace(func_.get());
        return next();
    }
    RILL_ALWAYS_INLINE result const& current() { return *value_; }
    bool next() {
        value_.emplace((*walking_)());
        return true;
    }
};

/// f(), f(), ... without end, each walk calling its own copy of f:
/// `generate([n = 0]() mutable { return n++; }) | take(3)` yields 0, 1, 2, on every walk.
template <class F, std::enable_if_t<!detail::is_rill_object_v<F>, bool> = true>
auto generate(F&& f) {
    using callable = detail::remove_cvref_t<F>;
    static_assert(detail::is_generator_v<callable>,
                  "generate needs a callable that takes no argument and returns a value");
    static_assert(std::is_copy_constructible_v<callable>,
                  "generate needs a callable that can be copied, since every walk calls its own "
                  "copy; wrap one that cannot be copied in a lambda that refers to it");
    if constexpr (detail::is_generator_v<callable> && std::is_copy_constructible_v<callable>)
        return generate_view<F>(f);
}

#endif // RILL_GENERATE_HPP
