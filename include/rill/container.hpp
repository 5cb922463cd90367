// Container sources: views over standard containers and built-in arrays, and the entry points
// that let a container or an array stand on the left of |.
#ifndef RILL_CONTAINER_HPP
#define RILL_CONTAINER_HPP

#include <rill/core.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#if !defined(__GNUC__)
#include <atomic> // the owning view's reference count
#endif
#include <type_traits>
#include <utility>

namespace detail {

template <class C, class = void>
inline constexpr bool is_contiguous_v = false;
template <class C>
inline constexpr bool is_contiguous_v<C, std::void_t<decltype(std::declval<C const&>().data())>> =
    (std::is_same_v<decltype(std::declval<C const&>().data()), typename C::value_type const*> &&
     std::is_base_of_v<
         std::random_access_iterator_tag,
         typename std::iterator_traits<typename C::const_iterator>::iterator_category>);

/// How a container view reaches its container: S is C const& for a reference view, C for an
/// owning view. Copies of an owning view share one immutable container.
template <class S, class C>
class container_handle;

template <class C>
class container_handle<C const&, C> {
public:
    explicit container_handle(C const& c) : container_(&c) {}
    C const& get() const { return *container_; }

private:
    C const* container_;
};

/// A reference count that views on several threads may share: copies of one owning view
/// walked on different threads touch the count at once.
class shared_count {
public:
    void acquire() noexcept {
#if defined(__GNUC__)
        __atomic_fetch_add(&count_, 1, __ATOMIC_RELAXED);
#else
        count_.fetch_add(1, std::memory_order_relaxed);
#endif
    }
    /// Answers whether that was the last reference.
    bool release() noexcept {
#if defined(__GNUC__)
        return __atomic_sub_fetch(&count_, 1, __ATOMIC_ACQ_REL) == 0;
#else
        return count_.fetch_sub(1, std::memory_order_acq_rel) == 1;
#endif
    }

private:
#if defined(__GNUC__)
    std::size_t count_ = 1;
#else
    std::atomic<std::size_t> count_{1};
#endif
};

template <class C>
class container_handle<C, C> {
    struct block {
        C container;
        shared_count references;
    };

public:
    explicit container_handle(C c) : block_(new block{std::move(c), {}}) {}
    container_handle(container_handle const& other) noexcept : block_(other.block_) {
        block_->references.acquire();
    }
    container_handle& operator=(container_handle const& other) noexcept {
        other.block_->references.acquire();
        release();
        block_ = other.block_;
        return *this;
    }
    ~container_handle() { release(); }

    C const& get() const { return block_->container; }

private:
    void release() noexcept {
        if (block_->references.release())
            delete block_;
    }

    block* block_;
};

/// The position over a contiguous container: an index, where in front of the front is the
/// index one below zero, reached by unsigned wrap-around rather than by stepping a pointer.
template <class C, bool = is_contiguous_v<C>>
class container_position {
public:
    using reference = typename C::const_reference;

    RILL_ALWAYS_INLINE bool first(C const& c) {
        data_ = c.data();
        size_ = c.size();
        index_ = 0;
        return size_ != 0;
    }
    RILL_ALWAYS_INLINE reference current() const { return data_[index_]; }
    RILL_ALWAYS_INLINE bool next() { return ++index_ < size_; }
    RILL_ALWAYS_INLINE bool last(C const& c) {
        data_ = c.data();
        size_ = c.size();
        index_ = size_ - 1;
        return size_ != 0;
    }
    RILL_ALWAYS_INLINE bool previous() { return --index_ < size_; }

    // The internal walk of detail::walker, from the element the position is on.
    template <class Limit, class Sink>
    RILL_ALWAYS_INLINE void walk_on(Limit limit, Sink& sink) {
        std::size_t const end = index_ + 1 + limit.ahead(size_ - 1 - index_);
        for (; index_ != end; ++index_)
            if (!sink(data_[index_]))
                return;
    }
    template <class Limit, class Sink>
    RILL_ALWAYS_INLINE void walk_back_on(Limit limit, Sink& sink) {
        for (std::size_t left = 1 + limit.ahead(index_); left != 0; --left, --index_)
            if (!sink(data_[index_]))
                return;
    }
    RILL_ALWAYS_INLINE std::uint64_t advance(std::uint64_t n) {
        std::size_t const ahead = size_ - 1 - index_;
        if (n <= ahead) {
            index_ += n;
            return 0;
        }
        index_ = size_;
        return n - ahead;
    }
    RILL_ALWAYS_INLINE std::uint64_t retreat(std::uint64_t n) {
        if (n <= index_) {
            index_ -= n;
            return 0;
        }
        std::uint64_t const missing = n - index_;
        index_ = std::size_t(-1);
        return missing;
    }

private:
    typename C::value_type const* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t index_ = 0;
};

/// The position over any other container: an iterator, with a flag for in front of the front,
/// since no iterator may be stepped before cbegin().
template <class C>
class container_position<C, false> {
public:
    using reference = typename C::const_reference;

