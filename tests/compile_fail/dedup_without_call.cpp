// expect: dedup is a function: write dedup() or dedup(eq)
// dedup names two functions, of which only the one without parameters can be meant here.
#include <rill/container.hpp>
#include <rill/count.hpp>
#include <rill/dedup.hpp>

#include <vector>

int main() {
    std::vector<int> const v{1, 1, 2};
    return static_cast<int>(v | dedup | count());
}
