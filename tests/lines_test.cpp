/*
 * Checks that lines() reads a stream to its end at once and returns an owning view of strings, cut
 * at each line feed, with the carriage return before it kept or trimmed. A table fixes where the
 * cuts fall, and each view is walked forward and backward. Further tests cover the view's
 * independence from its stream, its use in pipes, and errors. For the errors, failing_buffer
 * breaks off in the middle of a text, and the tests look at the exception that arrives, the state
 * bits and the exception mask left on the stream.
 */
#include <rill/join.hpp>
#include <rill/lines.hpp>
#include <rill/match.hpp>
#include <rill/print.hpp>
#include <rill/reverse.hpp>
#include <rill/split.hpp>

#include "test_support.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <ios>
#include <istream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <type_traits>
#include <vector>

using namespace std::string_literals;

namespace {

using text_lines = std::vector<std::string>;
using owning_lines_view = container_wrapper_view<text_lines, text_lines, true>;

text_lines reversed(text_lines v) {
    return text_lines(v.rbegin(), v.rend());
}

/// Serves a text one character per underflow, and fails once it has served `good` of them:
/// by throwing, or by setting badbit on the stream that reads it.
class failing_buffer : public std::streambuf {
public:
    enum class how { throws, sets_badbit };

    failing_buffer(std::string text, std::size_t good, how h)
        : text_(std::move(text)), good_(good), how_(h) {}
    // The stream is constructed on the buffer, so it can only be made known afterwards. This has
    // to happen before the first read in sets_badbit mode, where underflow uses the pointer; the
    // buffer does not own the stream.
    void reader(std::istream* in) { in_ = in; }

protected:
    int_type underflow() override {
        // Tested before the end of the text, so a `good` equal to the text's length gives a
        // failure and not a normal end.
        if (served_ == good_) {
            if (how_ == how::throws)
                throw std::runtime_error("the disk went away");
            // With badbit in the stream's mask this call itself throws std::ios_base::failure and
            // the return is not reached. Otherwise the eof below looks like a normal end, and only
            // the bit tells them apart.
            in_->setstate(std::ios_base::badbit);
            return traits_type::eof();
        }
        if (served_ == text_.size())
            return traits_type::eof();
        current_ = text_[served_++];
        // The get area is this one character, so the next read past it calls underflow again and
        // the failure comes at an exact position.
        setg(&current_, &current_, &current_ + 1);
        // to_int_type keeps a character such as '\xff' distinct from eof.
        return traits_type::to_int_type(current_);
    }

private:
    std::string text_;
    std::size_t good_;
    how how_;
    std::size_t served_ = 0;
    char current_ = 0;
    std::istream* in_ = nullptr;
};

} // namespace

TEST(Lines, IsAnOwningViewOfStringsLikeSplit) {
    std::istringstream in;
    static_assert(std::is_same_v<decltype(lines(in)), owning_lines_view>);
    static_assert(std::is_same_v<decltype(lines(in, line_end::trim_cr)), owning_lines_view>);
    static_assert(std::is_same_v<decltype(lines(in)), decltype(""s | split(","))>);
    static_assert(walks_backward_v<owning_lines_view>);
    static_assert(!std::is_invocable_v<decltype(lines), std::istream const&, line_end>,
                  "reading changes the stream");
}

