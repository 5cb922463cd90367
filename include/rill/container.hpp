// Container sources: views over standard containers, other sequences with begin() and end()
// (std::span, std::string_view, standard views) and built-in arrays, and the entry points that
// let them stand on the left of |.
//
// A named container is viewed in place, a temporary one piped into an adaptor is moved into the
// view, and a standard view (cheap to copy by definition) is copied. A sequence walks backwards
// where its iterators are bidirectional and its end is an iterator too; forward-only ones (a
// std::forward_list, an unordered container) make forward-only views.
//
// Copies of a view may be walked on several threads at once: copies of an owning view share one
// container, which their walks only read, and a shared standard view that caches what its first
// begin() found is begun once, under a flag, before any walk reads it.
#ifndef RILL_CONTAINER_HPP
#define RILL_CONTAINER_HPP

#include <rill/core.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#if !defined(__GNUC__)
#include <atomic> // the owning view's reference count
#endif
#include <iterator>
#include <mutex>       // std::call_once: a shared caching standard view is begun once
#include <string_view> // a string view is copied, not referred to
#include <type_traits>
#include <utility>

namespace detail {

/// Whether a sequence walked through A can step back from its end: bidirectional iterators and
/// an end that is an iterator of the same type.
template <class A>
inline constexpr bool sequence_walks_backward_v =
    std::is_same_v<sequence_iterator_t<A>, sequence_sentinel_t<A>> &&
    (has_tag_v<sequence_iterator_t<A>, std::bidirectional_iterator_tag>
#if __cplusplus >= 202002L
     || std::bidirectional_iterator<sequence_iterator_t<A>>
#endif
    );

template <class A>
inline constexpr bool is_random_access_v =
    has_tag_v<sequence_iterator_t<A>, std::random_access_iterator_tag>
#if __cplusplus >= 202002L
    || std::random_access_iterator<sequence_iterator_t<A>>
#endif
    ;

template <class A, class = void>
inline constexpr bool is_contiguous_v = false;
template <class A>
inline constexpr bool is_contiguous_v<
    A, std::void_t<decltype(std::declval<A&>().data()), decltype(std::declval<A&>().size()),
                   typename A::value_type>> =
    (std::is_pointer_v<decltype(std::declval<A&>().data())> &&
     std::is_same_v<std::remove_cv_t<std::remove_pointer_t<decltype(std::declval<A&>().data())>>,
                    typename A::value_type> &&
     is_random_access_v<A>);

template <class A, class = void>
inline constexpr bool has_size_member_v = false;
template <class A>
inline constexpr bool has_size_member_v<A, std::void_t<decltype(std::declval<A&>().size())>> =
    std::is_integral_v<decltype(std::declval<A&>().size())>;

/// The element type of a sequence walked through A.
#if __cplusplus >= 202002L
template <class A>
using sequence_value_t = std::iter_value_t<sequence_iterator_t<A>>;
#else
template <class A>
using sequence_value_t = typename std::iterator_traits<sequence_iterator_t<A>>::value_type;
#endif

template <class C>
inline constexpr bool is_string_view_v = false;
template <class Ch, class Tr>
inline constexpr bool is_string_view_v<std::basic_string_view<Ch, Tr>> = true;

/// A standard view, copied rather than referred to: cheap to copy by definition.
template <class C>
inline constexpr bool is_std_view_v = is_string_view_v<C>
#if __cplusplus >= 202002L
                                      || std::ranges::view<C>
#endif
    ;

/// A standard view whose iterators do not point into the view object itself, so that a copy
/// of it can be held by value inside a view and copied along with it.
template <class C>
inline constexpr bool is_borrowed_view_v = is_string_view_v<C>
#if __cplusplus >= 202002L
                                           || (std::ranges::view<C> && std::ranges::borrowed_range<C>)
#endif
    ;

/// How a container view reaches its container: S is C const& for a reference view, C for an
/// owning view. Copies of an owning view share one immutable container, except that a
/// borrowed standard view is held by value. `access` is the type the container is walked
/// through: C const, or C where only a mutable one can be walked (a caching standard view).
template <class S, class C, bool = is_borrowed_view_v<C>>
class container_handle;

template <class C, bool B>
class container_handle<C const&, C, B> {
public:
    using access = C const;
    explicit container_handle(C const& c) : container_(&c) {}
    C const& get() const { return *container_; }
    C const& start() const { return *container_; }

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
class container_handle<C, C, false> {
    struct block {
        // A standard view that caches what it found is walked mutably, in its one shared place.
        mutable C container;
        shared_count references;
        std::once_flag begun;
    };

public:
    using access = std::conditional_t<is_multipass_v<C const>, C const, C>;
    explicit container_handle(C c) : block_(new block{std::move(c), {}, {}}) {}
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

