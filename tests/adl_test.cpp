// Argument-dependent lookup from user code: a view, an iterator, an element or a holder of rill's
// given to an unqualified call brings none of rill's helpers into the call's overloads, so the
// user's own function of that name is the one called.
#include <rill.hpp>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

// A function among rill's helpers that every argument of namespace detail would reach: a call
// that finds it shows that detail is among the namespaces the argument's type is associated
// with, whatever helper a later change adds there.
namespace detail {
// Empty tag returned by the probe below. names_taken_over compares types, so which adl_probe was
// chosen shows in decltype alone, and neither probe needs a body.
struct probe_found {};
// Takes an argument of any type by reference, so wherever it is visible it beats the ellipsis
// overload in namespace user. An unqualified call from user finds it just when argument-dependent
// lookup adds this namespace: through the argument's class, a base class, or a template argument
// of its type. The type of a data member adds nothing.
template <class T>
probe_found adl_probe(T const&);
} // namespace detail

namespace user {

/// What the user's own functions return.
struct own {
    // Points at the string literal made from the function's name, so it stays valid after the
    // returned object is gone. As all the user's functions share this return type, the text is
    // what tells one from another at run time.
    char const* called;
};

// The tag for the good outcome: lookup stayed inside namespace user.
struct probe_missed {};
// An ellipsis parameter ranks below every other conversion, so this overload is picked only if no
// other adl_probe is viable. It is named inside decltype alone, so no object is really passed
// through the ellipsis and the missing body is never needed.
probe_missed adl_probe(...);

// The names of rill's free functions outside the public API: every function declared at
// namespace scope in namespace detail and the namespaces inside it, as clang++ lists them with
//   clang++ -std=c++17 -Iinclude -fsyntax-only -Xclang -ast-dump
//       -Xclang -ast-dump-filter=detail:: -x c++ include/rill.hpp
//       | grep -A1 '^Dumping detail::' | grep -B1 -E '^Function(Template)?Decl'
// and the public operations that take a callable, a value (repeat, iterate) or bounds (range),
// which step aside for a view, an iterator, a holder or an element of rill's.
#define RILL_ADL_NAMES(X)                                                                          \
    X(add_to)                                                                                      \
    X(append)                                                                                      \
    X(backward_last)                                                                               \
    X(backward_previous)                                                                           \
    X(begin_of)                                                                                    \
    X(byte_commonness_rank)                                                                        \
    X(bytes_equal)                                                                                 \
    X(call_with_parts)                                                                             \
    X(call_with_parts_at)                                                                          \
    X(check_key_function)                                                                          \
    X(checked_extreme_of)                                                                          \
    X(checked_step)                                                                                \
    X(class_end)                                                                                   \
    X(collect)                                                                                     \
    X(collect_elements)                                                                            \
    X(copy_line)                                                                                   \
    X(count_of)                                                                                    \
    X(counts_down)                                                                                 \
    X(cut)                                                                                         \
    X(cut_at)                                                                                      \
    X(end_of)                                                                                      \
    X(escape_length)                                                                               \
    X(extreme_of)                                                                                  \
    X(extremes_of)                                                                                 \
    X(fail_on_file)                                                                                \
    X(fail_on_second_walk)                                                                         \
    X(fail_on_stream)                                                                              \
    X(find_line_feed_back)                                                                         \
    X(first_handed_on)                                                                             \
    X(floor_of)                                                                                    \
    X(group_end)                                                                                   \
    X(invoke)                                                                                      \
    X(invoke2)                                                                                     \
    X(is_decimal_digit)                                                                            \
    X(is_literal_pattern)                                                                          \
    X(is_regex_special)                                                                            \
    X(join_directly)                                                                               \
    X(join_measured)                                                                               \
    X(join_streamed)                                                                               \
    X(keep_separator)                                                                              \
    X(known_size)                                                                                  \
    X(magnitude)                                                                                   \
    X(make_zip_with)                                                                               \
    X(mark_stream)                                                                                 \
    X(points_to_iterable)                                                                          \
    X(put)                                                                                         \
    X(read_error_message)                                                                          \
    X(read_lines)                                                                                  \
    X(read_repeat)                                                                                 \
    X(read_stream_on)                                                                              \
    X(report_failed_write)                                                                         \
    X(require_backward_walk)                                                                       \
    X(required_literals)                                                                           \
    X(restore_exceptions)                                                                          \
    X(saturated_sum)                                                                               \
    X(stream_line_from)                                                                            \
    X(text_of)                                                                                     \
    X(text_of_separator)                                                                           \
    X(tighter)                                                                                     \
    X(to_size)                                                                                     \
    X(top_of)                                                                                      \
    X(trimmed_length)                                                                              \
    X(uncalled_operation)                                                                          \
    X(view_of)                                                                                     \
    X(widen_pipe)                                                                                  \
    X(word_at)                                                                                     \
    X(write_elements)                                                                              \
    X(writes_classic_digits)                                                                       \
    X(all_of)                                                                                      \
    X(any_of)                                                                                      \
    X(convert)                                                                                     \
    X(count_by)                                                                                    \
    X(filter)                                                                                      \
    X(find)                                                                                        \
    X(fold)                                                                                        \
    X(generate)                                                                                    \
    X(group_by)                                                                                    \
    X(iterate)                                                                                     \
    X(match)                                                                                       \
    X(maximum)                                                                                     \
    X(minimum)                                                                                     \
    X(minmax)                                                                                      \
    X(none_of)                                                                                     \
    X(range)                                                                                       \
    X(repeat)                                                                                      \
    X(skip_while)                                                                                  \
    X(sorted)                                                                                      \
    X(take_while)                                                                                  \
    X(top)                                                                                         \
    X(transform)

// Defines one catch-all per name. The forwarding pack accepts any number of arguments and binds a
// mutable lvalue exactly, so a competitor taking T const& would lose to it, while one with a
// single forwarding parameter is more specialized than a pack and would win. The first kind would
// go unnoticed by the calls themselves; the adl_probe assertion covers it. The parameters are
// unnamed, so the objects passed are not touched.
#define RILL_ADL_DECLARE(name)                                                                     \
    template <class... A>                                                                          \
    own name(A&&...) {                                                                             \
        return {#name};                                                                            \
    }
// Has to come before names_taken_over: in a template, the ordinary part of unqualified lookup sees
// just what is declared ahead of the definition, and argument-dependent lookup adds the rest at
// instantiation. The same list drives the declarations and the calls, so a name added to it gets
// both.
RILL_ADL_NAMES(RILL_ADL_DECLARE)
#undef RILL_ADL_DECLARE

/// Calls each name unqualified with x, once and twice, as code in this namespace would; answers
/// the names whose call reached something other than the user's own function.
template <class T>
std::vector<std::string> names_taken_over(T& x) {
    // x has a dependent type, so this is settled anew for each T. With namespace detail
    // associated, both probes are candidates and probe_found wins, which stops the build. It
    // catches a reachable helper whose name is not in the list, or one that would lose to the
    // user's function.
    static_assert(std::is_same_v<decltype(adl_probe(x)), probe_missed>,
                  "argument-dependent lookup reaches namespace detail");
    // Stays empty when each call lands on the user's function, which is what the tests expect.
    std::vector<std::string> taken;
// Checks in two stages. The assertions stop the build if a call resolves to something with another
// return type, and name the culprit in the message, as in "find(x) is not the user's". The
// run-time comparison then confirms that the function reached reports the expected name. One and
// two arguments are both tried because a competing function may be viable for one count and not
// for the other. A name is added once even if both calls differ.
#define RILL_ADL_CALL(name)                                                                        \
    static_assert(std::is_same_v<decltype(name(x)), own>, #name "(x) is not the user's");          \
    static_assert(std::is_same_v<decltype(name(x, x)), own>, #name "(x, x) is not the user's");    \
    if (std::string(name(x).called) != #name || std::string(name(x, x).called) != #name)           \
        taken.push_back(#name);
    // Expands into two assertions and one if statement for each listed name, all instantiated
    // again for every type T. Each further name or object therefore adds to the compile time of
    // this test.
    RILL_ADL_NAMES(RILL_ADL_CALL)
#undef RILL_ADL_CALL
    return taken;
}

} // namespace user

namespace {

// A plain function that keeps the element type, so it can serve as a mapping, as a key function
// and as the step of iterate.
int twice(int x) {
    return 2 * x;
}
// Gives filter_map both outcomes: 4 becomes 2, while 3 becomes an empty optional. Over numbers the
// first value produced comes from 2, so the view has an element to dereference.
std::optional<int> half_of_even(int x) {
    return x % 2 == 0 ? std::optional<int>(x / 2) : std::nullopt;
}
// Compares with 0 and not with 1 because the remainder takes the sign of x: -3 % 2 is -1, which
// still counts as odd.
bool odd(int x) {
    return x % 2 != 0;
}

/// Each of the objects, as the user's code holds them: a mutable lvalue.
template <class... T>
std::vector<std::string> taken_over_by_any(T... objects) {
    // Collects over all the objects, so one failing run lists every name and type concerned
    // instead of stopping at the first.
    std::vector<std::string> taken;
    // The generic lambda instantiates names_taken_over once for each distinct type. Taking auto&
    // keeps x the mutable lvalue that the by-value parameter provides; the objects must be
    // copyable for the same reason. The text of typeid(x).name() depends on the compiler and
    // serves just to tell entries apart in a failure message.
    auto check = [&taken](auto& x) {
        for (auto const& name : user::names_taken_over(x))
            taken.push_back(name + " with " + typeid(x).name());
    };
    (check(objects), ...);
    // The fold above uses the comma operator, so the entries stand in the order in which the
    // objects were passed.
    return taken;
}

/// The view, its iterators (begin and end) and its first element, which may be a view itself.
template <class V>
auto with_iterators_and_element(V const& v) {
    // Dereferences begin() without comparing it to end(), so v must have at least one element; a
    // new view added to the tests has to yield something. make_tuple stores decayed copies, so an
    // element that is handed out by reference is checked as a value of its own type.
    return std::make_tuple(v, v.begin(), v.end(), *v.begin());
}

// Lets the tuples built by with_iterators_and_element be checked by the same code as a plain list
// of objects.
template <class... T>
std::vector<std::string> taken_over_by_any_of(std::tuple<T...> const& objects) {
    // The tuple's members arrive as const references, but taken_over_by_any deduces its parameters
    // by value. That drops the const and makes the copies that are then used as mutable lvalues.
    return std::apply([](auto const&... o) { return taken_over_by_any(o...); }, objects);
}

// These three have static storage, so they outlive the views and iterators the tests build on
// them. The values matter: numbers starts with an odd value followed by an even one, so
// filter(odd), take_while(odd) and skip_while(odd) each leave a first element.
std::vector<int> const numbers{1, 2, 3, 4};
// "one" and "two" contain the letter o and "three" does not, so grep("o") and contains("o") both
// keep something and drop something.
std::vector<std::string> const words{"one", "two", "three"};
// Neither row is empty, so flattening the grid gives an element at once.
std::vector<std::vector<int>> const grid{{1, 2}, {3}};

} // namespace

// Each view contributes four objects: itself, its two iterators and its first element. tuple_cat
// joins them into one flat tuple. Most of the checking happens while this compiles. A view added
// to rill needs a line here to be covered, one for each form that has a type of its own.
TEST(Adl, EveryViewItsIteratorsAndElementsLeaveTheUsersFunctions) {
    // Declared ahead of the views because lines(text) reads from it; it has to live as long as the
    // tuple that holds that view and its iterators.
    std::istringstream text("a\nb\n");
    auto const views = std::tuple_cat(
        with_iterators_and_element(container_view(numbers)),
        with_iterators_and_element(container_copy_view(numbers)),
        with_iterators_and_element(range(0, 5)), with_iterators_and_element(range(0, 10, 2)),
        with_iterators_and_element(numbers | reverse),
        with_iterators_and_element(numbers | match(odd)),
        with_iterators_and_element(words | grep("o")),
        with_iterators_and_element(numbers | filter(odd)),
        with_iterators_and_element(numbers | take(2)),
        with_iterators_and_element(numbers | last(2)),
        with_iterators_and_element(numbers | skip(1)),
        with_iterators_and_element(numbers | transform(twice)),
        with_iterators_and_element(numbers | convert(twice)),
        with_iterators_and_element(words | enumerate()),
        with_iterators_and_element(numbers | zip(words)),
        with_iterators_and_element(zip(numbers, words, numbers)),
        with_iterators_and_element(numbers | chunk(3)),
        with_iterators_and_element(numbers | stride(2)),
        with_iterators_and_element(numbers | concat(numbers)),
        with_iterators_and_element(grid | flatten()),
        with_iterators_and_element(numbers | take_while(odd)),
        with_iterators_and_element(numbers | skip_while(odd)),
        with_iterators_and_element(std::string("a,b") | split(",")),
        with_iterators_and_element(lines(text)),
        with_iterators_and_element(std::string_view("a b") | cut(" ")),
        with_iterators_and_element(std::string("a b") | cut(" ")),
        with_iterators_and_element(words | contains("o")),
        with_iterators_and_element(numbers | filter_map(half_of_even)),
        with_iterators_and_element(numbers | slide(2)),
        with_iterators_and_element(numbers | pairwise()),
        with_iterators_and_element(numbers | chunk_by(std::less<>())),
        with_iterators_and_element(numbers | dedup()),
        with_iterators_and_element(numbers | dedup(std::equal_to<>())),
        with_iterators_and_element(numbers | scan(0, std::plus<>())),
        with_iterators_and_element(grid | flatten(0)),
        with_iterators_and_element(numbers | cycle() | take(5)),
        with_iterators_and_element(numbers | zip_with(std::plus<>(), numbers)),
        with_iterators_and_element(zip_with(std::plus<>(), numbers, numbers)),
        with_iterators_and_element(range(1) | take(3)), with_iterators_and_element(repeat(1, 3)),
        with_iterators_and_element(repeat(1) | take(3)),
        with_iterators_and_element(iterate(1, twice) | take(3)),
        with_iterators_and_element(generate([] { return 1; }) | take(3)),
        with_iterators_and_element(numbers | (match(odd) | transform(twice))));
    // Comparing with an empty vector, and not just testing for emptiness, makes a failure print
    // the names taken over and the types they were called with.
    EXPECT_EQ(taken_over_by_any_of(views), std::vector<std::string>{});
}

// A group is itself a view with its own iterator type. The test above takes the group as an
// element of chunk(3) but does not look at the group's iterators or its elements, which is done
// here.
TEST(Adl, TheGroupsOfChunkLeaveTheUsersFunctions) {
    // The chunk view is a temporary that ends with this statement, while the group is kept and
    // walked in the next one. Over 1, 2, 3, 4 the first group has three elements, so it can be
    // dereferenced.
    auto const group = *(numbers | chunk(3)).begin();
    // The same four objects as for a view, this time with the group in the view's place.
    EXPECT_EQ(taken_over_by_any_of(with_iterators_and_element(group)), std::vector<std::string>{});
}

// Holders are what stands to the right of the pipe. Their template arguments count for lookup too:
// zip_with(std::plus<>(), numbers) is a zip_with_class whose arguments are std::plus<> and a view
// type, so the namespaces of both are searched along with its own.
TEST(Adl, EveryHolderLeavesTheUsersFunctions) {
    // The holders go in directly, with no iterators or elements to add. Operations that come with
    // and without a callable are listed in both forms, since the callable can change the holder's
    // type. Where a std type is among the template arguments, namespace std is searched as well;
    // its transform, find and all_of need at least three arguments, so they do not compete in
    // calls with one or two.
    EXPECT_EQ(taken_over_by_any(
                  print, reverse, match(odd), grep("o"), filter(odd), take(1), last(1), skip(1),
                  transform(twice), convert(twice), join(","), split(","), count(), enumerate(),
                  chunk(2), stride(2), concat(numbers), flatten(), fold(0, std::plus<>()),
                  find(odd), front(), back(), minimum(), minimum(std::less<>()), maximum(),
                  maximum(std::less<>()), sum(), sum<long>(), to<std::vector<int>>(),
                  to<std::vector>(), any_of(odd), all_of(odd), none_of(odd), take_while(odd),
                  skip_while(odd), zip(words), cut(" "), contains("o"), filter_map(half_of_even),
                  slide(2), pairwise(), chunk_by(std::less<>()), dedup(), dedup(std::equal_to<>()),
                  scan(0, std::plus<>()), flatten(0), cycle(), zip_with(std::plus<>(), numbers),
                  count_by(), count_by(twice), group_by(twice), sorted(), sorted(std::less<>()),
                  top(2), top(2, std::less<>()), minmax(), minmax(std::less<>()), print(std::cout),
                  match(odd) | transform(twice), match(odd) | count()),
              std::vector<std::string>{});
}

// Covers both sources of read_lines, a path and an open stream, whose results are separate objects
// to check.
TEST(Adl, TheLinesOfFilesAndStreamsLeaveTheUsersFunctions) {
    // TempDir() ends with a path separator, so the file name is appended directly.
    std::string const path = ::testing::TempDir() + "rill_adl_lines.txt";
    // The stream is a temporary, destroyed at the end of this statement. That flushes and closes
    // the file, so both lines are on disk before read_lines opens it.
    std::ofstream(path) << "a\nb\n";
    // Named and not temporary, because the view made from it below goes on reading from it.
    std::istringstream text("a\nb\n");
    // Needs the file written above to exist already, and the file stays in place until the checks
    // are done.
    auto const file = read_lines(path);
    // Given a stream and not a path, so another overload or branch of read_lines is exercised.
    auto const stream = read_lines(text);
    // The file holds two lines, so the first one is there to be dereferenced and checked as an
    // element.
    EXPECT_EQ(taken_over_by_any_of(with_iterators_and_element(file)), std::vector<std::string>{});
    // Passes the view and its two iterators by hand, so begin() is called once and no line is
    // dereferenced; with_iterators_and_element would call begin() twice and read an element.
    EXPECT_EQ(taken_over_by_any(stream, stream.begin(), stream.end()), std::vector<std::string>{});
    // Comes after the last check. The checks are EXPECT and not ASSERT, so a failed one does not
    // return early and the file is still removed.
    std::remove(path.c_str());
}
