// expect: nodiscard
// A view built and thrown away does nothing: -Werror turns the compiler's warning into an error.
#include <rill/take.hpp>

#include <vector>

int main() {
    std::vector<int> const v{1, 2, 3};
    v | take(2);
}
