// Small helpers shared by the tests: walking a view by hand, tables of walks over a view whose
// callable logs its calls, and capturing std::cout.
#ifndef RILL_TEST_SUPPORT_HPP
#define RILL_TEST_SUPPORT_HPP

#include <rill/core.hpp>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace test {

using int_vector = std::vector<int>;
/// The calls a logged callable made, in order, one string a call.
using calls = std::vector<std::string>;

template <class V>
using element_vector = std::vector<detail::element_t<V>>;

/// A row of a table of cases: what the case does, what that found and what it should find.
template <class T>
struct row {
    char const* what;
    T found;
    T expected;
};

/// The elements of v in the other order.
template <class T>
std::vector<T> reversed(std::vector<T> const& v) {
    return std::vector<T>(v.rbegin(), v.rend());
}

/// The elements of a private copy of the view, walked with first() and next().
template <class V>
element_vector<V> forward(V const& view) {
    element_vector<V> out;
    V walk(view);
    for (bool on = walk.first(); on; on = walk.next())
        out.push_back(walk.current());
    return out;
}

/// The elements of a private copy of the view, walked with last() and previous().
template <class V>
element_vector<V> backward(V const& view) {
    element_vector<V> out;
    V walk(view);
    for (bool on = walk.last(); on; on = walk.previous())
        out.push_back(walk.current());
    return out;
}

/// The elements of the view as a driver hands them on: for_each over it.
template <class V>
element_vector<V> driven(V const& view) {
    element_vector<V> out;
    ::for_each(view, [&out](auto&& e) { out.push_back(static_cast<decltype(e)&&>(e)); });
    return out;
}

/// What `read` makes of each element of the view, as a driver hands them on.
template <class V, class Read>
auto driven(V const& view, Read read) {
    std::vector<std::decay_t<decltype(read(std::declval<detail::reference_t<V>>()))>> out;
    ::for_each(view, [&](auto&& e) { out.push_back(read(static_cast<decltype(e)&&>(e))); });
    return out;
}

/// The elements of the view, walked through its iterators.
template <class V>
element_vector<V> iterated(V const& view) {
    return element_vector<V>(view.begin(), view.end());
}

/// The first element of a copy of the view, read twice with current() (none if it is empty):
/// whether reading an element calls anything shows in the log.
template <class V>
element_vector<V> first_read_twice(V const& view) {
    element_vector<V> out;
    V walk(view);
    if (walk.first()) {
        out.push_back(walk.current());
        out.push_back(walk.current());
    }
    return out;
}

/// An element as << writes it.
template <class E>
std::string text_of(E const& e) {
    std::ostringstream out;
    out << e;
    return out.str();
}
/// A pair as its two parts with a slash between them.
template <class A, class B>
std::string text_of(std::pair<A, B> const& p) {
    return text_of(p.first) + "/" + text_of(p.second);
}

/// f, logging each call before it makes it: `text` and the argument for a call with one
/// ("f3"), the two arguments with `text` between them for a call with two ("1<=2").
template <class F>
struct logged {
    calls* log;
    char const* text;
    F f;

    template <class A>
    auto operator()(A const& a) const -> decltype(f(a)) {
        log->push_back(text + text_of(a));
        return f(a);
    }
    template <class A, class B>
    auto operator()(A const& a, B const& b) const -> decltype(f(a, b)) {
        log->push_back(text_of(a) + text + text_of(b));
        return f(a, b);
    }
};
template <class F>
logged(calls*, char const*, F) -> logged<F>;

/// A row of a table of walks over one view whose callable logs to one log: what the walk is,
/// the walk, the elements it must yield and the calls it must log, in order.
template <class V, class Elements = element_vector<V>>
struct logged_walk {
    char const* what;
    Elements (*walk)(V const&);
    Elements elements;
    calls log;
};

/// Walks the view each way the table names, each from an empty log, and expects the walk's
/// elements and calls.
template <class V, class Walk, std::size_t N>
void expect_logged_walks(V const& view, calls& log, Walk const (&walks)[N]) {
    for (Walk const& w : walks) {
        log.clear();
        EXPECT_EQ(w.walk(view), w.elements) << w.what;
        EXPECT_EQ(log, w.log) << w.what;
    }
}

/// Everything written to std::cout while it lives.
class capture_cout {
public:
    capture_cout() : old_(std::cout.rdbuf(buffer_.rdbuf())) {}
    ~capture_cout() { std::cout.rdbuf(old_); }
    capture_cout(capture_cout const&) = delete;
    capture_cout& operator=(capture_cout const&) = delete;

    std::string text() const { return buffer_.str(); }

private:
    std::ostringstream buffer_;
    std::streambuf* old_;
};

/// What `f()` writes to std::cout.
template <class F>
std::string output_of(F&& f) {
    capture_cout capture;
    f();
    return capture.text();
}

#if defined(__cpp_exceptions)
/// The message of the std::invalid_argument that `make()` throws, or "no exception".
template <class F>
std::string invalid_argument_of(F&& make) {
    try {
        static_cast<void>(make());
    } catch (std::invalid_argument const& e) {
        return e.what();
    }
    return "no exception";
}
#endif

