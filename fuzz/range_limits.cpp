// Fuzz target: range(a, b) and range(a, b, step) with bounds near the limits of each integer type
// and steps of every size, compared with a model computed in a 128-bit type; and the adaptors
// whose positions come from sizes over them, which must be exact at 2^64 elements and beyond.
// UndefinedBehaviorSanitizer reports any signed overflow in the view itself; the model catches
// unsigned wrap-around, which is not undefined but just as wrong.
//
// Input layout (missing bytes read as zero):
//   byte 0        the bound type, byte % 9: signed char, unsigned char, short, unsigned short,
//                 int, unsigned, long, long long, unsigned long long; and the step of the
//                 stepped range, byte / 9 (see step_of): 0 is a step of 1
//   byte 1, 2     bound a: an anchor (byte 1 % 7, see anchor) plus a signed offset (byte 2)
//   byte 3, 4     bound b, the same way
//   byte 5        the counts of the take and last checks, byte % 24 and byte / 24 % 24
//   byte 6        the count of the skip checks (see skip_count); bytes 5 and 6 together also pick
//                 the take and last count, up to 2^64 - 1, that the skips jump through, the
//                 stride and chunk length (byte 5 ^ byte 6, see step_magnitude) and the skip
//                 through them (byte 5 + byte 6, see skip_count)
//   the rest      a walk: one protocol step per byte, checked against the model position
// Every check runs on range(a, b) and again on range(a, b, step).
#include <rill.hpp>

#include "reader.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>  // the failure report
#include <cstdlib> // std::abort
#include <limits>
#include <optional>
#include <stdexcept> // std::overflow_error of a count beyond std::uint64_t
#include <string>
#include <type_traits>
#include <vector>

