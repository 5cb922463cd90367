// expect: needs a view that can walk backwards
// A singly linked list is walked forwards only, so its view cannot be reversed.
#include <rill/container.hpp>
#include <rill/print.hpp>
#include <rill/reverse.hpp>

#include <forward_list>

int main() {
    std::forward_list<int> const numbers{1, 2, 3};
    numbers | reverse | print;
}
