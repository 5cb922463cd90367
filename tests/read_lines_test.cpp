/*
 * Checks reading text line by line from a file by path, in both directions, and from an input
 * stream, once. For most contents the expected result comes from running lines over the same text
 * in memory, so files and streams answer to one model. A fixture gives each file test a temporary
 * folder, and the file tests also change, shorten, extend or delete the file between or during
 * walks. The stream tests use string streams, a pipe and a buffer that trickles characters and can
 * fail part way, to see that lines delivered before an error stand.
 */
#include <rill/count.hpp>
#include <rill/cut.hpp>
#include <rill/front.hpp>
#include <rill/join.hpp>
#include <rill/lines.hpp>
#include <rill/read_lines.hpp>
#include <rill/reverse.hpp>
#include <rill/skip.hpp>
#include <rill/take.hpp>
#include <rill/to.hpp>
#include <rill/transform.hpp>

#include "test_support.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <type_traits>
#include <unistd.h>
#include <vector>
#if defined(__GLIBCXX__)
#include <ext/stdio_filebuf.h>
#include <fcntl.h>
#include <iostream>
#endif

using namespace std::string_literals;

namespace {

using text_lines = std::vector<std::string>;
namespace fs = std::filesystem;

text_lines reversed(text_lines v) {
    return text_lines(v.rbegin(), v.rend());
}

/// A folder of its own for each test, deleted with everything in it at the end.
class ReadLines : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp requires the name to end in six X characters.
        std::string name = (fs::temp_directory_path() / "rill_read_lines_XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs the string's own writable
        // buffer. Afterwards name holds the real path, which is why folder_ is set only after the
        // call.
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        folder_ = name;
    }
    void TearDown() override {
        // With an error code passed in, the filesystem calls report failure through it instead of
        // throwing during clean-up.
        std::error_code ignored;
        // Deleting a file needs write permission on its folder, not on the file itself. The
        // owner's rights are put back on the folder, and a file without permissions can then still
        // be removed.
        fs::permissions(folder_, fs::perms::owner_all, ignored);
        fs::remove_all(folder_, ignored);
    }
    /// Writes a file of the folder with these bytes; answers its path.
    std::string file(std::string const& name, std::string const& bytes) const {
        std::string const path = (folder_ / name).string();
        // Truncating means a second call with the same name replaces the contents, which the test
        // of a changing file relies on. The stream is closed when the function returns, so the
        // caller finds all the bytes on disk.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
        return path;
    }

    fs::path folder_;
};

/// The bytes read so far by this process (Linux), or nothing where that is not known.
std::optional<std::uint64_t> bytes_read() {
    // rchar counts the bytes handed over by read calls, including those served from the page
    // cache, so the figure holds for a file that was only just written.
    std::ifstream io("/proc/self/io");
    std::string key;
    std::uint64_t value = 0;
    // The file is a list of names and numbers. If it cannot be opened the first extraction fails
    // and the function answers nothing.
    while (io >> key >> value)
        if (key == "rchar:")
            return value;
    return std::nullopt;
}

/// The lines of a text in memory, as lines reads them: the model of the file's and stream's.
text_lines model(std::string const& text, line_end end) {
    // Going through lines instead of splitting the text here means a difference between the two
    // readers shows up as a failure.
    std::istringstream in(text);
    return test::forward(lines(in, end));
}

/// Lines of many lengths around the blocks a walk reads: short ones, and some longer than a
/// block of either direction.
std::string varied_text(unsigned seed, std::size_t count) {
    // The output of mt19937 is fixed by the standard and only remainders of it are used, so one
    // seed gives the same text on each run and with each library.
    std::mt19937 random(seed);
    std::string text;
    for (std::size_t i = 0; i != count; ++i) {
        // About one line in eight can be up to 299999 characters long, the others stay below 200.
        // A length of 0 is possible and gives an empty line.
        std::size_t const length = random() % 8 == 0 ? random() % 300000 : random() % 200;
        // The letter changes from one line to the next, so a line that was skipped, repeated or
        // joined to its neighbour differs in content and not just in length.
        text.append(length, char('a' + i % 26));
        // About one line in five ends in \r\n, so keep_cr and trim_cr give different results for
        // the same text.
        text += random() % 5 == 0 ? "\r\n" : "\n";
    }
    return text;
}

} // namespace

