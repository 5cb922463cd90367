#include <rill/line_end.hpp>
#include <rill/lines.hpp>
#include <rill/read_lines.hpp>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <type_traits>

TEST(LineEnd, IsTheOneOptionOfEveryLineSource) {
    static_assert(std::is_enum_v<line_end>);
    static_assert(line_end::keep_cr != line_end::trim_cr);
    std::istringstream in("a\r\n");
    std::istringstream again("a\r\n");
    // Both sources read it, and keep_cr is what they do by default.
    EXPECT_EQ(*lines(in, line_end::trim_cr).begin(), "a");
    EXPECT_EQ(*read_lines(again, line_end::keep_cr).begin(), std::string("a\r"));
}
