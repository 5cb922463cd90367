// expect: generate needs a callable that takes no argument and returns a value
#include <rill/generate.hpp>

int main() {
    auto const view = generate([](int n) { return n; });
    (void)view;
}