TEST_F(ReadLines, IsAViewOfStringsThatWalksBothWaysOverAFileAndOnceOverAStream) {
    std::string const path = file("a.txt", "a\n");
    using file_view = decltype(read_lines(path));
    static_assert(std::is_same_v<file_view, file_lines_view>);
    // Each way of passing a path must give the same view type. These calls stand inside decltype,
    // so they are not executed.
    static_assert(std::is_same_v<decltype(read_lines(std::string_view(path))), file_view>);
    static_assert(std::is_same_v<decltype(read_lines(path.c_str(), line_end::trim_cr)), file_view>);
    static_assert(std::is_same_v<decltype(read_lines(fs::path(path))), file_view>);
    static_assert(std::is_same_v<detail::element_t<file_view>, std::string>);
    // The reference is to a const string, so a loop can look at a line without copying it.
    static_assert(std::is_same_v<detail::reference_t<file_view>, std::string const&>);
    static_assert(walks_backward_v<file_view>);
    static_assert(std::is_same_v<decltype(std::declval<file_view>().begin())::iterator_concept,
                                 std::bidirectional_iterator_tag>);

    std::istringstream in;
    using stream_view = decltype(read_lines(in));
    static_assert(std::is_same_v<stream_view, stream_lines_view>);
    static_assert(std::is_same_v<decltype(read_lines(in, line_end::trim_cr)), stream_view>);
    // A stream is consumed as it is read, so its view offers no backward walk and its iterators
    // are input iterators only.
    static_assert(!walks_backward_v<stream_view>);
    static_assert(std::is_same_v<decltype(std::declval<stream_view>().begin())::iterator_concept,
                                 std::input_iterator_tag>);
}

TEST_F(ReadLines, CutsAtEachLineFeedAsLinesDoesEitherWayThroughEveryKindOfPath) {
    // The s suffix keeps the text with embedded zero bytes whole. Without it the string would end
    // at the first zero and the case would shrink to "x". The other texts cover no input at all,
    // empty lines, a last line without a line feed, and \r alone, doubled or at the very end.
    std::vector<std::string> const texts{
        "",       "a",        "a\n",        "a\nb",          "a\n\nb\n",
        "\n",     "\n\n",     "a\r\nb\r\n", "\r\n",          "a\r\r\n",
        "a\rb\n", "a\r\nb\r", "\r",         "x\0y\n\0\n\0"s, "no final line feed\r"};
    for (std::string const& text : texts) {
        std::string const path = file("t.txt", text);
        for (line_end const end : {line_end::keep_cr, line_end::trim_cr}) {
            SCOPED_TRACE(testing::Message() << '"' << text << "\", "
                                            << (end == line_end::keep_cr ? "keep_cr" : "trim_cr"));
            text_lines const expected = model(text, end);
            auto const view = read_lines(path, end);
            EXPECT_EQ(test::forward(view), expected);
            EXPECT_EQ(view | to<std::vector>(), expected) << "the view's own walk";
            EXPECT_EQ(test::backward(view), reversed(expected));
            EXPECT_EQ(view | count(), expected.size());
            EXPECT_EQ(test::forward(read_lines(std::string_view(path), end)), expected);
            EXPECT_EQ(test::forward(read_lines(path.c_str(), end)), expected);
            EXPECT_EQ(test::forward(read_lines(fs::path(path), end)), expected);
            // Made anew for each line ending, because a walk uses the stream up.
            std::istringstream in(text);
            EXPECT_EQ(test::forward(read_lines(in, end)), expected);
        }
    }
    EXPECT_EQ(test::forward(read_lines(file("c.txt", "a\r\nb"))), (text_lines{"a\r", "b"}))
        << "the \\r stays without trim_cr";
}

