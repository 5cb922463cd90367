// The count sink: how many elements a view has, `v | count()`.
//
// The count is a std::uint64_t, the type of every count in the library (take, skip, last):
// a range can hold more elements than a 32-bit std::size_t counts. A view can hold more than a
// std::uint64_t counts too (every unsigned long long is 2^64 of them): its count throws
// std::overflow_error (aborts with the message where exceptions are off), never a wrong number.
#ifndef RILL_COUNT_HPP
#define RILL_COUNT_HPP

#include <rill/container.hpp>
#include <rill/core.hpp>

#include <cstdint>
#include <limits>
#include <type_traits>

/// The holder of `count()`.
struct count_class : detail::holder {};

/// Counts the elements of a view: `v | count()`.
inline count_class count() {
    return {};
}

namespace detail {
/// count named without its call.
template <class D>
struct require_call<count_class, D> {
    static_assert(always_false<D>, "count is a function: write count()");
};
} // namespace detail

/// The number of elements of the view. Where the view knows it, nothing is walked; otherwise a
/// private copy steps from first() to its end without reading an element, so a transform's
/// callable never runs, while a match's predicate runs once per element below it. Throws
/// std::overflow_error where the number does not fit in a std::uint64_t.
template <class V, std::enable_if_t<is_view_v<V>, bool> = true>
std::uint64_t operator|(V const& view, count_class const&) {
    constexpr char const* beyond = "count: the view has more elements than a std::uint64_t holds";
    if constexpr (detail::has_known_size_v<V>) {
        return detail::known_size(view).count(beyond);
    } else {
        V walk(view);
        if (!walk.first())
            return 0;
        // Steps as far as the view goes, which ranges and contiguous containers do at once; a
        // view that goes that far has 2^64 elements or more.
        constexpr std::uint64_t all = std::numeric_limits<std::uint64_t>::max();
        std::uint64_t const missing = detail::walker<V>::advance(walk, all);
        if (missing == 0)
            detail::exact_size::overflow(beyond);
        return 1 + (all - missing);
    }
}

#endif // RILL_COUNT_HPP
