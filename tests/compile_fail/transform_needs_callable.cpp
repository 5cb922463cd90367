// expect: transform needs a callable that takes the view's elements and returns a value
// A callable that cannot take the elements, or returns nothing, is rejected where it is piped.
#include <rill/container.hpp>
#include <rill/transform.hpp>

#include <string>
#include <vector>

int main() {
    std::vector<int> const numbers{1, 2, 3};
    auto view = numbers | transform([](std::string const& s) { return s.size(); });
    return view.first() ? 0 : 1;
}
