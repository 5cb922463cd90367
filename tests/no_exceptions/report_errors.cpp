// Built with -fno-exceptions: the sources that throw on an error abort with a message instead,
// and work as usual otherwise. The argument names the error to make; without one, nothing fails.
#include <rill/count.hpp>
#include <rill/lines.hpp>
#include <rill/range.hpp>
#include <rill/read_lines.hpp>

#include <cstdio>
#include <istream>
#include <sstream>
#include <string>

int main(int argc, char** argv) {
    std::string const error = argc > 1 ? argv[1] : "";
    if (error == "bad_stream") {
        std::istream in(nullptr);
        lines(in);
    } else if (error == "zero_step") {
        range(1, 2, 0);
    } else if (error == "count_overflow") {
        (void)(range(0ull, ~0ull) | count());
    } else if (error == "missing_file") {
        read_lines("/nonexistent/rill-missing-file");
    } else if (error == "second_walk") {
        std::istringstream in("a\n");
        auto const view = read_lines(in);
        for_each(view, [](std::string const&) {});
        for_each(view, [](std::string const&) {});
    } else {
        std::size_t count = 0;
        for_each(range(10u, 1u, -3), [&count](unsigned) { ++count; });
        if (count != 4) {
            std::fputs("range(10u, 1u, -3) did not yield four values\n", stderr);
            return 1;
        }
        return 0;
    }
    std::fputs("the error was not reported\n", stderr);
    return 1;
}
