#include <rill/join.hpp>
#include <rill/range.hpp>

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <type_traits>
#include <vector>

using namespace std::string_literals;

namespace {

struct row {
    char const* what;
    std::string joined;
    std::string expected;
};

void expect_rows(std::vector<row> const& table) {
    for (auto const& r : table)
        EXPECT_EQ(r.joined, r.expected) << r.what;
}

} // namespace

TEST(Join, WritesTheElementsWithTheSeparatorBetweenNeighbours) {
    std::array<char const*, 5> const words{"one", "two", "three", "four", "five"};
    std::vector<std::string> const one{"solo"};
    std::vector<int> const none;
    std::vector<char> const chars{'a', '\0', 'b'};
    std::vector<std::string> const with_zeros{"x\0y"s, "z"};
    std::vector<int> const ints{13, 15, 66};
    std::vector<long long> const negatives{-1, 0, -23, -9000000000LL};
    int const raw[3] = {7, 8, 9};

    expect_rows({
        {"words", words | join("."), "one.two.three.four.five"},
        {"a view of words", container_view(words) | join("."), "one.two.three.four.five"},
        {"one element, no separator", one | join(","), "solo"},
        {"empty view", none | join(","), ""},
        {"empty view, view form", container_view(none) | join(","), ""},
        {"empty separator concatenates", words | join(""), "onetwothreefourfive"},
        {"multi-character separator", words | join(" <> "), "one <> two <> three <> four <> five"},
        {"chars, zero character included", chars | join(""), "a\0b"s},
        {"chars with a separator", chars | join("-"), "a-\0-b"s},
        {"strings keep their zero characters", with_zeros | join("+"), "x\0y+z"s},
        {"ints in decimal", ints | join(","), "13,15,66"},
        {"negative integers", negatives | join(","), "-1,0,-23,-9000000000"},
        {"a built-in array of ints", raw | join(";"), "7;8;9"},
        {"a range", range(-1, 2) | join(", "), "-1, 0, 1, 2"},
    });
}

TEST(Join, LeavesAStringOnTheLeftUnchanged) {
    std::string const text = "a,b";
    std::string const with_zero = "x\0y"s;
    char const* const c_string = "p,q";
    static_assert(std::is_same_v<decltype("abc" | join(",")), std::string>);

    expect_rows({
        {"std::string", text | join("-"), "a,b"},
        {"temporary std::string", std::string("a,b") | join("-"), "a,b"},
        {"std::string with a zero character", with_zero | join(","), "x\0y"s},
        {"empty std::string", std::string() | join(","), ""},
        {"const char*", c_string | join("|"), "p,q"},
        {"string literal, not character by character", "abc" | join(","), "abc"},
        {"string literal, no terminating zero added", "abc" | join(""), "abc"},
        {"empty string literal", "" | join(","), ""},
    });
}
