// Every public operation over every kind of element, compiled with the strictest warning sets of
// g++ and clang++: rill is compiled in its users' translation units, with their flags. Only
// compiled, never run: the tests check what the operations yield.
#include <rill.hpp>

#include <array>
#include <cstddef>
#include <filesystem>
#include <forward_list>
#include <iostream>
#include <list>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace {

bool pick(int n) {
    return n % 2 == 0;
}
bool pick(unsigned long long n) {
    return n % 2 == 0;
}
bool pick(double d) {
    return d > 1.5;
}
bool pick(char c) {
    return c != 'b';
}
bool pick(std::string const& s) {
    return !s.empty();
}
bool pick(char const* s) {
    return s[0] != 'b';
}
bool pick(std::string_view s) {
    return s.size() > 1;
}

/// Every sink, driver and iteration over one view.
template <class V>
void consume(V const& view, std::size_t& total) {
    view | print;
    total += (view | join(",")).size();
    total += (view | join(", ")).size();
    view | [&total](auto const&) { ++total; };
    for_each(view, [&total](auto const&) { ++total; });
    ::apply(view, [&total](auto const&, bool is_first, bool is_last) {
        if (is_first || is_last)
            ++total;
    });
    for (auto const& element : view) {
        static_cast<void>(element);
        ++total;
    }
}

/// One sink, which walks the view through apply, for views that need no more.
template <class V>
void sample(V const& view, std::size_t& total) {
    total += (view | join(",")).size();
}

/// Every adaptor on one reversible view, alone and stacked.
template <class V, class P, class F>
void adapt(V const& view, P const& p, F const& f, std::size_t& total) {
    using element = detail::element_t<V>;
    consume(view, total);
    sample(view | reverse, total);
    sample(view | match(p), total);
    sample(view | filter(p), total);
    sample(view | take(2), total);
    sample(view | last(2), total);
    sample(view | skip(1), total);
    sample(view | transform(f), total);
    sample(view | convert([](element const& e) { return pick(e); }), total);
    sample(view | split(",;"), total);
    if constexpr (std::is_constructible_v<std::string, element const&>) {
        sample(view | grep("^[a-c]"), total);
        sample(view | contains("b"), total);
        sample(view | contains("a long needle, searched by skips of its own length"), total);
    }
    // Adaptors over adaptors, each walking the next through its own walker.
    sample(view | reverse | filter(p) | last(2) | take(1) | transform(f), total);
    sample(view | match(p) | take(2) | reverse | skip(1), total);
    sample(view | transform(f) | match(p) | take(2) | skip(1), total);
}