namespace {

__extension__ typedef __int128 wide;

using fuzz::reader;

std::string text_of(wide x) {
    if (x == 0)
        return "0";
    bool const negative = x < 0;
    std::string digits;
    while (x != 0) {
        int const digit = static_cast<int>(x % 10);
        digits.insert(digits.begin(), static_cast<char>('0' + (negative ? -digit : digit)));
        x /= 10;
    }
    return negative ? "-" + digits : digits;
}

/// The model's size as the library's.
detail::exact_size exact_of(wide n) {
    return {static_cast<std::uint64_t>(n >> 64), static_cast<std::uint64_t>(n)};
}

/// The library's size as the model's, from its two halves.
wide wide_of(detail::exact_size size) {
    std::uint64_t remainder = 0;
    std::uint64_t const high = size.divided(std::uint64_t(1) << 32, remainder)
                                   .divided(std::uint64_t(1) << 32, remainder)
                                   .count("wide_of: at most 2^128 - 1");
    return (wide(high) << 64) + wide((size - detail::exact_size(high, 0)).count("wide_of"));
}

template <class T>
char const* type_name() {
    if constexpr (std::is_same_v<T, signed char>)
        return "signed char";
    else if constexpr (std::is_same_v<T, unsigned char>)
        return "unsigned char";
    else if constexpr (std::is_same_v<T, short>)
        return "short";
    else if constexpr (std::is_same_v<T, unsigned short>)
        return "unsigned short";
    else if constexpr (std::is_same_v<T, int>)
        return "int";
    else if constexpr (std::is_same_v<T, unsigned>)
        return "unsigned";
    else if constexpr (std::is_same_v<T, long>)
        return "long";
    else if constexpr (std::is_same_v<T, long long>)
        return "long long";
    else
        return "unsigned long long";
}

/// One of the points bounds are drawn around.
template <class T>
wide anchor(std::uint8_t selector) {
    wide const lowest = std::numeric_limits<T>::min();
    wide const highest = std::numeric_limits<T>::max();
    switch (selector % 7) {
    case 0:
        return lowest;
    case 1:
        return highest;
    case 2:
        return 0;
    case 3:
        return lowest / 2 + highest / 2; // the middle: -1 or 0 signed, half the range unsigned
    case 4:
        return lowest + 127;
    case 5:
        return highest - 127;
    default:
        return std::is_signed_v<T> ? wide(-1) : highest / 2 + 1;
    }
}

template <class T>
T bound(std::uint8_t selector, std::uint8_t offset) {
    wide value = anchor<T>(selector) + static_cast<signed char>(offset);
    if (value < std::numeric_limits<T>::min())
        value = std::numeric_limits<T>::min();
    if (value > std::numeric_limits<T>::max())
        value = std::numeric_limits<T>::max();
    return static_cast<T>(value);
}

/// One of the step magnitudes, for T: small ones, and ones around half and all of its span.
template <class T>
wide step_magnitude(std::uint8_t selector) {
    wide const span = wide(std::numeric_limits<T>::max()) - wide(std::numeric_limits<T>::min());
    switch (selector % 15) {
    case 0:
        return 1;
    case 1:
        return 2;
    case 2:
        return 3;
    case 3:
        return 7;
    case 4:
        return 100;
    case 5:
        return span / 4;
    case 6:
        return span / 2;
    case 7:
        return span / 2 + 1;
    case 8:
        return span / 2 + 2;
    case 9:
        return span / 3;
    case 10:
        return span - 1;
    case 11:
        return span;
    case 12:
        return span + 1; // beyond the span: one element at most
    case 13:
        return wide(1) << 63;
    default:
        return ~std::uint64_t(0);
    }
}

/// The step of the stepped range: selector / 2 picks a magnitude, odd selectors count down. A
/// step counting down is a long long, so its magnitude is at most 2^63; one counting up is an
/// unsigned long long, at most 2^64 - 1; larger magnitudes are cut down to these.
template <class T>
wide step_of(std::uint8_t selector) {
    wide const magnitude = step_magnitude<T>(std::uint8_t(selector / 2));
    wide const up_limit = ~std::uint64_t(0);
    wide const down_limit = wide(1) << 63;
    return selector % 2 == 0 ? std::min(magnitude, up_limit) : -std::min(magnitude, down_limit);
}

/// The range under test and its model: the elements a, a + step, ... towards b, as 128-bit
/// values; range(a, b) when not Stepped, whose step is 1.
template <class T, bool Stepped>
struct subject {
    T a;
    T b;
    wide step;
    wide length() const {
        if (step > 0)
            return b >= a ? (wide(b) - wide(a)) / step + 1 : 0;
        return a >= b ? (wide(a) - wide(b)) / -step + 1 : 0;
    }
    wide at(wide index) const { return wide(a) + index * step; }
    auto view() const {
        if constexpr (!Stepped)
            return range(a, b);
        else if (step < 0)
            return range(a, b, static_cast<long long>(step));
        else
            return range(a, b, static_cast<unsigned long long>(step));
    }
};

template <class T, bool Stepped>
[[noreturn]] void fail(subject<T, Stepped> const& s, char const* what, std::string const& expected,
                       std::string const& actual) {
    std::string const step = Stepped ? ", " + text_of(s.step) : "";
    std::fprintf(stderr, "range_limits: range<%s>(%s, %s%s), %s\n  expected: %s\n  actual:   %s\n",
                 type_name<T>(), text_of(s.a).c_str(), text_of(s.b).c_str(), step.c_str(), what,
                 expected.c_str(), actual.c_str());
    std::abort();
}

template <class T, bool Stepped>
void expect(subject<T, Stepped> const& s, char const* what, bool expected, bool actual) {
    if (expected != actual)
        fail(s, what, expected ? "true" : "false", actual ? "true" : "false");
}

template <class T, bool Stepped>
void expect_value(subject<T, Stepped> const& s, char const* what, wide expected, T actual) {
    if (expected != wide(actual))
        fail(s, what, text_of(expected), text_of(actual));
}

/// How far the full walks go before they only check that the elements are right so far.
constexpr wide walk_limit = 300;

template <class T, bool Stepped>
void check_walks(subject<T, Stepped> const& s) {
    wide const n = s.length();
    auto view = s.view();
    if constexpr (Stepped) {
        detail::exact_size const size = detail::walker<decltype(view)>::size(view);
        if (size != exact_of(n))
            fail(s, "size()", text_of(n), text_of(wide_of(size)));
    }

    // Forwards from first(): a, a + 1, ..., ending right after b.
    bool on = view.first();
    expect(s, "first()", n > 0, on);
    wide i = 0;
    for (; on && i < walk_limit; ++i) {
        expect_value(s, "current() walking forwards", s.at(i), view.current());
        on = view.next();
        expect(s, "next() walking forwards", i + 1 < n, on);
    }
    if (n > 0 && n <= walk_limit) {
        // Past the end: previous() steps back onto b, then on towards a.
        expect(s, "previous() from past the end", true, view.previous());
        expect_value(s, "current() after stepping back from past the end", s.at(n - 1),
                     view.current());
        if (n > 1) {
            expect(s, "previous() after stepping back onto the last element", true,
                   view.previous());
            expect_value(s, "current() one before the last", s.at(n - 2), view.current());
        }
    }

    // Backwards from last(): b, b - 1, ..., ending right after a.
    on = view.last();
    expect(s, "last()", n > 0, on);
    i = 0;
    for (; on && i < walk_limit; ++i) {
        expect_value(s, "current() walking backwards", s.at(n - 1 - i), view.current());
        on = view.previous();
        expect(s, "previous() walking backwards", i + 1 < n, on);
    }
    if (n > 0 && n <= walk_limit) {
        expect(s, "next() from in front of the front", true, view.next());
        expect_value(s, "current() after stepping on from in front of the front", s.at(0),
                     view.current());
        if (n > 1) {
            expect(s, "next() after stepping onto the first element", true, view.next());
            expect_value(s, "current() one after the first", s.at(1), view.current());
        }
    }

    // Off either end straight away and back.
    if (n > 0) {
        view.first();
        expect(s, "previous() on the first element", false, view.previous());
        expect(s, "next() from in front of the front", true, view.next());
        expect_value(s, "current() after previous(), next()", s.at(0), view.current());
        view.last();
        expect(s, "next() on the last element", false, view.next());
        expect(s, "previous() from past the end", true, view.previous());
        expect_value(s, "current() after next(), previous()", s.at(n - 1), view.current());
    } else {
        view.first();
        expect(s, "previous() after first() found nothing", false, view.previous());
        view.last();
        expect(s, "next() after last() found nothing", false, view.next());
    }
}

/// A walk chosen by the input, checked step by step against the model position.
template <class T, bool Stepped>
void check_steps(subject<T, Stepped> const& s, std::vector<std::uint8_t> const& steps) {
    enum class where { unset, in_front, on, past_end };
    wide const n = s.length();
    where state = where::unset;
    wide index = 0;
    auto view = s.view();
    auto expect_current = [&](char const* what) {
        if (state == where::on)
            expect_value(s, what, s.at(index), view.current());
    };

    for (std::uint8_t step : steps) {
        switch (step % 5) {
        case 0: // first()
            expect(s, "first() in a walk", n > 0, view.first());
            state = n > 0 ? where::on : where::past_end;
            index = 0;
            expect_current("current() after first() in a walk");
            break;
        case 1: // last()
            expect(s, "last() in a walk", n > 0, view.last());
            state = n > 0 ? where::on : where::in_front;
            index = n - 1;
            expect_current("current() after last() in a walk");
            break;
        case 2: // next(), unless the position is unset or past the end
            if (state == where::unset || state == where::past_end)
                break;
            index = state == where::in_front ? 0 : index + 1;
            state = index < n ? where::on : where::past_end;
            expect(s, "next() in a walk", state == where::on, view.next());
            expect_current("current() after next() in a walk");
            break;
        case 3: // previous(), unless the position is unset or in front of the front
            if (state == where::unset || state == where::in_front)
                break;
            index = state == where::past_end ? n - 1 : index - 1;
            state = index >= 0 ? where::on : where::in_front;
            expect(s, "previous() in a walk", state == where::on, view.previous());
            expect_current("current() after previous() in a walk");
            break;
        default: { // carry on with a copy, which keeps the position
            auto const copy = view;
            view = copy;
            expect_current("current() of a copy in a walk");
            if constexpr (Stepped) {
                if (state == where::on) {
                    using walk = detail::walker<decltype(view)>;
                    expect(s, "same_position() of a copy", true, walk::same_position(view, copy));
                    auto moved = copy;
                    bool const stepped =
                        index + 1 < n ? moved.next() : index > 0 && moved.previous();
                    if (stepped)
                        expect(s, "same_position() after a step", false,
                               walk::same_position(view, moved));
                }
            }
            break;
        }
        }
    }
}

/// Skip counts far beyond the length, or just short of it for the longest ranges.
constexpr std::uint64_t huge_skips[] = {
    ~std::uint64_t(0),      ~std::uint64_t(0) - 1,
    std::uint64_t(1) << 63, (std::uint64_t(1) << 63) - 1,
    std::uint64_t(1) << 32, (std::uint64_t(1) << 32) - 1,
    std::uint64_t(1) << 31, (std::uint64_t(1) << 16) - 1,
};

/// A skip count: below 0x80 the byte itself, below 0xf8 the length minus 0 to 119 (or 0),
/// above that one of huge_skips.
std::uint64_t skip_count(std::uint8_t b, wide length) {
    if (b < 0x80)
        return b;
    if (b < 0xf8) {
        wide const count = length - (b - 0x80);
        return count < 0 ? 0 : static_cast<std::uint64_t>(count);
    }
    return huge_skips[b - 0xf8];
}

/// What join(",") writes: integers in decimal, 8-bit ones as characters.
template <class T>
std::string joined(std::vector<wide> const& v) {
    std::string out;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (i != 0)
            out += ',';
        if constexpr (sizeof(T) == 1)
            out += static_cast<char>(static_cast<T>(v[i]));
        else
            out += text_of(v[i]);
    }
    return out;
}

