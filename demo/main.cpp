// The demonstration program: the string tour, the integer-vector tour, then the main tour.
#include "tours.hpp"

#include <rill.hpp>

#include <array>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

// Runs the string tour and the integer-vector tour, then shows on the console how sources,
// adaptors and sinks combine. The sources are raw and standard arrays, text, integer ranges, a
// viewed vector and arrays of C strings; each statement builds its own pipeline, so the statements
// hardly depend on one another. The small lambdas declared first serve as transforms, predicates
// and sinks throughout.
int main() {
    demo1();
    demo2();

    auto const to_text = [](auto value) { return std::to_string(value); };
    auto const is_odd = [](int value) { return (value & 1) == 1; };
    auto const is_bad = [](std::string word) { return word == "BAD"; };
    auto const write_line_end = [] { std::cout << std::endl; };
    auto const write_with_comma = [](auto value) { std::cout << value << ","; };

    // Arrays of integers.
    int const raw_ints[5] = {1, 2, 3, 4, 5};
    int const raw_ints_2[5] = {1, 2, 3, 4, 5};
    std::array<int, 5> const array_ints{1, 2, 3, 4, 5};
    int moved_ints[5] = {1, 2, 3, 4, 5};
    raw_ints | print;
    raw_ints_2 | print;
    array_ints | print;
    to_array(std::move(moved_ints)) | print;

    // Splitting and joining text; a string literal brings its terminating zero along.
    std::string("13,15,66,42,23") | split(",") | join(".") | print;
    "13,15,66,42,23" | split(",") | join(".") | print;
    "13,15,66,42,23" | split(",") | grep("3") | join(".") | print;
    auto const pieces = "13,15,66,42,23,123" | split(",");
    auto const dotted = pieces | join(".");
    std::cout << dotted << std::endl;
    write_line_end();

    // Integer ranges, transform and for_each.
    range(10, 15) | print;
    std::cout << (range(10, 15) | transform(to_text) | join(",")) << std::endl;
    for_each(range(10, 15), write_with_comma);
    write_line_end();
    for_each(reverse_view(range(10, 15)), write_with_comma);
    write_line_end();
    // A range includes both its ends, so this walks 14 down to 10; filter removes the odd numbers
    // and 14,12,10, is written.
    for_each(range(10, 14) | reverse | filter(is_odd), write_with_comma);
    write_line_end();

    // A vector viewed through an explicit container_view.
    std::vector<int> const int_vector{1, 2, 3, 4, 5};
    container_view(int_vector) | print;
    container_view(int_vector) | match(is_odd) | print;
    container_view(int_vector) | filter(is_odd) | print;
    container_view(int_vector) | reverse | print;
    container_view(int_vector) | reverse | reverse | print;
    // Each pair of reversals cancels out, so this prints 2 and 4, as filter(is_odd) alone does.
    container_view(int_vector) | reverse | reverse | filter(is_odd) | reverse | reverse | print;
    container_view(int_vector) | reverse | filter(is_odd) | reverse | print;
    container_view(int_vector) | filter(is_odd) | reverse | print;
    container_view(int_vector) | reverse | filter(is_odd) | print;

    // Adaptor chains on integer ranges.
    range(10, 14) | reverse | filter(is_odd) | print;
    range(10, 15) | reverse | print;
    range(10, 15) | reverse | reverse | print;
    range(10, 15) | filter(is_odd) | print;
    range(10, 15) | reverse | filter(is_odd) | print;
    range(10, 15) | reverse | filter(is_odd) | reverse | print;
    range(10, 14) | reverse | filter(is_odd) | print;
    // take counts what filter lets through: 101 is odd and dropped, and the five numbers are 100,
    // 98, 96, 94 and 92.
    range(1, 101) | reverse | filter(is_odd) | take(5) | print;
    range(1, 101) | reverse | filter(is_odd) | take(5) | print;
    range(1, 101) | reverse | filter(is_odd) | take(5) | print;
    // The second reverse restores ascending order, giving 97 to 101, the same numbers that last(5)
    // yields below.
    range(1, 101) | reverse | take(5) | reverse | print;
    range(1, 101) | last(5) | print;
    range(1, 101) | last(5) | print;
    range(1, 6) | print;
    range(1, 6) | skip(3) | print;

    // Arrays of zero-terminated strings.
    char const* seven_words[7] = {"five", "BAD", "four", "three", "BAD", "two", "one"};
    char const* five_words[5] = {"one", "two", "three", "four", "five"};
    to_array(std::move(seven_words)) | reverse | filter(is_bad) | print;
    // The predicate compares text because word is a std::string built from the pointer; comparing
    // two char const* values would compare addresses. Five, four, three and one remain.
    to_array(std::move(five_words)) | reverse |
        filter([](std::string word) { return word == "two"; }) | print;

    return 0;
}
