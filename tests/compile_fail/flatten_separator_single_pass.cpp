// expect: cannot start from a sequence that can be walked only once
// The separator is walked between every two elements; a stream of numbers can be read once only.
#include <rill/container.hpp>
#include <rill/flatten.hpp>

#include <iterator>
#include <sstream>
#include <vector>

struct numbers_read_once {
    std::istream* in;
    std::istream_iterator<int> begin() const { return std::istream_iterator<int>(*in); }
    std::istream_iterator<int> end() const { return {}; }
};

int main() {
    std::istringstream in("0");
    std::vector<std::vector<int>> const rows{{1, 2}, {3}};
    auto const joined = rows | flatten(numbers_read_once{&in});
    static_cast<void>(joined);
}