/// Elements index, index + 1, ... of the model, at most count of them, and none past the end.
template <class T, bool Stepped>
std::vector<wide> model_slice(subject<T, Stepped> const& s, wide index, wide count) {
    std::vector<wide> out;
    for (wide i = index; i < s.length() && i < index + count; ++i)
        out.push_back(s.at(i));
    return out;
}

/// Checks one adaptor pipeline over the range three ways: walked with first/next, through join
/// and through for_each; count bounds the protocol walk, which would be longer only if wrong.
template <class T, bool Stepped, class V>
void check_pipeline(subject<T, Stepped> const& s, char const* what, V const& view,
                    std::vector<wide> const& expected) {
    std::vector<wide> walked;
    V walk(view);
    for (bool on = walk.first(); on && walked.size() <= expected.size(); on = walk.next())
        walked.push_back(walk.current());
    if (walked != expected)
        fail(s, what, joined<T>(expected), joined<T>(walked) + "  (walked forwards)");
    std::string const text = view | join(",");
    if (text != joined<T>(expected))
        fail(s, what, joined<T>(expected), text + "  (through join)");
    std::vector<wide> seen;
    for_each(view, [&](T x) { seen.push_back(x); });
    if (seen != expected)
        fail(s, what, joined<T>(expected), joined<T>(seen) + "  (through for_each)");
}

