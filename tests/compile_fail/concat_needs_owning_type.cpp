// expect: concat would hand out views (such as std::string_view) of elements that it computes or owns
// Computed labels turn into string views only, and the views would outlive them.
#include <rill/concat.hpp>
#include <rill/container.hpp>
#include <rill/print.hpp>
#include <rill/range.hpp>
#include <rill/transform.hpp>

#include <string>
#include <string_view>
#include <vector>

struct label {
    std::string text;
    operator std::string_view() const { return text; }
};

int main() {
    std::vector<std::string_view> const names{"one"};
    range(1, 2) | transform([](int n) { return label{std::to_string(n)}; }) | concat(names) | print;
}