TEST_F(ReadLines, WalksLinesAcrossBlocksEitherWayAndTurnsAround) {
    std::string const text = varied_text(7, 400);
    std::string const path = file("varied.txt", text);
    for (line_end const end : {line_end::keep_cr, line_end::trim_cr}) {
        text_lines const expected = model(text, end);
        auto const view = read_lines(path, end);
        EXPECT_EQ(test::forward(view), expected);
        EXPECT_EQ(view | to<std::vector>(), expected) << "the view's own walk";
        EXPECT_EQ(test::backward(view), reversed(expected));
        // The text has 400 lines, so these counts cover none, one, a few, one short, exactly all
        // and one too many.
        for (std::uint64_t n : {0u, 1u, 10u, 399u, 400u, 401u}) {
            SCOPED_TRACE(n);
            // Asking for 401 lines must give the 400 there are, so the expected slice is limited
            // to the size of the model.
            std::size_t const kept = n < expected.size() ? n : expected.size();
            EXPECT_EQ(
                view | take(n) | to<std::vector>(),
                text_lines(expected.begin(), expected.begin() + static_cast<std::ptrdiff_t>(kept)));
            EXPECT_EQ(
                view | last(n) | to<std::vector>(),
                text_lines(expected.end() - static_cast<std::ptrdiff_t>(kept), expected.end()));
            EXPECT_EQ(view | take(n) | reverse | to<std::vector>(),
                      reversed(text_lines(expected.begin(),
                                          expected.begin() + static_cast<std::ptrdiff_t>(kept))));
        }
        // Back and forth over the whole file, turning at random places and at both ends.
        std::mt19937 random(11);
        auto walk = view;
        // Index of the line the walk stands on. It changes only when a step succeeds, so the model
        // and the walk move together.
        std::size_t at = 0;
        ASSERT_TRUE(walk.first());
        for (int step = 0; step != 3000; ++step) {
            if (random() % 2 == 0) {
                bool const on = walk.next();
                // next() must succeed exactly when there is another line: at index 398 of 400 it
                // does, at 399 it does not.
                ASSERT_EQ(on, at + 1 < expected.size()) << step;
                if (!on) {
                    // The failed step left the walk past the end. One step back returns it to the
                    // last line, so the index stays as it was.
                    ASSERT_TRUE(walk.previous()) << "steps back from past the end";
                    continue;
                }
                ++at;
            } else {
                bool const on = walk.previous();
                // At index 0 there is nothing before the line, so previous() must answer false and
                // leave the walk in front of the front.
                ASSERT_EQ(on, at != 0) << step;
                if (!on) {
                    ASSERT_TRUE(walk.next()) << "steps on from in front of the front";
                    continue;
                }
                --at;
            }
            // Compares the text after each successful step, so a wrong turn is found at the step
            // that caused it.
            ASSERT_EQ(walk.current(), expected[at]) << step;
        }
    }
}

TEST_F(ReadLines, ReadsALineOfAHundredMegabytesEitherWay) {
    // 100 shifted left by 20 is 104857600 bytes, so the line has to be put together from many
    // reads.
    std::string const long_line(100u << 20, 'x');
    // The long line sits between two short ones and ends in \r\n. The sizes then show that its \r
    // was trimmed and that its neighbours were cut in the right place from either direction.
    std::string const path = file("long.txt", "first\n" + long_line + "\r\nlast");
    auto const view = read_lines(path, line_end::trim_cr);
    std::vector<std::size_t> sizes;
    // Bound by reference, because a copy would duplicate the hundred megabytes.
    for (std::string const& line : view)
        sizes.push_back(line.size());
    EXPECT_EQ(sizes, (std::vector<std::size_t>{5, long_line.size(), 4}));
    sizes.clear();
    for (std::string const& line : view | reverse)
        sizes.push_back(line.size());
    EXPECT_EQ(sizes, (std::vector<std::size_t>{4, long_line.size(), 5}));
    EXPECT_EQ(view | count(), 3u);
    EXPECT_EQ(*(view | skip(1) | front()), long_line);
}

TEST_F(ReadLines, ReadsOnlyTheEndOfAFileForItsLastLines) {
    std::string text;
    // Each line is a little under 60 bytes, which makes more than 11 million bytes in all.
    for (int i = 0; i != 200000; ++i)
        text += "line " + std::to_string(i) + " of a file of some ten megabytes, more or less\n";
    std::string const path = file("big.txt", text);
    auto const view = read_lines(path);
    // Taken after the view is made, so only the bytes read by the walk itself are counted.
    std::optional<std::uint64_t> const before = bytes_read();
    text_lines const tail = view | last(3) | to<std::vector>();
    std::optional<std::uint64_t> const after = bytes_read();
    EXPECT_EQ(tail.size(), 3u);
    EXPECT_EQ(tail.back(), "line 199999 of a file of some ten megabytes, more or less");
    // The lines themselves were checked before this, so a system without the counter skips only
    // the measurement.
    if (!before || !after)
        GTEST_SKIP() << "no /proc/self/io to count the bytes read";
    // The bound is 1 MiB, less than a tenth of the file, so a reader that went through the whole
    // file for its last three lines would fail.
    EXPECT_LT(*after - *before, std::uint64_t(1) << 20) << "of " << text.size() << " bytes";
}

