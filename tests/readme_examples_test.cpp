// The examples of README.md, each run and compared with the output the README shows. The last test
// checks that every code and output block of the README appears, line for line, in this file, the
// consumer program or the demo, so the README cannot drift from what is tested.
#include <rill.hpp>

#include "test_support.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <iostream>
#include <iterator>
#include <numeric>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

/// An expected output written as a raw string that starts on the line after R"(.
std::string text(char const* raw) {
    return raw + 1;
}

} // namespace

// --- the quick tour
// --------------------------------------------------------------------------------

TEST(ReadmeTour, SourcesAndPrint) {
    auto const example = [] {
        std::vector<int> const numbers{1, 2, 3, 4, 5};
        numbers | print;
        int const raw[] = {6, 7, 8};
        raw | print;
        range(1, 5) | print;
        std::string const word = "rill";
        word | print;
    };
    EXPECT_EQ(test::output_of(example), text(R"(
1,2,3,4,5
6,7,8
1,2,3,4,5
rill
)"));
}

TEST(ReadmeTour, Reverse) {
    auto const example = [] {
        std::vector<std::string> const words{"one", "two", "three"};
        words | reverse | print;
        std::string const word = "rill";
        word | reverse | print;
    };
    EXPECT_EQ(test::output_of(example), text(R"(
three,two,one
l,l,i,r
)"));
}

TEST(ReadmeTour, MatchAndGrep) {
    auto const example = [] {
        auto const is_even = [](int n) { return n % 2 == 0; };
        range(1, 10) | match(is_even) | print;
        std::vector<std::string> const fruit{"apple", "banana", "cherry", "date"};
        fruit | grep("an|rr") | print;
        fruit | grep("^[a-c]") | print;
    };
    EXPECT_EQ(test::output_of(example), text(R"(
2,4,6,8,10
banana,cherry
apple,banana,cherry
)"));
}

TEST(ReadmeTour, Filter) {
    auto const example = [] {
        auto const is_even = [](int n) { return n % 2 == 0; };
        range(1, 10) | filter(is_even) | print; // filter removes what the predicate accepts
    };
    EXPECT_EQ(test::output_of(example), text(R"(
1,3,5,7,9
)"));
}

TEST(ReadmeTour, TakeLastSkip) {
    auto const example = [] {
        range(1, 10) | take(3) | print;
        range(1, 10) | last(3) | print;
        range(1, 10) | skip(7) | print;
        range(1, 10) | skip(2) | take(3) | print;
    };
    EXPECT_EQ(test::output_of(example), text(R"(
1,2,3
8,9,10
8,9,10
3,4,5
)"));
}

TEST(ReadmeTour, TakeWhileSkipWhile) {
    auto const example = [] {
        std::vector<int> const readings{3, 5, 8, 13, 4, 2};
        auto const low = [](int n) { return n < 10; };
        readings | take_while(low) | print;
        readings | skip_while(low) | print;
        readings | skip_while(low) | reverse | print;
    };
    EXPECT_EQ(test::output_of(example), text(R"(
3,5,8
13,4,2
2,4,13
)"));
}

TEST(ReadmeTour, Concat) {
    auto const example = [] {
        std::vector<std::string> const first{"one", "two"};
        first | concat(std::vector<std::string>{"three"}) | print;
        range(1, 3) | concat(range(7, 9)) | reverse | print;
        std::vector<long long> const big{10000000000};
        range(1, 2) | concat(big) | print; // int and long long elements: long long
    };
    EXPECT_EQ(test::output_of(example), text(R"(
one,two,three
9,8,7,3,2,1
1,2,10000000000
)"));
}

TEST(ReadmeTour, Flatten) {
    auto const example = [] {
        std::vector<std::vector<int>> const rows{{1, 2}, {}, {3}};
        rows | flatten() | print;
        std::string const line = "to be";
        line | split(" ") | flatten() | reverse | print;
        range(1, 3) | transform([](int n) { return range(1, n); }) | flatten() | print;
    };
    EXPECT_EQ(test::output_of(example), text(R"(
1,2,3
e,b,o,t
1,1,2,1,2,3
)"));
}

TEST(ReadmeTour, TransformAndConvert) {
    auto const example = [] {
        std::vector<std::string> const words{"one", "three", "five"};
        words | transform([](std::string const& word) { return word.size(); }) | print;
        range(1, 4) | convert([](int n) { return n * 0.5; }) | print;
    };
    EXPECT_EQ(test::output_of(example), text(R"(
3,5,4
0.5,1,1.5,2
)"));
}

TEST(ReadmeTour, Join) {
    auto const example = [] {
        std::string const listed = range(1, 5) | join(", ");
        std::cout << listed << '\n';
        std::vector<std::string> const path{"usr", "local", "include"};
        std::cout << "/" + (path | join("/")) << '\n';
    };
    EXPECT_EQ(test::output_of(example), text(R"(
1, 2, 3, 4, 5
/usr/local/include
)"));
}

TEST(ReadmeTour, Split) {
    auto const example = [] {
        std::string const line = "red,green;blue,,white";
        auto const pieces = line | split(",;"); // cuts at ',' and at ';'
        std::cout << (pieces | join(" | ")) << '\n';
        std::cout << std::distance(pieces.begin(), pieces.end()) << " pieces\n";
        pieces | take(3) | print;
    };
    EXPECT_EQ(test::output_of(example), text(R"(
red | green | blue |  | white
5 pieces
red,green,blue
)"));
}

TEST(ReadmeTour, CallablesAndDrivers) {
    auto const example = [] {
        range(1, 3) | [](int n) { std::cout << n * 10 << ';'; };
        std::cout << '\n';
        for_each(range(1, 3), [](int n) { std::cout << n << ';'; });
        std::cout << '\n';
        ::apply(range(1, 3), [](int n, bool is_first, bool is_last) {
            std::cout << (is_first ? "[" : "") << n << (is_last ? "]\n" : " ");
        });
    };
    EXPECT_EQ(test::output_of(example), text(R"(
10;20;30;
1;2;3;
[1 2 3]
)"));
}

TEST(ReadmeTour, Iteration) {
    auto const example = [] {
        std::vector<int> const numbers{3, 1, 4, 1, 5, 9, 2, 6};
        auto const big = numbers | filter([](int n) { return n < 4; }); // removes 3, 1, 1 and 2
        for (int n : big)
            std::cout << n << ';';
        std::cout << '\n';
        std::vector<int> const kept(big.begin(), big.end());
        std::cout << kept.size() << " kept, sum " << std::accumulate(big.begin(), big.end(), 0)
                  << '\n';
        auto const odd = std::find_if(big.begin(), big.end(), [](int n) { return n % 2 != 0; });
        std::cout << "first odd: " << *odd << '\n';
    };
    EXPECT_EQ(test::output_of(example), text(R"(
4;5;9;6;
4 kept, sum 24
first odd: 5
)"));
}

TEST(ReadmeTour, ContainerViews) {
    auto const example = [] {
        std::vector<int> numbers{1, 2, 3};
        auto const in_place = container_view(numbers);  // refers to numbers
        auto const copy = container_copy_view(numbers); // owns a copy
        numbers[0] = 100;
        in_place | print;
        copy | print;
        std::string names[] = {"ada", "grace"};
        auto const array = ::to_array(names); // a std::array<std::string, 2>
        array | reverse | print;
    };
    EXPECT_EQ(test::output_of(example), text(R"(
100,2,3
1,2,3
grace,ada
)"));
}

// --- lifetimes
// ---------------------------------------------------------------------------------------

TEST(ReadmeLifetimes, NamedCallables) {
    auto const example = [] {
        struct above {
            int limit;
            bool operator()(int n) const { return n > limit; }
        };
        above big{3};
        std::vector<int> const numbers{1, 2, 3, 4, 5};
        auto const matched = numbers | match(big);   // refers to big
        auto const filtered = numbers | filter(big); // copies big
        big.limit = 1;
        matched | print;  // sees the new limit
        filtered | print; // still removes what is above 3
    };
    EXPECT_EQ(test::output_of(example), text(R"(
2,3,4,5
1,2,3
)"));
}

TEST(ReadmeLifetimes, Temporaries) {
    auto const example = [] {
        auto const evens = std::vector<int>{1, 2, 3, 4} | match([](int n) { return n % 2 == 0; });
        evens | print; // the view owns the vector it was given, and its own copy of the lambda
        auto const words = std::string("to be or not") | split(" ");
        words | last(2) | print; // the pieces are owned by the view too
    };
    EXPECT_EQ(test::output_of(example), text(R"(
2,4
or,not
)"));
}

TEST(ReadmeLookup, QualifiedApply) {
    auto const example = [] {
        std::vector<std::string> const words{"x", "y", "z"};
        // Unqualified, apply(container_view(words), ...) would also find std::apply.
        ::apply(container_view(words), [](std::string const& word, bool, bool is_last) {
            std::cout << word << (is_last ? "\n" : " < ");
        });
    };
    EXPECT_EQ(test::output_of(example), text(R"(
x < y < z
)"));
}

// --- the README itself ---------------------------------------------------------------------------

namespace {

std::vector<std::string> lines_of(std::string const& path) {
    std::ifstream in(path);
    EXPECT_TRUE(in) << "cannot read " << path;
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

/// A line without the white space around it: blocks are compared with indentation ignored.
std::string trimmed(std::string const& line) {
    std::size_t const begin = line.find_first_not_of(" \t\r");
    if (begin == std::string::npos)
        return "";
    std::size_t const end = line.find_last_not_of(" \t\r");
    return line.substr(begin, end + 1 - begin);
}

std::vector<std::string> trimmed(std::vector<std::string> lines) {
    for (auto& line : lines)
        line = trimmed(line);
    return lines;
}

bool contains(std::vector<std::string> const& haystack, std::vector<std::string> const& needle) {
    return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) !=
           haystack.end();
}

struct block {
    std::size_t line; // of the opening fence, counted from 1
    std::string info; // the word after the fence
    std::vector<std::string> lines;
};

std::vector<block> fenced_blocks(std::vector<std::string> const& lines) {
    std::vector<block> blocks;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].rfind("```", 0) != 0)
            continue;
        block b{i + 1, trimmed(lines[i].substr(3)), {}};
        for (++i; i < lines.size() && lines[i].rfind("```", 0) != 0; ++i)
            b.lines.push_back(lines[i]);
        blocks.push_back(b);
    }
    return blocks;
}

std::vector<std::string> split_at_bars(std::string const& list) {
    std::vector<std::string> parts;
    std::istringstream in(list);
    for (std::string part; std::getline(in, part, '|');)
        parts.push_back(part);
    return parts;
}

} // namespace

TEST(Readme, EveryBlockIsTested) {
    std::vector<std::vector<std::string>> sources;
    for (auto const& path : split_at_bars(RILL_README_SOURCES))
        sources.push_back(trimmed(lines_of(path)));

    std::size_t checked = 0;
    for (auto const& b : fenced_blocks(lines_of(RILL_README))) {
        // Shell commands are not checked here; code, CMake and output blocks are.
        if (b.info != "cpp" && b.info != "cmake" && b.info != "text")
            continue;
        ++checked;
        auto const wanted = trimmed(b.lines);
        bool const found = std::any_of(sources.begin(), sources.end(), [&](auto const& source) {
            return contains(source, wanted);
        });
        EXPECT_TRUE(found) << "README.md:" << b.line << ": this " << b.info
                           << " block is in none of the tested files:\n"
                           << (b.lines.empty() ? "" : b.lines.front());
    }
    EXPECT_NE(checked, 0u) << "README.md has no code blocks";
}