    RILL_ALWAYS_INLINE bool first(C const& c) {
        container_ = &c;
        before_front_ = false;
        position_ = c.cbegin();
        return position_ != c.cend();
    }
    RILL_ALWAYS_INLINE reference current() const { return *position_; }
    RILL_ALWAYS_INLINE bool next() {
        if (before_front_) {
            before_front_ = false;
            position_ = container_->cbegin();
        } else {
            ++position_;
        }
        return position_ != container_->cend();
    }
    RILL_ALWAYS_INLINE bool last(C const& c) {
        container_ = &c;
        before_front_ = false;
        position_ = c.cend();
        if (position_ == c.cbegin())
            return false;
        --position_;
        return true;
    }
    RILL_ALWAYS_INLINE bool previous() {
        if (position_ == container_->cbegin()) {
            before_front_ = true;
            return false;
        }
        --position_;
        return true;
    }

private:
    C const* container_ = nullptr;
    typename C::const_iterator position_{};
    bool before_front_ = false;
};

} // namespace detail

/// A view over a container: a reference view when S is C const& (the container must outlive
/// it), an owning view when S is C.
template <class S, class C, std::enable_if_t<is_container_v<C>, bool> = true>
class container_wrapper_view : public detail::iterable<container_wrapper_view<S, C, true>> {
    static_assert(std::is_same_v<S, C const&> || std::is_same_v<S, C>,
                  "container_wrapper_view stores its container as C const& or as C");

public:
    using element_type = typename C::value_type;

    explicit container_wrapper_view(S c) : container_(std::forward<S>(c)) {}

    RILL_ALWAYS_INLINE bool first() { return position_.first(container_.get()); }
    RILL_ALWAYS_INLINE typename C::const_reference current() { return position_.current(); }
    RILL_ALWAYS_INLINE bool next() { return position_.next(); }
    RILL_ALWAYS_INLINE bool last() { return position_.last(container_.get()); }
    RILL_ALWAYS_INLINE bool previous() { return position_.previous(); }

private:
    template <class, class>
    friend struct detail::walker;

    detail::container_handle<S, C> container_;
    detail::container_position<C> position_;
};

namespace detail {

template <class S, class C, bool B>
inline constexpr bool stable_elements_v<container_wrapper_view<S, C, B>> = true;

/// Whether V is a view straight over a contiguous container, which walker<V>::container reads.
template <class V>
inline constexpr bool is_container_view_v = false;
template <class S, class C, bool B>
inline constexpr bool is_container_view_v<container_wrapper_view<S, C, B>> = is_contiguous_v<C>;

/// A contiguous container is walked, and stepped by many elements at once, by index.
template <class S, class C, bool B>
struct walker<container_wrapper_view<S, C, B>, std::enable_if_t<is_contiguous_v<C>>>
    : protocol_walker<container_wrapper_view<S, C, B>> {
    using view_type = container_wrapper_view<S, C, B>;
    template <class Limit, class Sink>
    RILL_ALWAYS_INLINE static void walk_on(view_type& view, Limit limit, Sink&& sink) {
        view.position_.walk_on(limit, sink);
    }
    template <class Limit, class Sink>
    RILL_ALWAYS_INLINE static void walk_back_on(view_type& view, Limit limit, Sink&& sink) {
        view.position_.walk_back_on(limit, sink);
    }
    RILL_ALWAYS_INLINE static std::uint64_t advance(view_type& view, std::uint64_t n) {
        return view.position_.advance(n);
    }
    RILL_ALWAYS_INLINE static std::uint64_t retreat(view_type& view, std::uint64_t n) {
        return view.position_.retreat(n);
    } /// The container itself, for sinks that read it whole.
    static C const& container(view_type const& view) { return view.container_.get(); }
};

} // namespace detail

/// A reference view over c: nothing is copied, c must outlive the view.
template <class C, std::enable_if_t<is_container_v<C>, bool> = true>
container_wrapper_view<C const&, C, true> container_view(C const& c) {
    return container_wrapper_view<C const&, C, true>(c);
}

