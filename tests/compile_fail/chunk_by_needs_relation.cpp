// expect: chunk_by needs a predicate p(previous, next) that takes two of the view's elements
// A predicate of one element does not say whether two neighbours belong together.
#include <rill/chunk_by.hpp>
#include <rill/container.hpp>

#include <vector>

int main() {
    std::vector<int> const numbers{1, 2, 3};
    auto const runs = numbers | chunk_by([](int n) { return n > 1; });
    static_cast<void>(runs);
}