TEST_F(ReadLines, ReportsWhatKeepsAFileFromBeingReadWhenTheViewIsMade) {
    struct row {
        std::string path;
        std::errc error;
        char const* reason;
    };
    std::string const missing = (folder_ / "missing.txt").string();
    std::string const folder = folder_.string();
    std::string const locked = file("locked.txt", "secret\n");
    // Takes away the owner's permissions too, so an ordinary user cannot open the file.
    fs::permissions(locked, fs::perms::none);
    std::vector<row> table{
        {missing, std::errc::no_such_file_or_directory, "No such file or directory"},
        {folder, std::errc::is_a_directory, "Is a directory"},
    };
    if (geteuid() != 0) // the superuser reads a file whatever its permissions
        table.push_back({locked, std::errc::permission_denied, "Permission denied"});
    for (row const& r : table) {
        SCOPED_TRACE(r.path);
        try {
            // No walk follows. The error must come from making the view, and reaching the next
            // statement counts as a failure.
            static_cast<void>(read_lines(r.path));
            ADD_FAILURE() << "no error";
        } catch (std::system_error const& e) {
            // Equality of error codes also compares the category, so the code must be a generic
            // one with the matching number.
            EXPECT_EQ(e.code(), std::make_error_code(r.error));
            std::string const what = e.what();
            // The message must name the path in quotes as well as the reason, so a reader can tell
            // which file failed.
            EXPECT_NE(what.find("'" + r.path + "'"), std::string::npos) << what;
            EXPECT_NE(what.find(r.reason), std::string::npos) << what;
        }
    }
}

TEST_F(ReadLines, ReportsAFileGoneBeforeAWalkFromThatWalk) {
    std::string const path = file("gone.txt", "a\nb\n");
    auto const view = read_lines(path);
    EXPECT_EQ(test::forward(view), (text_lines{"a", "b"}));
    // The view still exists but its file does not. The next walk in either direction has to open
    // the path again and must throw, not repeat lines from the walk before.
    fs::remove(path);
    EXPECT_THROW(test::forward(view), std::system_error);
    EXPECT_THROW(test::backward(view), std::system_error);
}

TEST_F(ReadLines, ReadsTheFileAnewOnEveryWalk) {
    std::string const path = file("changing.txt", "one\ntwo\n");
    auto const view = read_lines(path);
    EXPECT_EQ(view | join(","), "one,two");
    // Overwrites the same path while the view stays as it is. Both directions must then give the
    // new contents.
    file("changing.txt", "three\n");
    EXPECT_EQ(view | join(","), "three");
    EXPECT_EQ(test::backward(view), text_lines{"three"});
}