/// The sinks that compute one value, and the adaptors beyond the first ones, on one view.
template <class V, class P, class F>
void finish(V const& view, P const& p, F const& f, std::size_t& total) {
    using element = detail::element_t<V>;
    auto const tally = [&total](bool b) {
        if (b)
            ++total;
    };
    total += (view | to<std::vector>()).size();
    total += (view | to<std::list<element>>()).size();
    total += view | count();
    tally((view | minimum()).has_value());
    tally((view | maximum()).has_value());
    tally(view | any_of(p));
    tally(view | all_of(p));
    tally(view | none_of(p));
    tally((view | find(p)).has_value());
    tally((view | front()).has_value());
    tally((view | back()).has_value());
    total += view | fold(std::size_t(0), [](std::size_t n, element const&) { return n + 1; });
    if constexpr (std::is_arithmetic_v<element>) {
        tally((view | sum()) > element{});
        tally((view | sum<double>()) > 0.0);
    }
    total += (view | count_by()).size();
    total += (view | count_by(p)).size();
    total += (view | group_by(p)).size();
    total += (view | sorted()).size();
    total += (view | sorted([](element const& a, element const& b) { return b < a; })).size();
    total += (view | top(2)).size();
    total += (view | top(2, [](element const& a, element const& b) { return b < a; })).size();
    tally((view | minmax()).has_value());
    tally((view | minmax([](element const& a, element const& b) { return b < a; })).has_value());
    std::ostringstream os;
    view | print(os);
    os << view;
    total += os.str().size();
    // Holders composed before their source, ending in an adaptor or a sink.
    auto const stages = match(p) | transform(f) | take(2);
    sample(view | stages, total);
    total += view | (stages | count());
    sample(view | enumerate(), total);
    sample(view | zip(view) | transform([](auto const& pair) { return pick(pair.first); }), total);
    sample(zip(view, view, view) | transform([](auto const& t) { return pick(std::get<2>(t)); }),
           total);
    sample(view | chunk(2) | transform([](auto group) { return group | join("+"); }), total);
    sample(view | stride(2), total);
    sample(view | take_while(p), total);
    sample(view | skip_while(p), total);
    sample(view | concat(view), total);
    sample(view | transform(f) | enumerate() | take(2), total);
    // What leaves the expression holds values where the view owns its elements; maps always do.
    auto const owned = container_copy_view(view | to<std::vector<element>>());
    total += (owned | enumerate() | to<std::vector>()).size();
    tally((owned | zip(view) | front()).has_value());
    total += (view | zip(view) | to<std::map>()).size();
    auto position = view.begin();
    position = view.end();
    tally(position == view.end());
    // The adaptors of windows, runs, running values and repetition.
    auto const joined = [](auto group) { return group | join("+"); };
    auto const same_pick = [](element const& a, element const& b) { return pick(a) == pick(b); };
    auto const kept = [](element const& e) {
        return pick(e) ? std::optional<element>(e) : std::optional<element>();
    };
    auto const both = [](element const& a, element const& b) { return pick(a) && pick(b); };
    sample(view | filter_map(kept), total);
    sample(view | slide(2) | transform(joined), total);
    sample(view | pairwise() | transform([](auto const& pair) { return pick(pair.second); }),
           total);
    sample(view | chunk_by(same_pick) | transform(joined), total);
    sample(view | dedup(), total);
    sample(view | dedup(same_pick), total);
    sample(view | scan(std::size_t(0), [](std::size_t n, element const&) { return n + 1; }), total);
    sample(view | cycle() | take(7), total);
    sample(view | zip_with(both, view), total);
    sample(zip_with([](element const& a, element const&, element const&) { return pick(a); }, view,
                    view, view),
           total);
    sample(view | chunk(2) | flatten(view), total);
    sample(view | slide(2) | flatten(*(view | front())), total);
    if constexpr (walks_backward_v<V>) {
        sample(view | filter_map(kept) | reverse, total);
        sample(view | chunk_by(same_pick) | reverse | transform(joined), total);
        sample(view | dedup() | reverse, total);
    }
    if constexpr (walks_backward_v<V> && detail::has_known_size_v<V>) {
        sample(view | slide(2) | reverse | transform(joined), total);
        sample(view | pairwise() | reverse |
                   transform([](auto const& pair) { return pick(pair.first); }),
               total);
        sample(view | zip_with(both, view) | reverse, total);
        sample(view | chunk(2) | flatten(view) | reverse, total);
    }
    if constexpr (walks_backward_v<V> && detail::has_known_size_v<V>) {
        sample(view | enumerate() | reverse, total);
        sample(view | stride(2) | reverse, total);
        sample(view | skip_while(p) | reverse, total);
    }
    if constexpr (walks_backward_v<V>)
        sample(view | concat(view) | reverse, total);
}

/// `v | h`, built in a function that is called through a pointer, so that g++ compiles the pipe
/// out of line, as it does in a large translation unit; at -O1 and -Os its flow warnings then
/// look into the view's construction alone.
template <class V, class H>
auto piped_out_of_line(V const& v, H const& h) {
    using result = decltype(v | h);
    result (*const volatile pipe)(V const&, H const&) = [](V const& a, H const& b) {
        return a | b;
    };
    return pipe(v, h);
}

/// Filters of empty closures that take their elements by value, each built out of line: g++
/// once warned about them at -O1.
void filter_out_of_line(std::size_t& total) {
    auto const odd = [](int n) { return n % 2 != 0; };
    auto const short_word = [](char const* word) { return word[0] != 't'; };
    std::vector<int> const ints{1, 2, 3};
    std::array<char const*, 3> const words{"one", "two", "three"};
    sample(piped_out_of_line(range(10, 15), filter(odd)), total);
    sample(piped_out_of_line(ints, filter(odd)), total);
    sample(piped_out_of_line(words, filter(short_word)), total);
}

