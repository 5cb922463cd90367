// expect: needs a view that can walk backwards
// Walking back, a skip_while view counts its place from the end, so its inner view must know its length.
#include <rill/container.hpp>
#include <rill/match.hpp>
#include <rill/print.hpp>
#include <rill/reverse.hpp>
#include <rill/take_while.hpp>

#include <vector>

int main() {
    std::vector<int> const numbers{1, 2, 3};
    auto const odd = [](int n) { return n % 2 != 0; };
    numbers | match(odd) | skip_while([](int n) { return n < 2; }) | reverse | print;
}