    access& get() const { return block_->container; }
    /// The container, for a walk to start from either end. A sequence walked only when not
    /// const (a standard view that keeps what its first begin() found, as std::views::filter
    /// does, also when reached through another's end(), as std::views::reverse's) is begun and
    /// ended once, by whichever copy starts first, while the others wait; later walks, on any
    /// thread, only read what those first calls kept.
    access& start() const {
        if constexpr (!std::is_const_v<access>)
            std::call_once(block_->begun, [this] {
                static_cast<void>(begin_of(block_->container));
                static_cast<void>(end_of(block_->container));
            });
        return block_->container;
    }

private:
    void release() noexcept {
        if (block_->references.release())
            destroy(block_);
    }
    // Out of line: g++ at -O2, seeing the block deleted by one handle's release inlined beside
    // another's, takes the second count for a use after free (it cannot see that the count was
    // more than one); the last release is the rare path.
    RILL_NOINLINE static void destroy(block* b) noexcept { delete b; }

    block* block_;
};

template <class C>
class container_handle<C, C, true> {
public:
    using access = std::conditional_t<is_multipass_v<C const>, C const, C>;
    explicit container_handle(C c) : view_(std::move(c)) {}
    access& get() const { return view_; }
    // Each copy holds its own view, which only its own walks begin.
    access& start() const { return view_; }

private:
    // A view that caches what it found (std::views::drop_while) is walked mutably.
    mutable C view_;
};

/// The position over a contiguous sequence: an index, where in front of the front is the
/// index one below zero, reached by unsigned wrap-around rather than by stepping a pointer.
template <class A, bool = is_contiguous_v<A>>
class container_position {
    using value_type = typename A::value_type;

public:
    using reference = value_type const&;

    RILL_ALWAYS_INLINE bool first(A& c) {
        data_ = c.data();
        size_ = static_cast<std::size_t>(c.size());
        index_ = 0;
        return size_ != 0;
    }
    RILL_ALWAYS_INLINE reference current() const { return data_[index_]; }
    RILL_ALWAYS_INLINE bool next(A&) { return ++index_ < size_; }
    RILL_ALWAYS_INLINE bool last(A& c) {
        data_ = c.data();
        size_ = static_cast<std::size_t>(c.size());
        index_ = size_ - 1;
        return size_ != 0;
    }
    RILL_ALWAYS_INLINE bool previous(A&) { return --index_ < size_; }

    bool same_position(container_position const& other) const { return index_ == other.index_; }
    std::uint64_t index(A&) const { return index_; }