/// take, last and skip over the range: slices at either end and after a jump, which the sinks
/// walk with counted loops and the jumps make in one step.
template <class T, bool Stepped>
void check_adaptors(subject<T, Stepped> const& s, std::uint8_t counts, std::uint8_t skip_byte) {
    wide const n = s.length();
    std::uint64_t const j = counts % 24;
    std::uint64_t const back = counts / 24 % 24;
    std::uint64_t const k = skip_count(skip_byte, n);
    wide const skipped = wide(k);
    auto const r = s.view();

    check_pipeline(s, "range | take", r | take(j), model_slice(s, 0, j));
    check_pipeline(s, "range | last", r | last(back),
                   model_slice(s, n - std::min(n, wide(back)), back));
    check_pipeline(s, "range | skip | take", r | skip(k) | take(j), model_slice(s, skipped, j));

    std::vector<wide> from_back;
    for (wide index = n - 1 - skipped; index >= 0 && wide(from_back.size()) < wide(j); --index)
        from_back.push_back(s.at(index));
    check_pipeline(s, "range | reverse | skip | take", r | reverse | skip(k) | take(j), from_back);

    // skip jumps through take, last and reverse, with counts up to 2^64 - 1: a layer that steps
    // one element at a time instead shows as a time-out.
    std::uint64_t const big = skip_count(static_cast<std::uint8_t>(counts ^ skip_byte), n);
    wide const kept = std::min(n, wide(big));
    wide const left = std::max(wide(0), std::min(wide(j), kept - skipped));
    check_pipeline(s, "range | take | skip | take", r | take(big) | skip(k) | take(j),
                   model_slice(s, skipped, left));
    check_pipeline(s, "range | last | skip | take", r | last(big) | skip(k) | take(j),
                   model_slice(s, n - kept + skipped, left));
    std::vector<wide> taken_back;
    for (wide index = kept - 1 - skipped; index >= 0 && wide(taken_back.size()) < left; --index)
        taken_back.push_back(s.at(index));
    check_pipeline(s, "range | take | reverse | skip | take",
                   r | take(big) | reverse | skip(k) | take(j), taken_back);
}

constexpr wide uint64_end = wide(1) << 64; // the first count a std::uint64_t cannot hold

