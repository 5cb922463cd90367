/*
 * Runs containers, strings and rill's views through print, print(os) and <<, and compares the text
 * written with the text expected. Output meant for std::cout is produced by a lambda handed to
 * test::output_of, which returns what was written, so those expected strings include the line end
 * that print adds; << into a string stream adds none. The tests share no data but do share
 * std::cout, whose state the last one resets.
 */
#include <rill/filter.hpp>
#include <rill/print.hpp>
#include <rill/range.hpp>
#include <rill/transform.hpp>

#include "test_support.hpp"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

using namespace std::string_literals;

TEST(Print, WritesOneLineOfCommaSeparatedElements) {
    std::vector<int> const empty;
    std::vector<int> const one{7};
    std::vector<int> const signed_values{-3, 0, 12};
    std::vector<unsigned long> const lengths{3, 3, 5};
    std::array<char const*, 5> const words{"one", "two", "three", "four", "five"};
    std::array<int, 5> const ints{1, 2, 3, 4, 5};
    int const raw_ints[5] = {1, 2, 3, 4, 5};
    // The s suffix keeps the zero character: without it, a std::string made from the literal would
    // stop at the zero and hold just 23.
    std::vector<std::string> const pieces{"13", "23\0"s};

    EXPECT_EQ(test::output_of([&] { empty | print; }), "\n");
    EXPECT_EQ(test::output_of([&] { one | print; }), "7\n");
    EXPECT_EQ(test::output_of([&] { signed_values | print; }), "-3,0,12\n");
    EXPECT_EQ(test::output_of([&] { lengths | print; }), "3,3,5\n");
    EXPECT_EQ(test::output_of([&] { words | print; }), "one,two,three,four,five\n");
    EXPECT_EQ(test::output_of([&] { ints | print; }), "1,2,3,4,5\n");
    EXPECT_EQ(test::output_of([&] { raw_ints | print; }), "1,2,3,4,5\n");
    EXPECT_EQ(test::output_of([&] { pieces | print; }), "13,23\0\n"s)
        << "zero characters are written";
}

TEST(Print, WritesAStringWholeNotCharacterByCharacter) {
    std::string const dotted = "13.15.66.42.23";
    EXPECT_EQ(test::output_of([&] { dotted | print; }), "13.15.66.42.23\n");
    EXPECT_EQ(test::output_of([] { std::string("a,b") | print; }), "a,b\n")
        << "a temporary string too";
    EXPECT_EQ(test::output_of([] { std::string("x\0y"s) | print; }), "x\0y\n"s);
    // Wrapping the string makes its characters the elements, so commas go between them, and the
    // dots count as elements too.
    EXPECT_EQ(test::output_of([&] { container_view(dotted) | print; }),
              "1,3,.,1,5,.,6,6,.,4,2,.,2,3\n")
        << "a view over the string's characters is a view like any other";
}

TEST(Print, PrintsAStoredViewTheSameWayTwice) {
    std::vector<int> const v{1, 2};
    auto const view = container_view(v);
    // Both lines come from one const view within one capture, so a print that used the view up
    // would show in the second line.
    EXPECT_EQ(test::output_of([&] {
                  view | print;
                  view | print;
              }),
              "1,2\n1,2\n");
}

TEST(Print, WritesTheSameLineToAnyStream) {
    std::vector<int> const v{1, 2, 3};
    std::string const dotted = "1.2";
    struct row {
        char const* what;
        // std::function lets lambdas of different types sit in one array; each writes its item to
        // the stream it is given.
        std::function<void(std::ostream&)> write;
        std::string expected;
    };
    row const table[] = {
        {"a container", [&](std::ostream& os) { v | print(os); }, "1,2,3\n"},
        {"an empty one", [&](std::ostream& os) { std::vector<int>{} | print(os); }, "\n"},
        {"a view", [&](std::ostream& os) { container_view(v) | print(os); }, "1,2,3\n"},
        {"a string, whole", [&](std::ostream& os) { dotted | print(os); }, "1.2\n"},
        {"a string view, whole", [&](std::ostream& os) { std::string_view(dotted) | print(os); },
         "1.2\n"},
        {"zero characters", [&](std::ostream& os) { std::vector<std::string>{"a\0"s} | print(os); },
         "a\0\n"s},
    };
    for (auto const& r : table) {
        std::ostringstream os;
        // The row writes to os while std::cout is captured, so one call answers both questions:
        // what reached os, and whether anything went to std::cout as well.
        std::string const to_cout = test::output_of([&] { r.write(os); });
        EXPECT_EQ(os.str(), r.expected) << r.what;
        EXPECT_EQ(to_cout, "") << r.what << ": nothing goes to std::cout";
    }
    EXPECT_EQ(test::output_of([&] { v | print; }), "1,2,3\n") << "print alone is unchanged";
    static_assert(std::is_same_v<decltype(print), print_class const>);
}

