// expect: needs a view that can walk backwards
// An endless repeat has no last element: repeat(x, n) walks back.
#include <rill/repeat.hpp>
#include <rill/reverse.hpp>
#include <rill/take.hpp>

int main() {
    repeat(1) | reverse | take(2) | [](int) {};
}
