// expect: flatten's separator must be one element of the flattened view's type or a sequence
// A number is neither a string nor a sequence of strings.
#include <rill/container.hpp>
#include <rill/flatten.hpp>

#include <string>
#include <vector>

int main() {
    std::vector<std::vector<std::string>> const lines{{"a"}, {"b"}};
    auto const joined = lines | flatten(1.5);
    static_cast<void>(joined);
}