    // The internal walk of detail::walker, from the element the position is on. Without a limit
    // in an optimised build it counts the elements left down, a loop clang keeps one index for
    // where it stops early (a search); otherwise it runs to an end index, which g++ makes the
    // better loop of under a limit, and which costs less unoptimised.
    template <class Limit, class Sink>
    RILL_ALWAYS_INLINE void walk_on(Limit limit, Sink& sink) {
        if constexpr (std::is_same_v<Limit, no_limit> && optimised_build) {
            for (std::size_t left = size_ - index_; left != 0; --left, ++index_)
                if (!sink(data_[index_]))
                    return;
        } else {
            std::size_t const end = index_ + 1 + limit.ahead(size_ - 1 - index_);
            for (; index_ != end; ++index_)
                if (!sink(data_[index_]))
                    return;
        }
    }
    // As walk_on, handing on every step-th element only: the count is known before the loop.
    template <class Limit, class Sink>
    RILL_ALWAYS_INLINE void walk_on_by(std::uint64_t step, Limit limit, Sink& sink) {
        std::uint64_t const ahead = (size_ - 1 - index_) / step;
        for (std::uint64_t left = limit.ahead(ahead);; --left, index_ += step)
            if (!sink(data_[index_]) || left == 0)
                return;
    }
    template <class Limit, class Sink>
    RILL_ALWAYS_INLINE void walk_back_on(Limit limit, Sink& sink) {
        for (std::size_t left = 1 + limit.ahead(index_); left != 0; --left, --index_)
            if (!sink(data_[index_]))
                return;
    }
    RILL_ALWAYS_INLINE std::uint64_t advance(A&, std::uint64_t n) {
        std::size_t const ahead = size_ - 1 - index_;
        if (n <= ahead) {
            index_ += n;
            return 0;
        }
        index_ = size_;
        return n - ahead;
    }
    RILL_ALWAYS_INLINE std::uint64_t retreat(A&, std::uint64_t n) {
        if (n <= index_) {
            index_ -= n;
            return 0;
        }
        std::uint64_t const missing = n - index_;
        index_ = std::size_t(-1);
        return missing;
    }

private:
    std::remove_pointer_t<decltype(std::declval<A&>().data())> const* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t index_ = 0;
};

/// The position over any other sequence: an iterator, with a flag for in front of the front,
/// since no iterator may be stepped before the first. Sequences that cannot step back from
/// their end have no last() and previous(). The sequence is handed to every step rather than
/// kept here, since a view that holds its sequence by value takes it along when copied.
template <class A>
class container_position<A, false> {
    using iterator = sequence_iterator_t<A>;

public:
    using reference = decltype(*std::declval<iterator const&>());

    RILL_ALWAYS_INLINE bool first(A& c) {
        before_front_ = false;
        position_ = begin_of(c);
        return position_ != end_of(c);
    }
    RILL_ALWAYS_INLINE reference current() const { return *position_; }
    bool next(A& c) {
        if (before_front_) {
            before_front_ = false;
            position_ = begin_of(c);
        } else {
            ++position_;
        }
        return position_ != end_of(c);
    }
    template <class B = A, std::enable_if_t<sequence_walks_backward_v<B>, bool> = true>
    bool last(A& c) {
        before_front_ = false;
        position_ = end_of(c);
        if (position_ == begin_of(c))
            return false;
        --position_;
        return true;
    }
    template <class B = A, std::enable_if_t<sequence_walks_backward_v<B>, bool> = true>
    bool previous(A& c) {
        if (position_ == begin_of(c)) {
            before_front_ = true;
            return false;
        }
        --position_;
        return true;
    }

    bool same_position(container_position const& other) const {
        return position_ == other.position_;
    }
    std::uint64_t index(A& c) const { return static_cast<std::uint64_t>(position_ - begin_of(c)); }

