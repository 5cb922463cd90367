// A deep pipeline, compiled (never run) by CI under a memory and a time limit: the cost of
// compiling a pipeline must grow with its length, not with a power of it.
#include <rill.hpp>

#include <iostream>
#include <string>

int main() {
    auto const keep = [](int n) { return n % 7 != 0; };
    auto const drop = [](int n) { return n % 11 == 0; };
    // 36 stages: match, reverse, take, filter and last, in turn.
    std::string const joined =
        range(1, 100) | match(keep) | reverse | take(90) | filter(drop) | last(80) | match(keep) |
        reverse | take(88) | filter(drop) | last(78) | match(keep) | reverse | take(86) |
        filter(drop) | last(76) | match(keep) | reverse | take(84) | filter(drop) | last(74) |
        match(keep) | reverse | take(82) | filter(drop) | last(72) | match(keep) | reverse |
        take(80) | filter(drop) | last(70) | match(keep) | reverse | take(78) | filter(drop) |
        last(68) | match(keep) | join(",");
    std::cout << joined << '\n';
}
