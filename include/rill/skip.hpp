// The skip adaptor: a view without its first n elements, `v | skip(n)`.
//
// A skip view walks forwards only (reverse before skipping to drop from the end instead), and
// it spends its count while dropping: walk copies of it, as the sinks do.
#ifndef RILL_SKIP_HPP
#define RILL_SKIP_HPP

#include <rill/container.hpp>
#include <rill/core.hpp>

#include <cstdint>
#include <type_traits>

/// Drops the first n elements of a view: `v | skip(n)`.
struct skip : detail::holder {
    std::uint64_t count;
    explicit skip(std::uint64_t n) : count(n) {}
};

/// A view of V's elements after the first count ones, walked forwards only.
template <class V, std::enable_if_t<is_view_v<V>, bool> = true>
class skip_view {
    V view;
    std::uint64_t count;

public:
    using element_type = detail::element_t<V>;

    /// Skips the first n elements of a copy of v.
    explicit skip_view(V const& v, std::uint64_t n) : view(v), count(n) {}

    bool first() {
        if (!view.first())
            return false;
        return nextValid();
    }
    detail::reference_t<V> current() { return view.current(); }
    bool next() { return view.next(); }

private:
    // Drops what is left of the count; false if the inner view ends first.
    bool nextValid() {
        while (count != 0) {
            if (!view.next())
                return false;
            --count;
        }
        return true;
    }
};

/// Builds the skip view of v.
template <class V, std::enable_if_t<is_view_v<V>, bool> = true>
skip_view<V, true> operator|(V const& v, skip const& s) {
    return skip_view<V, true>(v, s.count);
}

#endif // RILL_SKIP_HPP
