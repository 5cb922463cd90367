// expect: needs a view that can walk backwards
// Where a zip ends is not known without walking when a part is a match view.
#include <rill/container.hpp>
#include <rill/match.hpp>
#include <rill/reverse.hpp>
#include <rill/zip.hpp>

#include <vector>

int main() {
    std::vector<int> const numbers{1, 2, 3};
    auto const reversed = zip(numbers, numbers | match([](int n) { return n > 1; })) | reverse;
    reversed.begin();
}
