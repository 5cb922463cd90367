// expect: sum needs elements that can be added with + to a value-initialised total
// Pointers do not add up.
#include <rill/container.hpp>
#include <rill/sum.hpp>

#include <vector>

int main() {
    std::vector<char const*> const v{"a", "b"};
    return (v | sum()) == nullptr ? 0 : 1;
}