TEST(Lines, CutsTheTextAtEachLineFeed) {
    struct row {
        std::string text;
        text_lines keep_cr, trim_cr;
    };
    // A line feed ends a line and does not start another, so "\n" is one empty line, not two.
    // Trimming takes a single "\r" directly before the "\n": "a\r\r\n" leaves "a\r".
    std::vector<row> const table{
        {"", {}, {}},
        {"a", {"a"}, {"a"}},
        {"a\n", {"a"}, {"a"}},
        {"a\nb", {"a", "b"}, {"a", "b"}},
        {"a\n\nb\n", {"a", "", "b"}, {"a", "", "b"}},
        {"\n", {""}, {""}},
        {"\n\n", {"", ""}, {"", ""}},
        {"a\r\nb\r\n", {"a\r", "b\r"}, {"a", "b"}},
        {"\r\n", {"\r"}, {""}},
        {"a\r\r\n", {"a\r\r"}, {"a\r"}},
        {"a\rb\n", {"a\rb"}, {"a\rb"}},
        {"a\r\nb\r", {"a\r", "b\r"}, {"a", "b\r"}}, // a last "\r" with no "\n" after it is text
        {"\r", {"\r"}, {"\r"}},
        {"x\0y\n\0\n\0"s, {"x\0y"s, "\0"s, "\0"s}, {"x\0y"s, "\0"s, "\0"s}},
    };
    for (auto const& r : table) {
        for (line_end const end : {line_end::keep_cr, line_end::trim_cr}) {
            text_lines const& expected = end == line_end::keep_cr ? r.keep_cr : r.trim_cr;
            SCOPED_TRACE(testing::Message() << '"' << r.text << "\", "
                                            << (end == line_end::keep_cr ? "keep_cr" : "trim_cr"));
            std::istringstream in(r.text);
            // keep_cr is left to the default argument, so the table also fixes what the default
            // is.
            auto const view = end == line_end::keep_cr ? lines(in) : lines(in, end);
            EXPECT_EQ(test::forward(view), expected);
            EXPECT_EQ(test::backward(view), reversed(expected));
            // A plain std::getline loop would end with failbit set as well; here only eofbit may
            // remain.
            EXPECT_TRUE(in.eof() && !in.fail()) << "left at its end, not failed";
        }
    }
}

TEST(Lines, ReadsAVeryLongLine) {
    std::string long_line;
    for (std::size_t i = 0; i < (std::size_t(1) << 20); ++i)
        long_line.push_back(char('a' + i % 26));
    // Each line has 1048576 characters; the second has no line end.
    std::istringstream in(long_line + "\r\n" + long_line);
    EXPECT_EQ(test::forward(lines(in, line_end::trim_cr)), (text_lines{long_line, long_line}));
}

TEST(Lines, ReadsTheStreamOnceAndOutlivesIt) {
    // Held by pointer so that the stream can be destroyed before the view is walked. A view that
    // still read from it, or pointed into its buffer, would fail below.
    auto in = std::make_unique<std::istringstream>("long enough not to fit a small buffer\nb\n");
    auto const view = lines(*in);
    in.reset();
    text_lines const expected{"long enough not to fit a small buffer", "b"};
    EXPECT_EQ(test::forward(view), expected);
    EXPECT_EQ(test::forward(view), expected) << "walked twice";
    auto const copy = view;
    EXPECT_EQ(test::backward(copy), reversed(expected));

    std::istringstream once("a\nb\n");
    auto const first = lines(once);
    // The first call has already taken the stream to its end, so the order of these two calls
    // decides which view gets the lines.
    auto const second = lines(once);
    EXPECT_EQ(test::forward(first), (text_lines{"a", "b"}));
    EXPECT_EQ(test::forward(second), text_lines{}) << "the first view read everything";
}

TEST(Lines, PipesOnLikeAnyOwningView) {
    auto const has_a = [](std::string const& s) { return s.find('a') != std::string::npos; };
    std::istringstream in("apple,1\nfig,2\nbanana,3\n");
    auto const view = lines(in);
    EXPECT_EQ(test::output_of([&] { view | match(has_a) | print; }), "apple,1,banana,3\n");
    EXPECT_EQ(test::output_of([&] { view | reverse | print; }), "banana,3,fig,2,apple,1\n");
    EXPECT_EQ(view | join(";"), "apple,1;fig,2;banana,3");
    // The text being cut is "apple,1fig,2banana,3", so the end of one line and the start of the
    // next share a field. The loop below splits line by line and gets six fields instead of four.
    EXPECT_EQ(test::forward(view | split(",")), (text_lines{"apple", "1fig", "2banana", "3"}))
        << "split cuts the lines' text written one after another";
    text_lines fields;
    for (std::string const& line : view)
        for (std::string const& field : line | split(","))
            fields.push_back(field);
    EXPECT_EQ(fields, (text_lines{"apple", "1", "fig", "2", "banana", "3"}));
}

