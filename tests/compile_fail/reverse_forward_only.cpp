// expect: needs a view that can walk backwards
// Walking a reversed view forwards walks the inner view backwards, which a skip view cannot do.
#include <rill/container.hpp>
#include <rill/print.hpp>
#include <rill/reverse.hpp>
#include <rill/skip.hpp>

#include <vector>

int main() {
    std::vector<int> const numbers{1, 2, 3};
    numbers | skip(1) | reverse | print;
}
