// The chunk_by adaptor: the runs of consecutive elements of a view in which p(previous, next)
// holds for every adjacent pair, `v | chunk_by(p)`, each run a view itself (as chunk's groups
// are).
//
// Stepping onto a run finds where it ends: the view reads each element of the run once, keeps
// it for the test with the next one (the first element of the next run too, for that run), and
// calls p once per adjacent pair it passes, so a walk over all runs calls p once per adjacent pair.
// A run is a take view of its length over a copy of the inner view kept at its first element, and
// walking it calls p no more. A temporary predicate is moved into the view; a named one is referred
// to, so it must outlive the view. A chunk_by view walks backwards where its inner view does,
// finding each run from its last element.
#ifndef RILL_CHUNK_BY_HPP
#define RILL_CHUNK_BY_HPP

#include <rill/chunk.hpp>
#include <rill/container.hpp>
#include <rill/core.hpp>
#include <rill/take.hpp>

#include <cstdint>
#include <type_traits>
#include <utility>

namespace detail {

/// Whether p(a, b) takes two elements A and answers something usable as bool.
template <class F, class A, class = void>
inline constexpr bool is_relation_v = false;
template <class F, class A>
inline constexpr bool is_relation_v<F, A, std::enable_if_t<std::is_invocable_v<F, A, A>>> =
    std::is_constructible_v<bool, std::invoke_result_t<F, A, A>>;

} // namespace detail

/// The holder of chunk_by: the predicate itself for a temporary, a reference to a named one.
template <class F>
struct chunk_by_class : detail::holder {
    F func;
    explicit chunk_by_class(F&& f) : func(std::forward<F>(f)) {}
};

/// The runs of a view in which f(previous, next) holds for every adjacent pair: `v | chunk_by(f)`.
template <class F>
detail::unless_rill_object_t<F, chunk_by_class<F>> chunk_by(F&& f) {
    return chunk_by_class<F>(std::forward<F>(f));
}

/// A view of the runs of V in which predicate holds for each adjacent pair, each run a view.
template <class V, class F, std::enable_if_t<is_view_v<V>, bool> = true>
class [[nodiscard]] chunk_by_view : public detail::iterable<chunk_by_view<V, F, true>> {
    template <class, class>
    friend struct detail::walker;

    V start_; // on the current run's first element
    V ahead_; // on the next run's first element, where ahead_on
    detail::box<F> predicate_;
    detail::pending_element<V> ahead_element_; // ahead's element, where the scan read it already
    std::uint64_t length_ = 0;                 // of the current run
    bool ahead_on_ = false;
    detail::edge edge_ = detail::edge::on;

public:
    /// A run: its elements of V, from its first one on.
    using group_type = take_view<detail::resume_view<V>, true>;
    using element_type = group_type;

    /// The runs of a copy of v by f, or by a reference to f when F is a reference type.
    explicit chunk_by_view(V const& v, F const& f) : start_(v), ahead_(v), predicate_(f) {}

    bool first() {
        edge_ = detail::edge::on;
        ahead_element_ = {};
        if (!start_.first())
            return false;
        find_end();
        return true;
    }
    group_type current() { return group_type(detail::resume_view<V>(start_, length_), length_); }
    bool next() {
        if (edge_ != detail::edge::on)
            return detail::step_on_from_front(edge_);
        if (!ahead_on_)
            return detail::step_off_end(edge_);
        start_ = ahead_;
        find_end();
        return true;
    }
    template <class W = V, std::enable_if_t<walks_backward_v<W>, bool> = true>
    bool last() {
        edge_ = detail::edge::on;
        V behind(start_);
        if (!behind.last())
            return false;
        ahead_on_ = false;
        ahead_element_ = {};
        find_start(behind);
        return true;
    }
    template <class W = V, std::enable_if_t<walks_backward_v<W>, bool> = true>
    bool previous() {
        if (edge_ != detail::edge::on)
            return edge_ == detail::edge::past_end && last();
        V behind(start_);
        if (!behind.previous())
            return detail::step_off_front(edge_);
        ahead_ = start_;
        ahead_on_ = true;
        ahead_element_ = {};
        find_start(behind);
        return true;
    }

private:
    template <class A, class B>
    RILL_ALWAYS_INLINE bool related(A const& a, B const& b) {
        return static_cast<bool>(predicate_.get()(a, b));
    }

    // From start, steps ahead over the run to the first element that p does not relate to the
    // one before it, counting the run.
    void find_end() {
        ahead_ = start_;
        length_ = 1;
        detail::pending_element<V> before;
        if (ahead_element_.empty())
            before.put(ahead_.current());
        else
            before = std::move(ahead_element_);
        ahead_element_ = {};
        for (;;) {
            if (!ahead_.next()) {
                ahead_on_ = false;
                return;
            }
            auto&& e = ahead_.current();
            if (!related(before.get(), e)) {
                ahead_on_ = true;
                ahead_element_.put(static_cast<decltype(e)&&>(e));
                return;
            }
            ++length_;
            before.put(static_cast<decltype(e)&&>(e));
        }
    }
    // From behind on a run's last element, steps back over the run and leaves start on its
    // first element.
    void find_start(V& behind) {
        length_ = 1;
        detail::pending_element<V> after;
        after.put(behind.current());
        for (;;) {
            if (!behind.previous())
                break;
            auto&& e = behind.current();
            if (!related(e, after.get()))
                break;
            ++length_;
            after.put(static_cast<decltype(e)&&>(e));
        }
        // One step on from the element before the run, or from in front of the front.
        start_ = behind;
        start_.next();
    }
};

namespace detail {

template <class V, class F, bool B>
struct walker<chunk_by_view<V, F, B>>
    : passing_walker<&chunk_by_view<V, F, B>::start_, passes::position> {};

} // namespace detail

template <class V, class F, std::enable_if_t<is_view_v<V>, bool> = true>
auto operator|(V const& v, chunk_by_class<F> const& h) {
    if constexpr (detail::is_relation_v<F&, detail::element_t<V> const&>) {
        return chunk_by_view<V, F, true>(v, h.func);
    } else {
        static_assert(detail::always_false<F>,
                      "chunk_by needs a predicate p(previous, next) that takes two of the view's "
                      "elements and returns something usable as bool; adapt its parameters or "
                      "its result");
        return detail::failed_stage{};
    }
}

#endif // RILL_CHUNK_BY_HPP