    /// Steps n elements at once where the iterators jump, one at a time otherwise (stepping an
    /// iterator over a sequence has no effect anybody could see).
    std::uint64_t advance(A& c, std::uint64_t n) {
        auto const end = end_of(c);
        if constexpr (is_random_access_v<A> && std::is_same_v<iterator, std::remove_const_t<decltype(end)>>) {
            auto const ahead = static_cast<std::uint64_t>(end - position_ - 1);
            if (n <= ahead) {
                position_ += static_cast<std::ptrdiff_t>(n);
                return 0;
            }
            position_ = end;
            return n - ahead;
        } else {
            for (; n != 0; --n)
                if (++position_ == end)
                    return n;
            return 0;
        }
    }
    template <class B = A, std::enable_if_t<sequence_walks_backward_v<B>, bool> = true>
    std::uint64_t retreat(A& c, std::uint64_t n) {
        auto const front = begin_of(c);
        if constexpr (is_random_access_v<A>) {
            auto const behind = static_cast<std::uint64_t>(position_ - front);
            if (n <= behind) {
                position_ -= static_cast<std::ptrdiff_t>(n);
                return 0;
            }
            position_ = front;
            before_front_ = true;
            return n - behind;
        } else {
            for (; n != 0; --n) {
                if (position_ == front) {
                    before_front_ = true;
                    return n;
                }
                --position_;
            }
            return 0;
        }
    }

private:
    iterator position_{};
    bool before_front_ = false;
};

} // namespace detail

/// A view over a sequence: a reference view when S is C const& (the sequence must outlive it),
/// an owning view when S is C (a container moved in, or a standard view copied in).
template <class S, class C, std::enable_if_t<is_container_v<C>, bool> = true>
class [[nodiscard]] container_wrapper_view
    : public detail::iterable<container_wrapper_view<S, C, true>> {
    static_assert(std::is_same_v<S, C const&> || std::is_same_v<S, C>,
                  "container_wrapper_view stores its container as C const& or as C");
    using handle = detail::container_handle<S, C>;
    using access = typename handle::access;
    using position = detail::container_position<access>;

    static_assert(detail::is_multipass_v<access>,
                  "a view refers to its sequence through a const reference, and this one can be "
                  "walked only when it is not const; view a copy with container_copy_view instead");

public:
    using element_type = detail::sequence_value_t<access>;

    /// Refers to c (a reference view) or takes it over (an owning view). Only a C itself is
    /// taken: converting something else to C (a view to a std::span) could copy a view into one.
    template <class T,
              std::enable_if_t<std::is_same_v<detail::remove_cvref_t<T>, C> &&
                                   (!std::is_reference_v<S> || std::is_lvalue_reference_v<T>),
                               bool> = true>
    explicit container_wrapper_view(T&& c) : container_(static_cast<T&&>(c)) {}

    RILL_ALWAYS_INLINE bool first() { return position_.first(container_.start()); }
    RILL_ALWAYS_INLINE typename position::reference current() { return position_.current(); }
    RILL_ALWAYS_INLINE bool next() { return position_.next(container_.get()); }
    template <class A = access, std::enable_if_t<detail::sequence_walks_backward_v<A>, bool> = true>
    RILL_ALWAYS_INLINE bool last() {
        return position_.last(container_.start());
    }
    template <class A = access, std::enable_if_t<detail::sequence_walks_backward_v<A>, bool> = true>
    RILL_ALWAYS_INLINE bool previous() {
        return position_.previous(container_.get());
    }

private:
    template <class, class>
    friend struct detail::walker;

    handle container_;
    position position_;
};

namespace detail {

template <class S, class C, bool B>
inline constexpr bool stable_elements_v<container_wrapper_view<S, C, B>> = true;

// A reference view borrows the caller's container; of the views that hold their sequence, only
// a borrowed standard view (a std::string_view, a std::span) refers past itself.
template <class C, bool B>
inline constexpr bool borrowed_elements_v<container_wrapper_view<C const&, C, B>> = true;
template <class C, bool B>
inline constexpr bool borrowed_elements_v<container_wrapper_view<C, C, B>> = is_borrowed_view_v<C>;

/// Whether V is a view straight over a contiguous container, which walker<V>::container reads.
template <class V>
inline constexpr bool is_container_view_v = false;
template <class S, class C, bool B>
inline constexpr bool is_container_view_v<container_wrapper_view<S, C, B>> =
    is_contiguous_v<typename container_handle<S, C>::access>;

/// A contiguous container is walked, and stepped by many elements at once, by index; any other
/// is stepped by its iterators.
template <class S, class C, bool B>
struct walker<container_wrapper_view<S, C, B>> : protocol_walker<container_wrapper_view<S, C, B>> {
    using view_type = container_wrapper_view<S, C, B>;
    using access = typename container_handle<S, C>::access;

