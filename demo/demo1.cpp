// The string tour.
#include "tours.hpp"

#include <rill.hpp>

#include <array>
#include <iostream>
#include <string>

// Sends one array of five words through pipelines built with | and prints each result under a
// title line. The array is const, so each pipeline starts again from the same five words. Some
// titles share a pipeline: head and first both use take(3), tail uses last(3) and dropping uses
// skip(2).
void demo1() {
    std::cout << "Demo" << std::endl;
    std::array<char const*, 5> const words{"one", "two", "three", "four", "five"};

    std::cout << "Printing strings" << std::endl;
    words | print;

    std::cout << "Reversing strings" << std::endl;
    words | reverse | print;

    std::cout << "Matching strings with 'o'" << std::endl;
    words | match([](std::string word) { return word.find("o") != std::string::npos; }) | print;

    std::cout << "Grepping strings for 'one|two|four'" << std::endl;
    words | grep(std::string("one|two|four")) | print;

    std::cout << "Filtering strings without 'o'" << std::endl;
    // The predicate names what goes, not what stays: three and five have no 'o' and are dropped,
    // which leaves one, two and four, the same words that match printed above.
    words | filter([](std::string word) { return word.find("o") == std::string::npos; }) | print;

    std::cout << "Taking 3 strings" << std::endl;
    words | take(3) | print;

    std::cout << "Head 3 strings" << std::endl;
    words | take(3) | print;

    std::cout << "First 3 strings" << std::endl;
    words | take(3) | print;

    std::cout << "Last 3 strings" << std::endl;
    words | last(3) | print;

    std::cout << "Tail 3 strings" << std::endl;
    words | last(3) | print;

    std::cout << "Skipping 2 strings" << std::endl;
    words | skip(2) | print;

    std::cout << "Dropping 2 strings" << std::endl;
    words | skip(2) | print;

    std::cout << "Transforming strings to lengths" << std::endl;
    words | transform([](std::string word) { return word.length(); }) | print;

    std::cout << "Converting strings to lengths" << std::endl;
    words | convert([](std::string word) { return word.size(); }) | print;

    std::cout << "Joining strings with '.'" << std::endl;
    words | join(".") | print;

    std::cout << "Splitting strings with '.'" << std::endl;
    // join makes one.two.three.four.five, and split cuts it at the dots into the five words again.
    words | join(".") | split(".") | print;
}
