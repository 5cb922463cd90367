#include <rill/print.hpp>

#include "test_support.hpp"

#include <gtest/gtest.h>

#include <array>
#include <iostream>
#include <string>
#include <string_view>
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
    EXPECT_EQ(test::output_of([&] { container_view(dotted) | print; }),
              "1,3,.,1,5,.,6,6,.,4,2,.,2,3\n")
        << "a view over the string's characters is a view like any other";
}

TEST(Print, PrintsAStoredViewTheSameWayTwice) {
    std::vector<int> const v{1, 2};
    auto const view = container_view(v);
    EXPECT_EQ(test::output_of([&] {
                  view | print;
                  view | print;
              }),
              "1,2\n1,2\n");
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
    EXPECT_EQ(test::output_of([&] { words | print; }), "a,,b\n");
    EXPECT_EQ(test::output_of([&] { changeable | print; }), "\n");
    EXPECT_EQ(test::output_of([&] { bytes | print; }), ",\n");
    EXPECT_TRUE(std::cout.good());
    EXPECT_EQ(test::output_of([] {
                  std::vector<int>{1, 2} | print;
              }),
              "1,2\n")
        << "later lines are written";
    std::cout.clear();
}