/// Every source of T's elements, each with every adaptor.
template <class T>
void exercise(std::vector<T> const& values, T const (&raw)[3], std::size_t& total) {
    auto const p = [](T const& e) { return pick(e); };
    auto const f = [](T const& e) { return e; };
    adapt(container_view(values), p, f, total);
    // Containers that are not contiguous walk by iterator, whatever their elements.
    if constexpr (std::is_same_v<T, int> || std::is_same_v<T, std::string>) {
        std::list<T> const linked(values.begin(), values.end());
        adapt(container_view(linked), p, f, total);
    }

    // The container, temporary and array entry points.
    values | print;
    total += (values | join(",")).size();
    values | [&total](T const&) { ++total; };
    sample(values | take(2), total);
    sample(std::vector<T>(values) | reverse, total);
    sample(std::vector<T>(values) | match(p) | last(1), total);
    raw | print;
    total += (raw | join(",")).size();
    sample(raw | filter(p), total);
    auto const copied = ::to_array(raw);
    sample(copied | reverse, total);
    sample(container_view(copied) | skip(1), total);
    consume(container_copy_view(values), total);

    finish(container_view(values), p, f, total);
    sample(piped_out_of_line(values, filter(p)), total);
    sample(piped_out_of_line(container_view(values), filter(p)), total);
    sample(piped_out_of_line(values, match(p)), total);
    sample(piped_out_of_line(values, transform(f)), total);
    std::forward_list<T> const singly(values.begin(), values.end());
    finish(container_view(singly), p, f, total);
    // The sources without an end, taken, and the counted repeat.
    sample(repeat(values.front()) | take(3), total);
    adapt(repeat(values.front(), 3), p, f, total);
    sample(iterate(values.front(), f) | take(3), total);
    sample(generate([&values] { return values.back(); }) | take(3), total);
    if constexpr (std::is_integral_v<T>) {
        sample(range(T(1)) | take(3), total);
        finish(range(T(1)) | take(3), p, f, total);
        adapt(range(T(1), T(9)), p, f, total);
        finish(range(T(1), T(9), 2), p, f, total);
        finish(range(T(9), T(1), -3) | reverse, p, f, total);
        sample(piped_out_of_line(range(T(1), T(9)), filter(p)), total);
    }
}

} // namespace

int main() {
    std::size_t total = 0;

    std::vector<int> const ints{1, 2, 3, 4, 5};
    int const raw_ints[] = {6, 7, 8};
    exercise(ints, raw_ints, total);

    std::vector<unsigned long long> const longs{1, 2, 3, 4, 5};
    unsigned long long const raw_longs[] = {6, 7, 8};
    exercise(longs, raw_longs, total);

    std::vector<double> const doubles{0.5, 1.5, 2.5};
    double const raw_doubles[] = {3.5, 4.5, 5.5};
    exercise(doubles, raw_doubles, total);

    std::vector<char> const chars{'a', ',', 'b', ';', 'c'};
    char const raw_chars[] = {'d', ',', 'e'};
    exercise(chars, raw_chars, total);

    auto const pick_string = [](std::string const& e) { return pick(e); };
    auto const same_string = [](std::string const& e) { return e; };

    std::vector<std::string> const strings{"apple", "banana", "cherry"};
    std::string const raw_strings[] = {"date", "elder", "fig"};
    exercise(strings, raw_strings, total);

    std::vector<char const*> const pointers{"apple", "banana", "cherry"};
    char const* const raw_pointers[] = {"date", "elder", "fig"};
    exercise(pointers, raw_pointers, total);

    // A string or a C string on the left of a sink is one item; a string is also a container of
    // characters, cut where it lies by split.
    std::string const text = "red,green;blue";
    text | print;
    total += (text | join(",")).size();
    total += ("red,green" | join(",")).size();
    adapt(
        container_view(text), [](char c) { return c != 'e'; }, [](char c) { return c; }, total);
    sample(text | split(",;"), total);
    sample(text | split(",;") | flatten() | reverse, total);
    sample(text | split(",;") | concat(std::vector<std::string_view>{"x"}), total);
    // A string view is one text too, on the left and as an element.
    std::string_view const viewed = text;
    viewed | print;
    total += (viewed | join(",")).size();
    sample(viewed | split(",;"), total);
    std::vector<std::string_view> const views{"red", "green"};
    views | print;
    total += (views | join(",")).size();
    sample(views | split(",;"), total);
    filter_out_of_line(total);
    std::istringstream in("one\r\ntwo\n");
    consume(lines(in, line_end::trim_cr), total);

    // The lines of a file, read as they are walked, and of a stream, read once; each line cut in
    // place, and texts of every kind cut.
    std::string const path = "lines.txt";
    adapt(read_lines(path), pick_string, same_string, total);
    finish(read_lines(std::filesystem::path(path), line_end::trim_cr), pick_string, same_string,
           total);
    consume(read_lines(std::string_view(path)) | reverse, total);
    consume(read_lines(path.c_str()) | last(2), total);
    std::istringstream stream("one\ntwo\n");
    consume(read_lines(stream, line_end::trim_cr), total);
    sample(read_lines(stream) | contains("o") | take(1), total);
    sample(read_lines(path) | transform([](std::string const& line) {
               return (line | cut(" ") | skip(1) | front()).value_or("");
           }),
           total);
    auto const pick_piece = [](std::string_view e) { return pick(e); };
    auto const same_piece = [](std::string_view e) { return e; };
    adapt(text | cut(",;"), pick_piece, same_piece, total);
    finish(std::string_view(text) | cut(","), pick_piece, same_piece, total);
    finish(text.c_str() | cut(","), pick_piece, same_piece, total);
    finish("a,b" | cut(","), pick_piece, same_piece, total);
    adapt(std::string(text) | cut(",;"), pick_string, same_string, total);

    std::cout << total << '\n';
    return 0;
}