/// Compares the view's jumps with as many single steps: from each element of a copy, the
/// walker's advance(n) (and retreat(n) where the view walks backwards) must answer what n calls
/// of next() (previous()) answer, land on the same element, and turn around from there alike.
/// Answers a description of the first difference, or an empty string. `read` turns an element
/// into something that compares.
template <class V, class Read>
std::string jumps_against_steps(V const& view, std::uint64_t most, Read read) {
    std::uint64_t const length = forward(view).size();
    auto const at = [&](std::uint64_t start) {
        V v(view);
        v.first();
        for (std::uint64_t k = 0; k != start; ++k)
            v.next();
        return v;
    };
    auto const differ = [&](V& a, V& b) {
        if constexpr (detail::has_same_position_v<V>) {
            if (!detail::walker<V>::same_position(a, b))
                return true;
        }
        return !(read(a.current()) == read(b.current()));
    };
    std::ostringstream out;
    for (std::uint64_t start = 0; start < length; ++start) {
        for (std::uint64_t n = 0; n <= most; ++n) {
            V jumped = at(start);
            V stepped = at(start);
            std::uint64_t const a = detail::walker<V>::advance(jumped, n);
            std::uint64_t const b = detail::protocol_walker<V>::advance(stepped, n);
            if (a != b || (a == 0 && differ(jumped, stepped))) {
                out << "advance(" << n << ") from " << start << ": " << a << " missing, steps "
                    << b;
                return out.str();
            }
            if constexpr (walks_backward_v<V>) {
                bool const on = jumped.previous();
                if (on != stepped.previous() || (on && differ(jumped, stepped))) {
                    out << "previous() after advance(" << n << ") from " << start;
                    return out.str();
                }
                jumped = at(start);
                stepped = at(start);
                std::uint64_t const c = detail::walker<V>::retreat(jumped, n);
                std::uint64_t const d = detail::protocol_walker<V>::retreat(stepped, n);
                if (c != d || (c == 0 && differ(jumped, stepped))) {
                    out << "retreat(" << n << ") from " << start << ": " << c << " missing, steps "
                        << d;
                    return out.str();
                }
                bool const back_on = jumped.next();
                if (back_on != stepped.next() || (back_on && differ(jumped, stepped))) {
                    out << "next() after retreat(" << n << ") from " << start;
                    return out.str();
                }
            }
        }
    }
    return out.str();
}

/// jumps_against_steps comparing the elements themselves.
template <class V>
std::string jumps_against_steps(V const& view, std::uint64_t most) {
    return jumps_against_steps(view, most, [](auto const& e) { return e; });
}

/// Compares the view's internal walk with single steps: from each element of a copy, the
/// walker's walk_on (and from the first one, its whole walk as well), without a limit and under
/// each limit up to one past the elements left, with a sink that goes on and with one that stops
/// after each number of elements, must hand on the elements next() steps onto, in order, as many
/// as the limit and the sink allow. Answers a description of the first difference, or an empty
/// string.
template <class V>
std::string walks_against_steps(V const& view) {
    element_vector<V> const all = forward(view);
    std::size_t const length = all.size();
    // What the walk from start hands on, under the limit most (0: none), to a sink that stops
    // after stop elements (0: never); whole: the walker's walk, from first().
    auto const walked = [&](bool whole, std::size_t start, std::size_t most, std::size_t stop) {
        V walk(view);
        element_vector<V> seen;
        auto sink = [&](auto&& e) {
            seen.push_back(static_cast<decltype(e)&&>(e));
            return stop == 0 || seen.size() < stop;
        };
        if (whole) {
            if (most == 0)
                detail::walker<V>::walk(walk, detail::no_limit{}, sink);
            else
                detail::walker<V>::walk(walk, detail::count_limit{most}, sink);
            return seen;
        }
        walk.first();
        for (std::size_t k = 0; k != start; ++k)
            walk.next();
        if (most == 0)
            detail::walker<V>::walk_on(walk, detail::no_limit{}, sink);
        else
            detail::walker<V>::walk_on(walk, detail::count_limit{most}, sink);
        return seen;
    };
    for (std::size_t start = 0; start < length; ++start) {
        std::size_t const left = length - start;
        for (std::size_t most = 0; most <= left + 1; ++most) {
            for (std::size_t stop = 0; stop <= left; ++stop) {
                std::size_t expected = left;
                if (most != 0 && most < expected)
                    expected = most;
                if (stop != 0 && stop < expected)
                    expected = stop;
                auto const from = all.begin() + static_cast<std::ptrdiff_t>(start);
                element_vector<V> const steps(from, from + static_cast<std::ptrdiff_t>(expected));
                for (bool const whole : {false, true}) {
                    if (whole && start != 0)
                        continue;
                    element_vector<V> const seen = walked(whole, start, most, stop);
                    if (seen != steps) {
                        std::ostringstream out;
                        out << (whole ? "walk" : "walk_on") << " from " << start << ", limit "
                            << most << ", stop " << stop << ": " << seen.size() << " elements, "
                            << expected << " expected";
                        return out.str();
                    }
                }
            }
        }
    }
    return "";
}

} // namespace test

#endif // RILL_TEST_SUPPORT_HPP
