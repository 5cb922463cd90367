// expect: cycle is a function: write cycle()
#include <rill/container.hpp>
#include <rill/cycle.hpp>
#include <rill/front.hpp>

#include <vector>

int main() {
    std::vector<int> const v{1, 2, 3};
    return *(v | cycle | front());
}