    template <class Limit, class Sink>
    RILL_ALWAYS_INLINE static void walk_on(view_type& view, Limit limit, Sink&& sink) {
        if constexpr (is_contiguous_v<access>)
            view.position_.walk_on(limit, sink);
        else
            protocol_walker<view_type>::walk_on(view, limit, sink);
    }
    template <class Limit, class Sink>
    RILL_ALWAYS_INLINE static void walk_back_on(view_type& view, Limit limit, Sink&& sink) {
        if constexpr (is_contiguous_v<access>)
            view.position_.walk_back_on(limit, sink);
        else
            protocol_walker<view_type>::walk_back_on(view, limit, sink);
    }
    /// As walk_on, handing on every step-th element (stride's walk), where the container is
    /// walked by index.
    template <class Limit, class Sink, class A = access,
              std::enable_if_t<is_contiguous_v<A>, bool> = true>
    RILL_ALWAYS_INLINE static void walk_on_by(view_type& view, std::uint64_t step, Limit limit,
                                              Sink&& sink) {
        view.position_.walk_on_by(step, limit, sink);
    }
    RILL_ALWAYS_INLINE static std::uint64_t advance(view_type& view, std::uint64_t n) {
        return view.position_.advance(view.container_.get(), n);
    }
    RILL_ALWAYS_INLINE static std::uint64_t retreat(view_type& view, std::uint64_t n) {
        return view.position_.retreat(view.container_.get(), n);
    }
    static bool same_position(view_type const& a, view_type const& b) {
        return a.position_.same_position(b.position_);
    }
    /// Where the iterators jump, and so does advance.
    template <class A = access,
              std::enable_if_t<is_random_access_v<A> &&
                                   std::is_same_v<sequence_iterator_t<A>, sequence_sentinel_t<A>>,
                               bool> = true>
    static std::uint64_t index(view_type const& view) {
        return view.position_.index(view.container_.get());
    }
    template <class A = access,
              std::enable_if_t<has_size_member_v<A> ||
                                   (is_random_access_v<A> &&
                                    std::is_same_v<sequence_iterator_t<A>, sequence_sentinel_t<A>>),
                               bool> = true>
    static exact_size size(view_type const& view) {
        A& c = view.container_.get();
        if constexpr (has_size_member_v<A>)
            return static_cast<std::uint64_t>(c.size());
        else
            return static_cast<std::uint64_t>(end_of(c) - begin_of(c));
    }
    /// The container itself, for sinks that read it whole.
    static C const& container(view_type const& view) { return view.container_.get(); }
};

/// The view of an lvalue sequence: a reference to a container, a copy of a standard view.
template <class C>
using lvalue_source_t = std::conditional_t<is_std_view_v<C> && std::is_copy_constructible_v<C>,
                                           container_wrapper_view<C, C, true>,
                                           container_wrapper_view<C const&, C, true>>;

} // namespace detail

/// A view of c in place: a reference view over a container (c must outlive the view); a
/// standard view is copied instead, and the copy refers to what c refers to.
template <class C, std::enable_if_t<is_container_v<C>, bool> = true>
detail::lvalue_source_t<C> container_view(C const& c) {
    return detail::lvalue_source_t<C>(c);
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

/// The view a sequence becomes wherever rill takes one (on the left of |, and in zip, zip_with,
/// concat and flatten's separator): a view copied (moved, when temporary), a named container
/// referred to, a temporary one moved in (a constant one copied), a built-in array copied (moved,
/// when temporary) into a std::array the view owns. Anything else fails with a message, and
/// the call yields failed_stage.
template <class S>
auto view_of(S&& s) {
    using plain = remove_cvref_t<S>;
    if constexpr (is_view_v<plain>) {
        return plain(static_cast<S&&>(s));
    } else if constexpr (std::is_array_v<plain>) {
        using array_type = decltype(::to_array(static_cast<S&&>(s)));
        return container_wrapper_view<array_type, array_type, true>(
            ::to_array(static_cast<S&&>(s)));
    } else if constexpr (is_container_v<plain> && std::is_lvalue_reference_v<S>) {
        return lvalue_source_t<plain>(s);
    } else if constexpr (is_container_v<plain>) {
        return container_wrapper_view<plain, plain, true>(static_cast<S&&>(s));
    } else if constexpr (is_single_pass_v<plain>) {
        static_assert(always_false<S>,
                      "a view is walked many times, so it cannot start from a sequence that can "
                      "be walked only once (such as std::views::istream); copy it into a "
                      "container first");
        return failed_stage{};
    } else {
        static_assert(always_false<S>,
                      "the sequences given to zip, zip_with, concat and flatten must be views, "
                      "sequences with begin() and end() (a standard container, std::span, a "
                      "standard view) or built-in arrays; start from range(a, b) for numbers, or "
                      "put the elements in a container");
        return failed_stage{};
    }
}

/// The view view_of makes of S.
template <class S>
using view_of_t = decltype(view_of(std::declval<S>()));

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

/// Whether H on the right of the view of sequence C is rill's to take (a holder or a callable
/// sink), rather than another library's pipe object.
template <class C, class H, bool = is_container_v<C>>
inline constexpr bool takes_sequence_v = false;
template <class C, class H>
inline constexpr bool takes_sequence_v<C, H, true> = is_rill_operand_v<lvalue_source_t<C>, H>;

/// Whether `c | h`, for a temporary container c, must move c into an owning view.
template <class C, class H, bool = !std::is_lvalue_reference_v<C> && is_container_v<C>>
inline constexpr bool adapts_temporary_v = false;
template <class C, class H>
inline constexpr bool adapts_temporary_v<C, H, true> =
    takes_sequence_v<std::remove_cv_t<C>, H> &&
    keeps_left_v<lvalue_source_t<std::remove_cv_t<C>>, H>;

/// Whether a holder reads an array of T as one text rather than as a sequence of characters
/// (join of a const char array); that holder's header then takes the array itself.
template <class T, class H>
inline constexpr bool reads_array_as_text_v = false;

} // namespace detail

/// The container entry point: a sequence on the left is viewed in place.
template <class C, class H,
          std::enable_if_t<is_container_v<C> && detail::takes_sequence_v<C, H>, bool> = true>
auto operator|(C const& c, H const& h) -> decltype(container_view(c) | h) {
    return container_view(c) | h;
}

/// A temporary container piped into an adaptor is moved into an owning view, so the result
/// does not dangle. Sinks take the in-place path above: they finish within the expression.
template <class C, class H, std::enable_if_t<detail::adapts_temporary_v<C, H>, bool> = true>
auto operator|(C&& c, H const& h) {
    return detail::view_of(static_cast<C&&>(c)) | h;
}

/// The built-in array entry point: the array is copied into a std::array first. An adaptor's
/// view owns that copy; a sink reads a local one.
template <class T, std::size_t N, class H,
          std::enable_if_t<detail::takes_sequence_v<std::array<std::remove_cv_t<T>, N>, H> &&
                               !detail::reads_array_as_text_v<T const, H>,
                           bool> = true>
auto operator|(T const (&a)[N], H const& h) {
    using array_type = std::array<std::remove_cv_t<T>, N>;
    if constexpr (detail::keeps_left_v<detail::reference_view_t<array_type>, H>) {
        return detail::view_of(a) | h;
    } else {
        auto const copy = ::to_array(a);
        return container_view(copy) | h;
    }
}

#endif // RILL_CONTAINER_HPP