TEST_F(ReadLines, GivesTheLinesThereWereWhenAFileShrinksOrGrowsDuringAWalk) {
    std::string text;
    text_lines original;
    for (int i = 0; i != 20000; ++i) {
        original.push_back("line " + std::to_string(i) + std::string(40, '.'));
        text += original.back() + "\n";
    }
    // Looks for the first line feed from the middle on and goes one past it, so the first half
    // ends with a complete line and the cut tears none apart.
    std::size_t const half = text.find('\n', text.size() / 2) + 1;
    std::size_t const lines_in_half = static_cast<std::size_t>(
        std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(half), '\n'));
    {
        // Cut to its first half after the first line was read: the walk ends where the data ends.
        std::string const path = file("shrinks.txt", text);
        auto walk = read_lines(path);
        ASSERT_TRUE(walk.first());
        // The first line was read before the cut, so the walk may already hold data from beyond
        // it.
        fs::resize_file(path, half);
        text_lines seen{walk.current()};
        while (walk.next())
            seen.push_back(walk.current());
        // The exact number depends on how much was read ahead. It may not go beyond the original,
        // and all the complete lines still in the file must have come.
        ASSERT_LE(seen.size(), original.size());
        EXPECT_GE(seen.size(), lines_in_half);
        // Each line delivered must match the original in full, so a piece of a line does not pass.
        for (std::size_t i = 0; i != seen.size(); ++i)
            ASSERT_EQ(seen[i], original[i]) << i;
    }
    {
        // Cut while walking backwards: the walk ends where it finds its data gone.
        std::string const path = file("shrinks_back.txt", text);
        auto walk = read_lines(path);
        ASSERT_TRUE(walk.last());
        // Half of half is just a byte count and may fall inside a line. The lines that come must
        // still be whole ones.
        fs::resize_file(path, half / 2);
        std::size_t at = original.size() - 1;
        EXPECT_EQ(walk.current(), original[at]);
        // The walk may end early without an error, but until then each step back must give exactly
        // the line before. The index is lowered before the comparison because the walk has already
        // moved.
        while (walk.previous())
            ASSERT_EQ(walk.current(), original[--at]);
    }
    {
        // Grown while walking forwards: the walk reads on to the new end.
        std::string const path = file("grows.txt", text);
        auto walk = read_lines(path);
        ASSERT_TRUE(walk.first());
        // The temporary stream is closed at the end of this statement, so the added line is in the
        // file before the walk goes on.
        std::ofstream(path, std::ios::binary | std::ios::app) << "appended\n";
        // Starts at 1 because first() already stands on a line. The total must be the 20000
        // original lines and the appended one.
        std::size_t n = 1;
        std::string last_line;
        while (walk.next()) {
            ++n;
            last_line = walk.current();
        }
        EXPECT_EQ(n, original.size() + 1);
        EXPECT_EQ(last_line, "appended");
    }
}

TEST_F(ReadLines, CopiesAndIteratorsStandOnTheirOwnLines) {
    std::string const path = file("copies.txt", "zero\none\ntwo\nthree\n");
    auto const view = read_lines(path);
    auto it = view.begin();
    ++it;
    // Copied on "one". Moving the other iterator on to "three" must change neither the place nor
    // the text of the copy.
    auto const kept = it;
    ++it;
    ++it;
    EXPECT_EQ(*kept, "one");
    EXPECT_EQ(*it, "three");
    auto again = kept;
    EXPECT_EQ(*++again, "two");
    auto end = view.end();
    EXPECT_EQ(*--end, "three"); // not std::prev: under C++17 the category says input, see README
    EXPECT_EQ(std::distance(view.begin(), view.end()), 4);
    // The second iterator comes from a separate begin(), so iterators over one file compare by
    // position and not by the walk they belong to.
    EXPECT_TRUE(kept != it && kept == ++view.begin());
    text_lines const collected(view.begin(), view.end());
    EXPECT_EQ(collected, (text_lines{"zero", "one", "two", "three"}));

    auto walk = view;
    ASSERT_TRUE(walk.first() && walk.next());
    file_lines_view copy = walk; // stands on "one", reads on by itself
    // Moves only the source, to "two". The copy stays on "one" and can step back to "zero".
    ASSERT_TRUE(walk.next());
    EXPECT_EQ(copy.current(), "one");
    ASSERT_TRUE(copy.previous());
    EXPECT_EQ(copy.current(), "zero");
    EXPECT_EQ(walk.current(), "two");
}

TEST_F(ReadLines, CutsEachLineInPlace) {
    std::string const path =
        file("access.log", "1.2.3.4 - - [24/Dec/2026:10:00:00 +0000] \"GET /a HTTP/1.1\" 200 5\n"
                           "1.2.3.4 - - [24/Dec/2026:10:00:01 +0000] \"POST /b HTTP/1.1\" 404 7\n"
                           "short line\n");
    auto const codes = read_lines(path) | transform([](std::string const& line) {
                           // Split at spaces, the status is field 8 counted from 0: the address,
                           // two dashes, two parts of the time and three parts of the request come
                           // first. "short line" has only two fields, so front() finds nothing.
                           auto const code = line | cut(" ") | skip(8) | front();
                           // Both branches make a std::string, because the conditional needs one
                           // common type.
                           return code ? std::string(*code) : std::string("-");
                       });
    EXPECT_EQ(codes | join(","), "200,404,-");
}

// --- the lines of a stream
// ------------------------------------------------------------------------

