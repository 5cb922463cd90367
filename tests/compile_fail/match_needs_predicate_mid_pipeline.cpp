// expect: match needs a predicate that takes the view's elements and returns something usable as bool
// The failed match takes the stages after it, and the container they collect into, without a new error.
#include <rill/container.hpp>
#include <rill/match.hpp>
#include <rill/take.hpp>
#include <rill/to.hpp>

#include <string>
#include <vector>

int main() {
    std::vector<int> const numbers{1, 2, 3};
    std::vector<int> const kept =
        numbers | match([](std::string const& s) { return s.empty(); }) | take(2) | to<std::vector>();
    return static_cast<int>(kept.size());
}