TEST(Print, ShiftsRillsViewsIntoAStreamWithoutALineEnd) {
    std::vector<int> const v{1, 2, 3};
    std::ostringstream os;
    // The empty view adds no characters, so the two semicolons around it stand side by side in the
    // expected text.
    os << container_view(v) << ';' << container_view(std::vector<int>{}) << ';'
       << container_copy_view(v);
    EXPECT_EQ(os.str(), "1,2,3;;1,2,3");
    std::wostringstream wide;
    wide << container_view(v);
    EXPECT_EQ(wide.str(), L"1,2,3");
}

namespace {

/// A user's type with first(), current() and next(), and its own <<.
struct users_walk {
    int n = 0;
    bool first() { return true; }
    int current() { return n; }
    bool next() { return false; }
};
// Walking a users_walk by first(), current() and next() would give the single element 0, so the
// text "mine" shows that this operator was chosen.
std::ostream& operator<<(std::ostream& os, users_walk const&) {
    return os << "mine";
}

// Stays false unless the specialization below matches, which needs the shift of a T const& into a
// std::ostream to compile.
template <class T, class = void>
inline constexpr bool shifts_v = false;
template <class T>
inline constexpr bool
    shifts_v<T, std::void_t<decltype(std::declval<std::ostream&>() << std::declval<T const&>())>> =
        true;

} // namespace

TEST(Print, LeavesOtherShiftsAlone) {
    std::ostringstream os;
    os << users_walk{} << ' ' << 42 << ' ' << std::string("s");
    EXPECT_EQ(os.str(), "mine 42 s") << "a user's view-like type keeps its own <<";
    static_assert(!shifts_v<std::vector<int>>, "no << for standard containers");
    static_assert(!shifts_v<std::array<int, 2>>);
    // This positive case shows that shifts_v can be true, so the negated checks above do tell
    // something.
    static_assert(
        shifts_v<container_wrapper_view<std::vector<int> const&, std::vector<int>, true>>);
}

TEST(Print, ShiftsEveryKindOfRillView) {
    std::vector<int> const v{1, 2, 3};
    std::ostringstream os;
    // filter drops the elements its predicate accepts, so 2 is missing from 1,3, and range(4, 5)
    // includes its end. The pipelines need their parentheses because << binds tighter than |.
    os << (v | filter([](int x) { return x == 2; })) << ';' << range(4, 5) << ';'
       << (v | transform([](int x) { return x * 2; }));
    EXPECT_EQ(os.str(), "1,3;4,5;2,4,6")
        << "a view derived from another view, a source, an adaptor";
}

TEST(Print, WritesAStringViewWholeNotCharacterByCharacter) {
    std::string_view const text = "a,b";
    std::vector<std::string_view> const views{"x", "yz"};
    EXPECT_EQ(test::output_of([&] { text | print; }), "a,b\n");
    EXPECT_EQ(test::output_of([] { std::string_view("abc") | print; }), "abc\n");
    EXPECT_EQ(test::output_of([] { std::string_view() | print; }), "\n");
    EXPECT_EQ(test::output_of([&] { views | print; }), "x,yz\n") << "elements are items too";
}

TEST(Print, WritesANullCStringAsTheEmptyTextAndLeavesStdCoutWorking) {
    std::vector<char const*> const words{"a", nullptr, "b"};
    std::vector<char*> const changeable{nullptr};
    std::vector<signed char const*> const bytes{nullptr, nullptr};
    // Streaming a null char const* directly is undefined, and libstdc++ answers by setting badbit,
    // after which the stream writes nothing more. Here a null counts as empty text but keeps its
    // place: three elements still give two commas.
    EXPECT_EQ(test::output_of([&] { words | print; }), "a,,b\n");
    EXPECT_EQ(test::output_of([&] { changeable | print; }), "\n");
    EXPECT_EQ(test::output_of([&] { bytes | print; }), ",\n");
    EXPECT_TRUE(std::cout.good());
    EXPECT_EQ(test::output_of([] {
                  std::vector<int>{1, 2} | print;
              }),
              "1,2\n")
        << "later lines are written";
    // Resets any error bits that a failure above left in std::cout, so later tests in the same
    // program can still write.
    std::cout.clear();
}