/// What a sink answers where the model has an element at index, or has none.
template <class T, bool Stepped>
std::optional<wide> model_at(subject<T, Stepped> const& s, wide index) {
    if (index < 0 || index >= s.length())
        return std::nullopt;
    return s.at(index);
}

template <class T>
std::string text_of(std::optional<T> const& x) {
    return x ? text_of(wide(*x)) : "nothing";
}

template <class T, bool Stepped, class E>
void expect_element(subject<T, Stepped> const& s, char const* what,
                    std::optional<wide> const& expected, std::optional<E> const& actual) {
    if (expected.has_value() != actual.has_value() || (expected && *expected != wide(*actual)))
        fail(s, what, text_of(expected), text_of(actual));
}

/// count() of a pipeline: the model's count, or std::overflow_error where that does not fit.
template <class T, bool Stepped, class V>
void expect_count(subject<T, Stepped> const& s, char const* what, wide expected, V const& view) {
    try {
        std::uint64_t const counted = view | count();
        if (expected >= uint64_end || wide(counted) != expected)
            fail(s, what, text_of(expected), text_of(wide(counted)));
    } catch (std::overflow_error const&) {
        if (expected < uint64_end)
            fail(s, what, text_of(expected), "std::overflow_error");
    }
}

/// The views whose positions come from sizes, where 2^64 elements and more must land exactly:
/// count, skip, stride, chunk, enumerate, zip, skip_while under reverse, and concat. Every jump
/// must be one step or a few, whatever its length: a layer that steps one element at a time
/// shows as a time-out.
template <class T, bool Stepped>
void check_sizes(subject<T, Stepped> const& s, std::uint8_t counts, std::uint8_t skip_byte) {
    wide const n = s.length();
    auto const r = s.view();
    std::uint64_t const k = skip_count(skip_byte, n);
    wide const skipped = wide(k);
    // The stride and chunk length: the step's magnitude, of any size from 1 to 2^64 - 1.
    std::uint64_t const by = static_cast<std::uint64_t>(
        std::min(wide(~std::uint64_t(0)), step_magnitude<T>(std::uint8_t(counts ^ skip_byte))));
    wide const strides = n == 0 ? 0 : (n - 1) / by + 1;
    std::uint64_t const m = skip_count(static_cast<std::uint8_t>(skip_byte + counts), strides);

    expect_count(s, "range | count()", n, r);
    expect_count(s, "range | skip | count()", std::max(wide(0), n - skipped), r | skip(k));
    expect_count(s, "range | reverse | take | count()", std::min(n, wide(k)),
                 r | reverse | take(k));

    expect_count(s, "range | stride | count()", strides, r | stride(by));
    expect_element(s, "range | stride | back()", model_at(s, (strides - 1) * by),
                   r | stride(by) | back());
    expect_element(s, "range | stride | skip | front()",
                   m < strides ? model_at(s, wide(m) * by) : std::nullopt,
                   r | stride(by) | skip(m) | front());
    expect_element(s, "range | stride | reverse | skip | front()",
                   m < strides ? model_at(s, (strides - 1 - m) * by) : std::nullopt,
                   r | stride(by) | reverse | skip(m) | front());

    expect_count(s, "range | chunk | count()", strides, r | chunk(by));
    if (n > 0) {
        auto const last_group = *(r | chunk(by) | back());
        wide const start = (strides - 1) * by;
        expect_element(s, "range | chunk | back() | front()", model_at(s, start),
                       last_group | front());
        expect_count(s, "range | chunk | back() | count()", n - start, last_group);
    }
    if (auto const group = r | chunk(by) | skip(m) | front()) {
        wide const start = wide(m) * by;
        expect_element(s, "range | chunk | skip | front() | front()", model_at(s, start),
                       *group | front());
        expect_count(s, "range | chunk | skip | front() | count()", std::min(wide(by), n - start),
                     *group);
    } else if (m < strides) {
        fail(s, "range | chunk | skip | front()", "a group", "nothing");
    }

    if (n > 0 && n <= uint64_end) {
        auto const e = *(r | enumerate() | back());
        if (wide(e.index) != n - 1 || wide(e.value) != s.at(n - 1))
            fail(s, "range | enumerate() | back()", text_of(n - 1) + ":" + text_of(s.at(n - 1)),
                 text_of(wide(e.index)) + ":" + text_of(wide(e.value)));
        auto const z = *(zip(r, r | reverse) | back());
        if (wide(z.first) != s.at(n - 1) || wide(z.second) != s.at(0))
            fail(s, "zip(range, range | reverse) | back()",
                 text_of(s.at(n - 1)) + "/" + text_of(s.at(0)),
                 text_of(wide(z.first)) + "/" + text_of(wide(z.second)));
    }
    auto const first_of = [](auto const& pair) {
        return pair ? std::optional<T>(pair->first) : std::nullopt;
    };
    expect_element(s, "zip(range, range | reverse) | skip | front()", model_at(s, skipped),
                   first_of(zip(r, r | reverse) | skip(k) | front()));
    expect_element(s, "zip(range, range | reverse) | reverse | skip | front()",
                   model_at(s, n - 1 - skipped),
                   first_of(zip(r, r | reverse) | reverse | skip(k) | front()));

    // skip_while drops its front one element at a time: a few of them.
    wide const dropped = std::min(n, wide(counts % 24));
    auto const kept = r | skip_while([&s, dropped](T x) { return wide(x) != s.at(dropped); });
    expect_element(s, "range | skip_while | reverse | skip | front()",
                   skipped < n - dropped ? model_at(s, n - 1 - skipped) : std::nullopt,
                   kept | reverse | skip(k) | front());

    auto const twice = r | concat(r);
    expect_count(s, "range | concat(range) | count()", 2 * n, twice);
    expect_count(s, "range | concat(range) | stride | count()", n == 0 ? 0 : (2 * n - 1) / by + 1,
                 twice | stride(by));
    if (n > 0) {
        // The last position of the concatenation, which a std::uint64_t must hold.
        wide const last = (2 * n - 1) / by;
        try {
            auto const back_element = twice | stride(by) | back();
            if (last >= uint64_end)
                fail(s, "range | concat(range) | stride | back()", "std::overflow_error",
                     text_of(back_element));
            expect_element(s, "range | concat(range) | stride | back()", model_at(s, last * by % n),
                           back_element);
        } catch (std::overflow_error const&) {
            if (last < uint64_end)
                fail(s, "range | concat(range) | stride | back()",
                     text_of(model_at(s, last * by % n)), "std::overflow_error");
        }
    }
}

