// Every kind of view, built and thrown away: each line marked "discarded" must draw the
// compiler's warning about a discarded [[nodiscard]] value (see check.cmake), and nothing else
// may warn.
#include <rill.hpp>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

int main() {
    std::vector<int> const v{1, 2, 3};
    std::vector<std::vector<int>> const grid{{1}, {2, 3}};
    std::vector<std::string> const words{"a", "b"};
    std::istringstream in("x\ny\n");
    auto const p = [](int n) { return n > 1; };
    auto const f = [](int n) { return n * 2; };

    container_view(v);                                           // discarded
    container_copy_view(v);                                      // discarded
    range(1, 3);                                                 // discarded
    range(1, 9, 2);                                              // discarded
    lines(in);                                                   // discarded
    read_lines(in);                                              // discarded
    read_lines("lines.txt");                                     // discarded
    v | reverse;                                                 // discarded
    v | match(p);                                                // discarded
    words | grep("a");                                           // discarded
    v | filter(p);                                               // discarded
    v | take(2);                                                 // discarded
    v | last(2);                                                 // discarded
    v | skip(1);                                                 // discarded
    v | transform(f);                                            // discarded
    v | convert(f);                                              // discarded
    v | enumerate();                                             // discarded
    v | zip(v);                                                  // discarded
    zip(v, v, v);                                                // discarded
    v | chunk(2);                                                // discarded
    *(v | chunk(2)).begin();                                     // discarded
    v | stride(2);                                               // discarded
    v | take_while(p);                                           // discarded
    v | skip_while(p);                                           // discarded
    v | concat(v);                                               // discarded
    grid | flatten();                                            // discarded
    std::string("a,b") | split(",");                             // discarded
    words[0] | cut(",");                                         // discarded
    std::string("a,b") | cut(",");                               // discarded
    v | take(2) | reverse | skip(1);                             // discarded
    v | filter_map([](int n) { return std::optional<int>(n); }); // discarded
    v | slide(2);                                                // discarded
    v | pairwise();                                              // discarded
    v | chunk_by([](int a, int b) { return a < b; });            // discarded
    v | dedup();                                                 // discarded
    v | scan(0, [](int sum, int n) { return sum + n; });         // discarded
    grid | flatten(0);                                           // discarded
    v | cycle();                                                 // discarded
    v | zip_with([](int a, int b) { return a + b; }, v);         // discarded

    // Sinks that return nothing are used up by being called.
    v | print;
    v | [](int) {};
    for_each(container_view(v), [](int) {});
    return 0;
}