namespace {

/// Serves a text a few characters at a time, and fails once it has served `good` of them:
/// by throwing, or by setting badbit on the stream that reads it.
class failing_buffer : public std::streambuf {
public:
    enum class how { throws, sets_badbit };

    // good is compared only when the buffer is refilled, and a refill hands out up to three
    // characters. Up to two more than good can therefore be served before the failure.
    failing_buffer(std::string text, std::size_t good, how h)
        : text_(std::move(text)), good_(good), how_(h) {}
    // The stream is constructed from the buffer, so the buffer can learn of it only afterwards.
    // This must be called before reading when the failure is to set badbit.
    void reader(std::istream* in) { in_ = in; }

protected:
    // Called by the stream buffer when its current characters are used up. It refills chunk_ and
    // returns the first character without consuming it.
    int_type underflow() override {
        // Tested before the end of the text, so a good equal to the length still fails, while one
        // above it lets the text end normally.
        if (served_ >= good_) {
            if (how_ == how::throws)
                throw std::runtime_error("the disk went away");
            // The end of input is returned here too, so badbit is the only sign that tells this
            // failure from a normal end.
            in_->setstate(std::ios_base::badbit);
            return traits_type::eof();
        }
        if (served_ == text_.size())
            return traits_type::eof();
        // The type is named because the literal 3 and the size differ in type and min could not
        // deduce one.
        std::size_t const n = std::min<std::size_t>(3, text_.size() - served_);
        std::copy_n(text_.data() + served_, n, chunk_);
        served_ += n;
        setg(chunk_, chunk_, chunk_ + n);
        // The conversion keeps a character with a negative value from being mistaken for the end
        // of input.
        return traits_type::to_int_type(chunk_[0]);
    }

private:
    std::string text_;
    std::size_t good_;
    how how_;
    std::size_t served_ = 0;
    char chunk_[3] = {};
    // Not owned. It stays null until reader() is called.
    std::istream* in_ = nullptr;
};

} // namespace

TEST(ReadLinesOfAStream, ReadsLongStreamsAsLinesDoes) {
    std::string const text = varied_text(3, 60);
    for (line_end const end : {line_end::keep_cr, line_end::trim_cr}) {
        std::istringstream in(text);
        EXPECT_EQ(test::forward(read_lines(in, end)), model(text, end));
        EXPECT_TRUE(in.eof() && !in.bad()) << "left at its end";
    }
    // A stream buffer that hands out a few characters at a time.
    failing_buffer trickle(text, text.size() + 1, failing_buffer::how::throws);
    std::istream in(&trickle);
    trickle.reader(&in);
    EXPECT_EQ(read_lines(in) | count(), model(text, line_end::keep_cr).size());
}

#if defined(__GLIBCXX__) && defined(F_GETPIPE_SZ)
TEST(ReadLinesOfAStream, ReadsAPipeThroughAStdioBufferAndWidensIt) {
    // A pipe read through the kind of buffer std::cin has once unsynchronised from stdio.
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    std::string const text = varied_text(5, 20);
    // Takes over the read end of the pipe and closes it when destroyed, so the test does not close
    // it itself.
    __gnu_cxx::stdio_filebuf<char> buffer(ends[0], std::ios::in);
    std::istream in(&buffer);
    int const before = fcntl(ends[0], F_GETPIPE_SZ);
    // A pipe holds a limited amount, and write blocks while it is full. Writing on the test's own
    // thread could wait forever for a reader that has not started.
    std::thread writer([&] {
        for (std::size_t at = 0; at < text.size();) {
            // write may take fewer bytes than offered, so the loop goes on from where it stopped.
            ssize_t const put = write(ends[1], text.data() + at, text.size() - at);
            if (put <= 0)
                break;
            at += static_cast<std::size_t>(put);
        }
        // Closing the write end is what gives the reader its end of input. Without it the loop
        // below would wait for more.
        close(ends[1]);
    });
    auto const view = read_lines(in);
    auto it = view.begin(); // the walk begins: the pipe is widened where the system lets it
    int const after = fcntl(ends[0], F_GETPIPE_SZ);
    text_lines got;
    for (; it != view.end(); ++it)
        got.push_back(*it);
    writer.join();
    EXPECT_EQ(got, model(text, line_end::keep_cr));
    // As far as the system lets an unprivileged process widen a pipe, up to 1 MiB.
    int most = 0;
    // If this cannot be read the limit stays 0, and the check only asks that the pipe did not
    // shrink.
    std::ifstream("/proc/sys/fs/pipe-max-size") >> most;
    int const wanted = most < (1 << 20) ? most : (1 << 20);
    // The pipe may have been larger than the wanted size from the start, so the greater of the two
    // is the least accepted.
    EXPECT_GE(after, before > wanted ? before : wanted) << "the pipe was not widened";
}
#endif

