// expect: cannot start from a sequence that can be walked only once
// A view is walked many times; a stream of numbers can be read once only.
#include <rill/print.hpp>

#include <iterator>
#include <sstream>

struct numbers_read_once {
    std::istream* in;
    std::istream_iterator<int> begin() const { return std::istream_iterator<int>(*in); }
    std::istream_iterator<int> end() const { return {}; }
};

int main() {
    std::istringstream in("1 2 3");
    numbers_read_once{&in} | print;
}
