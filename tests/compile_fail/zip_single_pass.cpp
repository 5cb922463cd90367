// expect: cannot start from a sequence that can be walked only once
// zip walks its parts many times; a stream of numbers can be read once only.
#include <rill/container.hpp>
#include <rill/zip.hpp>

#include <iterator>
#include <sstream>
#include <vector>

struct numbers_read_once {
    std::istream* in;
    std::istream_iterator<int> begin() const { return std::istream_iterator<int>(*in); }
    std::istream_iterator<int> end() const { return {}; }
};

int main() {
    std::istringstream in("1 2 3");
    std::vector<int> const numbers{1, 2, 3};
    auto const pairs = numbers | zip(numbers_read_once{&in});
    static_cast<void>(pairs);
}
