// The integer-vector tour.
#include "tours.hpp"

#include <rill.hpp>

#include <algorithm>
#include <iostream>
#include <vector>

// Writes the same five integers as 1,2,3,4,5, three times, through an iterator loop, std::for_each
// and a callable on the right of |, then prints them forwards and reversed with print.
void demo2() {
    std::vector<int> const numbers{1, 2, 3, 4, 5};
    auto const write_with_comma = [](auto value) { std::cout << value << ","; };
    auto const write_line_end = [] { std::cout << std::endl; };

    for (auto it = numbers.begin(); it != numbers.end(); ++it)
        write_with_comma(*it);
    write_line_end();

    std::for_each(numbers.begin(), numbers.end(), write_with_comma);
    write_line_end();

    numbers | write_with_comma;
    write_line_end();

    numbers | print;
    numbers | reverse | print;
}