template <class T, bool Stepped>
void check_subject(subject<T, Stepped> const& s, std::uint8_t counts, std::uint8_t skip_byte,
                   std::vector<std::uint8_t> const& steps) {
    check_walks(s);
    check_steps(s, steps);
    check_adaptors(s, counts, skip_byte);
    check_sizes(s, counts, skip_byte);
}

template <class T>
void check_type(std::uint8_t step_selector, std::uint8_t const (&bounds)[4], std::uint8_t counts,
                std::uint8_t skip_byte, std::vector<std::uint8_t> const& steps) {
    T const a = bound<T>(bounds[0], bounds[1]);
    T const b = bound<T>(bounds[2], bounds[3]);
    check_subject(subject<T, false>{a, b, 1}, counts, skip_byte, steps);
    check_subject(subject<T, true>{a, b, step_of<T>(step_selector)}, counts, skip_byte, steps);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    reader in(data, size);
    std::uint8_t const type = in.byte();
    std::uint8_t const bounds[4] = {in.byte(), in.byte(), in.byte(), in.byte()};
    std::uint8_t const counts = in.byte();
    std::uint8_t const skip_byte = in.byte();
    std::vector<std::uint8_t> steps;
    while (in.left() != 0 && steps.size() < 512)
        steps.push_back(in.byte());

    switch (type % 9) {
    case 0:
        check_type<signed char>(type / 9, bounds, counts, skip_byte, steps);
        break;
    case 1:
        check_type<unsigned char>(type / 9, bounds, counts, skip_byte, steps);
        break;
    case 2:
        check_type<short>(type / 9, bounds, counts, skip_byte, steps);
        break;
    case 3:
        check_type<unsigned short>(type / 9, bounds, counts, skip_byte, steps);
        break;
    case 4:
        check_type<int>(type / 9, bounds, counts, skip_byte, steps);
        break;
    case 5:
        check_type<unsigned>(type / 9, bounds, counts, skip_byte, steps);
        break;
    case 6:
        check_type<long>(type / 9, bounds, counts, skip_byte, steps);
        break;
    case 7:
        check_type<long long>(type / 9, bounds, counts, skip_byte, steps);
        break;
    default:
        check_type<unsigned long long>(type / 9, bounds, counts, skip_byte, steps);
        break;
    }
    return 0;
}