TEST(Lines, PassesOnAReadErrorAndRestoresTheExceptionMask) {
    using how = failing_buffer::how;
    using state = std::ios_base::iostate;
    struct row {
        char const* what;
        how fails;
        state mask;
    };
    // A standard stream's read functions catch what the buffer throws, set badbit, and rethrow
    // only if the mask has badbit. Here the buffer's exception must arrive under each of these
    // masks.
    std::vector<row> const table{
        {"a throwing buffer", how::throws, std::ios_base::goodbit},
        {"a throwing buffer, badbit in the mask", how::throws, std::ios_base::badbit},
        {"a throwing buffer, failbit and eofbit in the mask", how::throws,
         std::ios_base::failbit | std::ios_base::eofbit},
        {"a buffer that sets badbit", how::sets_badbit, std::ios_base::goodbit},
        {"a buffer that sets badbit, every bit in the mask", how::sets_badbit,
         std::ios_base::badbit | std::ios_base::failbit | std::ios_base::eofbit},
    };
    for (auto const& r : table) {
        SCOPED_TRACE(r.what);
        // The six characters are "one\n" and "tw": one line is already complete, and still the
        // call must throw and not return a partial view.
        failing_buffer buffer("one\ntwo\nthree\n", 6, r.fails); // fails within the second line
        std::istream in(&buffer);
        buffer.reader(&in);
        // Set while the stream is still good, since exceptions() throws at once if a bit in the
        // new mask is already set.
        in.exceptions(r.mask);
        if (r.fails == how::throws)
            EXPECT_THROW(static_cast<void>(lines(in)), std::runtime_error)
                << "the buffer's own exception";
        else
            EXPECT_THROW(static_cast<void>(lines(in)), std::ios_base::failure);
        EXPECT_TRUE(in.bad());
        EXPECT_EQ(in.exceptions(), r.mask);
    }
}

TEST(Lines, RefusesAStreamThatIsAlreadyBad) {
    // Returns a copy of the message, because what() points into the exception. Callers search in
    // it, as the library may add its own words.
    auto const message_of = [](std::istream& in) -> std::string {
        try {
            static_cast<void>(lines(in));
        } catch (std::ios_base::failure const& e) {
            return e.what();
        }
        return "no exception";
    };
    // A stream constructed with a null buffer has badbit set from the start.
    std::istream without_buffer(nullptr);
    EXPECT_NE(message_of(without_buffer).find("lines: reading the stream failed (badbit is set)"),
              std::string::npos);
    std::istringstream bad("a\n");
    bad.setstate(std::ios_base::badbit);
    EXPECT_NE(message_of(bad).find("badbit is set"), std::string::npos);
}

TEST(Lines, ReachingTheEndIsNoErrorWhateverTheMask) {
    for (auto const mask : {std::ios_base::failbit, std::ios_base::eofbit,
                            std::ios_base::failbit | std::ios_base::eofbit}) {
        std::istringstream in("a\nb");
        in.exceptions(mask);
        // The text has no final "\n", so the end is met inside the last line. Setting eofbit under
        // a mask that has it would normally throw; here the view must come out whole, with the bit
        // and the mask both in place.
        owning_lines_view const view = lines(in);
        EXPECT_EQ(test::forward(view), (text_lines{"a", "b"}));
        EXPECT_EQ(in.exceptions(), mask);
        EXPECT_TRUE(in.eof());
    }

    std::istringstream failed("a\nb\n");
    int number = 0;
    // "a" is no number, so this sets failbit but not badbit, and the result below is an empty
    // view, not an exception.
    failed >> number;
    ASSERT_TRUE(failed.fail());
    EXPECT_EQ(test::forward(lines(failed)), text_lines{}) << "a failed stream reads nothing";
    EXPECT_TRUE(failed.fail()) << "and keeps its state";
}
