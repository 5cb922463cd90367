// expect: zip walks views, sequences with begin() and end() and built-in arrays side by side
#include <rill/zip.hpp>

#include <vector>

int main() {
    std::vector<int> const numbers{1, 2, 3};
    zip(numbers, 42);
}