/// An owning view over a copy of c, independent of c from then on.
template <class C, std::enable_if_t<is_container_v<C>, bool> = true>
container_wrapper_view<C, C, true> container_copy_view(C const& c) {
    return container_wrapper_view<C, C, true>(c);
}

/// An owning view that takes over a temporary container.
template <class C, std::enable_if_t<!std::is_lvalue_reference_v<C> && !std::is_const_v<C> &&
                                        is_container_v<C>,
                                    bool> = true>
container_wrapper_view<C, C, true> container_copy_view(C&& c) {
    return container_wrapper_view<C, C, true>(std::move(c));
}

/// Builds the std::array from the array's elements, first to last.
template <class T, std::size_t N, std::size_t... I>
constexpr std::array<std::remove_cv_t<T>, N> to_array_impl(T (&a)[N], std::index_sequence<I...>) {
    return {{a[I]...}};
}

/// Builds the std::array by moving the array's elements, first to last.
template <class T, std::size_t N, std::size_t... I>
constexpr std::array<std::remove_cv_t<T>, N> to_array_impl(T (&&a)[N], std::index_sequence<I...>) {
    return {{std::move(a[I])...}};
}

/// A std::array holding copies of a built-in array's elements.
template <class T, std::size_t N>
constexpr std::array<std::remove_cv_t<T>, N> to_array(T (&a)[N]) {
    static_assert(!std::is_array_v<T>, "to_array copies one-dimensional arrays only");
    return ::to_array_impl(a, std::make_index_sequence<N>{});
}

/// A std::array holding the elements moved out of a temporary built-in array.
template <class T, std::size_t N>
constexpr std::array<std::remove_cv_t<T>, N> to_array(T (&&a)[N]) {
    static_assert(!std::is_array_v<T>, "to_array copies one-dimensional arrays only");
    return ::to_array_impl(std::move(a), std::make_index_sequence<N>{});
}

namespace detail {

template <class V, class H>
using pipe_result_t = decltype(std::declval<V const&>() | std::declval<H const&>());

template <class V>
inline constexpr bool is_owning_view_v = false;
template <class C, bool B>
inline constexpr bool is_owning_view_v<container_wrapper_view<C, C, B>> = true;

/// Whether `V | H` yields a view that keeps V inside it, so that a temporary on the left would
/// dangle: true for the adaptors, false for sinks and for split, whose pieces are owned.
template <class V, class H, class = void>
inline constexpr bool keeps_left_v = false;
template <class V, class H>
inline constexpr bool keeps_left_v<V, H, std::void_t<pipe_result_t<V, H>>> =
    is_view_v<pipe_result_t<V, H>> && !is_owning_view_v<pipe_result_t<V, H>>;

template <class C>
using reference_view_t = container_wrapper_view<C const&, C, true>;

/// Whether `c | h`, for a temporary container c, must move c into an owning view.
template <class C, class H, bool = !std::is_lvalue_reference_v<C> && is_container_v<C>>
inline constexpr bool adapts_temporary_v = false;
template <class C, class H>
inline constexpr bool adapts_temporary_v<C, H, true> =
    keeps_left_v<reference_view_t<std::remove_cv_t<C>>, H>;

} // namespace detail

/// The container entry point: a container on the left is viewed in place.
template <class C, class H, std::enable_if_t<is_container_v<C>, bool> = true>
auto operator|(C const& c, H const& h) -> decltype(container_view(c) | h) {
    return container_view(c) | h;
}

/// A temporary container piped into an adaptor is moved into an owning view, so the result
/// does not dangle. Sinks take the in-place path above: they finish within the expression.
template <class C, class H, std::enable_if_t<detail::adapts_temporary_v<C, H>, bool> = true>
auto operator|(C&& c, H const& h) {
    using container = std::remove_cv_t<C>;
    return container_wrapper_view<container, container, true>(static_cast<C&&>(c)) | h;
}

/// The built-in array entry point: the array is copied into a std::array first. An adaptor's
/// view owns that copy; a sink reads a local one.
template <class T, std::size_t N, class H>
auto operator|(T const (&a)[N], H const& h) {
    using array_type = std::array<std::remove_cv_t<T>, N>;
    if constexpr (detail::keeps_left_v<detail::reference_view_t<array_type>, H>) {
        return container_wrapper_view<array_type, array_type, true>(::to_array(a)) | h;
    } else {
        auto const copy = ::to_array(a);
        return container_view(copy) | h;
    }
}

#endif // RILL_CONTAINER_HPP