TEST(ReadLinesOfAStream, IsWalkedOnceAndNamesLinesForMore) {
    std::istringstream in("a\nb\nc\n");
    auto const view = read_lines(in);
    // Copied before the walk, yet it stands for the same stream. Once either has been walked, both
    // must refuse.
    auto const copy = view;
    EXPECT_EQ(view | join(","), "a,b,c");
    for (auto const* walked : {&view, &copy}) {
        try {
            static_cast<void>(*walked | count());
            ADD_FAILURE() << "walked twice";
        } catch (std::logic_error const& e) {
            // The message must point to lines(stream), which the caller can use to go on reading.
            EXPECT_NE(std::string(e.what()).find("lines(stream)"), std::string::npos) << e.what();
        }
    }

    // A walk that stopped early has still walked.
    std::istringstream more("a\nb\n");
    auto const once = read_lines(more);
    EXPECT_EQ(*(once | front()), "a");
    EXPECT_THROW(static_cast<void>(once | front()), std::logic_error);
}

TEST(ReadLinesOfAStream, InputIteratorsHandOutTheLineTheyStoodOn) {
    std::istringstream in("one\ntwo\nthree\n");
    auto const view = read_lines(in);
    auto it = view.begin();
    // The postfix step moves the stream on to the next line, so its result must keep "one" by
    // itself.
    EXPECT_EQ(*it++, "one");
    EXPECT_EQ(*it, "two");
    auto const before = it;
    ++it;
    EXPECT_EQ(*before, "two") << "a copy keeps its line";
    EXPECT_EQ(*it, "three");
    EXPECT_TRUE(++it == view.end());
}

TEST(ReadLinesOfAStream, ReportsAReadErrorAsLinesDoes) {
    using how = failing_buffer::how;
    // More than a block of lines, so that the error comes after some were delivered.
    text_lines numbers;
    std::string text;
    for (int i = 0; i != 30000; ++i) {
        numbers.push_back(std::to_string(i));
        text += numbers.back() + "\n";
    }
    for (how const h : {how::throws, how::sets_badbit}) {
        // The text is 168890 bytes long, so the failure comes after about 84445 of them, in the
        // middle of the numbers.
        failing_buffer buffer(text, text.size() / 2, h);
        std::istream in(&buffer);
        buffer.reader(&in);
        text_lines seen;
        auto const record = [&seen](std::string const& line) { seen.push_back(line); };
        // An exception from the buffer must arrive with its own type, while a bare badbit is
        // reported as a stream failure.
        if (h == how::throws)
            EXPECT_THROW(for_each(read_lines(in), record), std::runtime_error);
        else
            EXPECT_THROW(for_each(read_lines(in), record), std::ios_base::failure);
        EXPECT_TRUE(in.bad());
        ASSERT_FALSE(seen.empty());
        ASSERT_LT(seen.size(), numbers.size());
        // The lines seen must be an exact beginning of the list. If the failure falls inside a
        // number, the digits read so far must not be delivered as a line.
        EXPECT_EQ(seen, text_lines(numbers.begin(),
                                   numbers.begin() + static_cast<std::ptrdiff_t>(seen.size())))
            << "the lines delivered stand, none skipped";
    }
    // A stream without a buffer starts out with badbit set, so counting its lines must report an
    // error and not answer 0.
    std::istream bad(nullptr);
    EXPECT_THROW(static_cast<void>(read_lines(bad) | count()), std::ios_base::failure);

    std::istringstream failed("a\n");
    // Only failbit is set here, not badbit. That counts as a stream with nothing to read, so there
    // are no lines and no exception, even though its buffer holds one.
    failed.setstate(std::ios_base::failbit);
    EXPECT_EQ(read_lines(failed) | count(), 0u) << "a stream that failed already has no lines";
}
