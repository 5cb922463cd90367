// The read_lines sources: the lines of a file, `read_lines(path)`, or of a stream that can be
// read once, `read_lines(std::cin)`, read while the view is walked rather than when it is made.
//
// A file's view holds its path and options only; each walk opens the file anew and reads it in
// blocks into a buffer of its own, where memchr finds the line ends, so memory stays at one block
// plus the longest line whatever the file's size. A line is read into a std::string only when
// current() asks for it: counting or skipping lines copies nothing. Walked backwards, the file is
// read from its end, so `read_lines(p) | last(10)` reads only the end of the file.
//
// The file is read with pread at explicit offsets rather than mapped, so a file that shrinks
// while it is walked ends the walk where its data ends instead of faulting: a forward walk gives
// the lines there were when it read them, a backward walk stops where it finds the data gone.
#ifndef RILL_READ_LINES_HPP
#define RILL_READ_LINES_HPP

#include <rill/core.hpp>
#include <rill/line_end.hpp>
#include <rill/lines.hpp> // the stream's read error is reported as lines reports it

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring> // std::memchr, std::memmove, std::memcpy
#include <ios>
#include <istream>
#include <memory> // the walk's open file is shared by copies of a view made during the walk
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <utility>
#if defined(__cpp_exceptions)
#include <stdexcept> // a second walk of a stream
#else
#include <cstdio>  // an error: the message
#include <cstdlib> // an error: std::abort
#endif
#if __has_include(<unistd.h>) && __has_include(<fcntl.h>) && __has_include(<sys/stat.h>)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#define RILL_READ_LINES_POSIX 1
#else
#include <cstdio> // std::FILE where there is no POSIX
#endif
#if defined(RILL_READ_LINES_POSIX) && defined(__GLIBCXX__) && defined(__GXX_RTTI) &&               \
    __has_include(<ext/stdio_filebuf.h>) && __has_include(<ext/stdio_sync_filebuf.h>)
// The buffers of std::cin, which tell the file descriptor they read.
#include <cstdio>
#include <ext/stdio_filebuf.h>
#include <ext/stdio_sync_filebuf.h>
#define RILL_READ_LINES_KNOWS_DESCRIPTORS 1
#endif

namespace detail {

/// How much a walk reads at once forwards, and at most at once backwards.
inline constexpr std::size_t line_block = std::size_t(256) << 10;
/// How much a backward walk reads first: `last(10)` needs little of the end.
inline constexpr std::size_t first_backward_block = std::size_t(16) << 10;

/// A count of bytes within the buffer, from a difference of file offsets (which are 64 bits wide
/// where std::size_t is not).
template <class Offset>
std::size_t to_size(Offset n) {
    return static_cast<std::size_t>(n);
}

/// Stops with a file's error: std::system_error naming the path and the system's reason.
[[noreturn]] inline void fail_on_file(int error, char const* doing, std::string const& path) {
#if defined(__cpp_exceptions)
    throw std::system_error(error, std::generic_category(),
                            std::string("read_lines: cannot ") + doing + " '" + path + "'");
#else
    std::fprintf(stderr, "read_lines: cannot %s '%s': %s\n", doing, path.c_str(),
                 std::strerror(error));
    std::abort();
#endif
}

/// An open file, read at explicit offsets: copies of a view walking it share it.
class open_file {
public:
    explicit open_file(std::string const& path) : path_(path) {
#if defined(RILL_READ_LINES_POSIX)
        do
            fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        while (fd_ < 0 && errno == EINTR);
        if (fd_ < 0)
            fail_on_file(errno, "open", path);
        struct stat status;
        if (::fstat(fd_, &status) != 0) {
            int const error = errno;
            ::close(fd_);
            fail_on_file(error, "read", path);
        }
        if (S_ISDIR(status.st_mode)) {
            ::close(fd_);
            fail_on_file(EISDIR, "read", path);
        }
#else
        file_ = std::fopen(path.c_str(), "rb");
        if (file_ == nullptr)
            fail_on_file(errno, "open", path);
#endif
    }
    open_file(open_file const&) = delete;
    open_file& operator=(open_file const&) = delete;
    ~open_file() {
#if defined(RILL_READ_LINES_POSIX)
        ::close(fd_);
#else
        std::fclose(file_);
#endif
    }

    /// The file's size now.
    std::uint64_t size() const {
#if defined(RILL_READ_LINES_POSIX)
        struct stat status;
        if (::fstat(fd_, &status) != 0)
            fail_on_file(errno, "read", path_);
        return static_cast<std::uint64_t>(status.st_size);
#else
        if (std::fseek(file_, 0, SEEK_END) != 0)
            fail_on_file(errno, "read", path_);
        long const end = std::ftell(file_);
        if (end < 0)
            fail_on_file(errno, "read", path_);
        return static_cast<std::uint64_t>(end);
#endif
    }

    /// Reads up to n bytes at offset at; fewer only where the file ends.
    std::size_t read_at(char* to, std::size_t n, std::uint64_t at) const {
        std::size_t got = 0;
#if defined(RILL_READ_LINES_POSIX)
        while (got != n) {
            ::ssize_t const r = ::pread(fd_, to + got, n - got, static_cast<::off_t>(at + got));
            if (r < 0) {
                if (errno == EINTR)
                    continue;
                fail_on_file(errno, "read", path_);
            }
            if (r == 0)
                break;
            got += static_cast<std::size_t>(r);
        }
#else
        if (std::fseek(file_, static_cast<long>(at), SEEK_SET) != 0)
            fail_on_file(errno, "read", path_);
        got = std::fread(to, 1, n, file_);
        if (got != n && std::ferror(file_))
            fail_on_file(errno, "read", path_);
#endif
        return got;
    }

private:
    std::string path_;
#if defined(RILL_READ_LINES_POSIX)
    int fd_ = -1;
#else
    std::FILE* file_ = nullptr;
#endif
};

/// The last line feed of the n bytes at p, or null.
inline char const* find_line_feed_back(char const* p, std::size_t n) {
#if defined(__GLIBC__)
    return static_cast<char const*>(::memrchr(p, '\n', n));
#else
    while (n != 0) {
        if (p[--n] == '\n')
            return p + n;
    }
    return nullptr;
#endif
}

/// A buffer that grows to what it must hold, keeping nothing of what it held before.
class line_buffer {
public:
    char* data() const { return data_.get(); }
    std::size_t capacity() const { return capacity_; }
    /// Room for at least n bytes, keeping `keep` bytes from `from` at `to`.
    void reserve(std::size_t n, std::size_t from, std::size_t keep, std::size_t to) {
        if (n <= capacity_) {
            if (keep != 0 && from != to)
                std::memmove(data_.get() + to, data_.get() + from, keep);
            return;
        }
        if (n < 2 * capacity_)
            n = 2 * capacity_; // a long line grows it in steps that double, so copies stay linear
        std::unique_ptr<char[]> bigger(new char[n]);
        if (keep != 0)
            std::memcpy(bigger.get() + to, data_.get() + from, keep);
        data_ = std::move(bigger);
        capacity_ = n;
    }

private:
    std::unique_ptr<char[]> data_;
    std::size_t capacity_ = 0;
};

/// The length of a line of the given bytes, without a "\r" that trim_cr drops before a "\n".
inline std::size_t trimmed_length(char const* line, std::size_t length, bool ends_with_line_feed,
                                  line_end end) {
    if (end == line_end::trim_cr && ends_with_line_feed && length != 0 && line[length - 1] == '\r')
        return length - 1;
    return length;
}

/// Copies a line into the string that holds the current one, in its room where it fits: an
/// append to the cleared string costs a third of an assignment, which guards against overlap.
inline void copy_line(std::string& to, std::string_view line) {
    to.clear();
    to.append(line.data(), line.size());
}

/// Where a line view stands: on a line, past the last one, in front of the first, or nowhere.
enum class line_place : unsigned char { unset, on, past_end, in_front };

} // namespace detail

/// The lines of a file, read while the view is walked: `read_lines(path)`. Copies are cheap (the
/// path and the options); each walk opens the file anew. Walks either way.
class [[nodiscard]] file_lines_view : public detail::iterable<file_lines_view> {
    template <class, class>
    friend struct detail::walker;

    std::string path_;
    line_end end_;
    std::shared_ptr<detail::open_file const> file_; // the walk's own, opened by first() or last()
    detail::line_buffer buffer_;
    std::uint64_t base_ = 0;        // the file offset of the buffer's first byte
    std::size_t held_ = 0;          // how many bytes the buffer holds from there
    std::uint64_t begin_ = 0;       // the line's first byte
    std::uint64_t end_of_line_ = 0; // the offset of its '\n', or of the end of the data
    bool line_feed_ = false;        // whether a '\n' ends the line
    bool line_ready_ = false;       // whether line_ holds the line
    detail::line_place place_ = detail::line_place::unset;
    std::size_t backward_block_ = detail::first_backward_block;
    std::string line_;

public:
    using element_type = std::string;

    /// The lines of the file at path; opens it once to report at once what keeps it from being
    /// read.
    explicit file_lines_view(std::string path, line_end end = line_end::keep_cr)
        : path_(std::move(path)), end_(end) {
        detail::open_file const check(path_);
    }
    /// A copy stands on the same line as the original, which it holds a copy of; it reads on
    /// from the same open file, into a buffer of its own.
    file_lines_view(file_lines_view const& other)
        : path_(other.path_), end_(other.end_), file_(other.file_), begin_(other.begin_),
          end_of_line_(other.end_of_line_), line_feed_(other.line_feed_), place_(other.place_),
          backward_block_(other.backward_block_) {
        base_ = begin_;
        if (place_ == detail::line_place::on) {
            line_ = other.text();
            line_ready_ = true;
        }
    }
    file_lines_view(file_lines_view&&) noexcept = default;
    file_lines_view& operator=(file_lines_view const& other) {
        if (this != &other)
            *this = file_lines_view(other);
        return *this;
    }
    file_lines_view& operator=(file_lines_view&&) noexcept = default;
    ~file_lines_view() = default;

    bool first() {
        open();
        return line_from(0);
    }
    std::string const& current() {
        if (!line_ready_) {
            detail::copy_line(line_, text());
            line_ready_ = true;
        }
        return line_;
    }
    bool next() {
        if (place_ == detail::line_place::in_front)
            return line_from(begin_);
        if (place_ != detail::line_place::on)
            return false;
        if (!line_feed_ || !line_from(end_of_line_ + 1)) {
            place_ = detail::line_place::past_end;
            return false;
        }
        return true;
    }
    bool last() {
        open();
        std::uint64_t const size = file_->size();
        base_ = size;
        held_ = 0;
        if (size == 0 || !read_back(size))
            return false;
        bool const line_feed = buffer_.data()[held_ - 1] == '\n';
        return line_before(line_feed ? size - 1 : size, line_feed);
    }
    bool previous() {
        if (place_ == detail::line_place::past_end)
            return line_before(end_of_line_, line_feed_);
        if (place_ != detail::line_place::on)
            return false;
        if (begin_ == 0 || !line_before(begin_ - 1, true)) {
            place_ = detail::line_place::in_front;
            return false;
        }
        return true;
    }

private:
    // Steps to the next line where its line feed is among the bytes held, with none of the
    // other steps of next(); false, changing nothing, where next() must read on or turn.
    bool next_held() {
        if (place_ != detail::line_place::on || !line_feed_)
            return false;
        std::uint64_t const start = end_of_line_ + 1;
        auto const from = detail::to_size(start - base_); // wraps past held_ if before the buffer
        if (from >= held_)
            return false;
        char const* const data = buffer_.data();
        auto const* const found =
            static_cast<char const*>(std::memchr(data + from, '\n', held_ - from));
        if (found == nullptr)
            return false;
        begin_ = start;
        end_of_line_ = base_ + static_cast<std::uint64_t>(found - data);
        line_ready_ = false;
        return true;
    }

    // The line the view is on, wherever it is held.
    std::string_view text() const {
        if (line_ready_)
            return line_;
        char const* const line = buffer_.data() + (begin_ - base_);
        auto const length = detail::to_size(end_of_line_ - begin_);
        return {line, detail::trimmed_length(line, length, line_feed_, end_)};
    }

    void open() {
        file_ = std::make_shared<detail::open_file const>(path_);
        base_ = 0;
        held_ = 0;
        backward_block_ = detail::first_backward_block;
        place_ = detail::line_place::unset;
    }

    // Stands on the line that starts at the offset start, reading on as far as its end; false,
    // leaving the position as it was, where no byte is left there.
    bool line_from(std::uint64_t start) {
        if (start < base_ || start > base_ + held_) {
            base_ = start;
            held_ = 0;
        }
        std::uint64_t searched = start;
        for (;;) {
            std::uint64_t const held_end = base_ + held_;
            char const* const from = buffer_.data() + (searched - base_);
            auto const* const found = held_end == searched
                                          ? nullptr
                                          : static_cast<char const*>(std::memchr(
                                                from, '\n', detail::to_size(held_end - searched)));
            if (found != nullptr) {
                stand(start, base_ + static_cast<std::uint64_t>(found - buffer_.data()), true);
                return true;
            }
            searched = held_end;
            if (!read_on(start)) {
                if (start == base_ + held_)
                    return false;
                stand(start, base_ + held_, false);
                return true;
            }
        }
    }

    // Stands on the line whose '\n' (or the end of the data, without one) is at the offset end,
    // reading back as far as its start; false where the data before it is gone.
    bool line_before(std::uint64_t end, bool line_feed) {
        std::uint64_t const keep_end = end + (line_feed ? 1 : 0);
        if (end < base_ || keep_end > base_ + held_) {
            base_ = keep_end;
            held_ = 0;
        }
        std::uint64_t unsearched = end; // the bytes from base_ up to here are still to search
        for (;;) {
            if (base_ <= unsearched) {
                char const* const found = detail::find_line_feed_back(
                    buffer_.data(), detail::to_size(unsearched - base_));
                if (found != nullptr) {
                    stand(base_ + static_cast<std::uint64_t>(found - buffer_.data()) + 1, end,
                          line_feed);
                    return true;
                }
                if (base_ == 0) {
                    stand(0, end, line_feed);
                    return true;
                }
                unsearched = base_;
            }
            if (!read_back(keep_end))
                return false;
        }
    }

    void stand(std::uint64_t begin, std::uint64_t end, bool line_feed) {
        begin_ = begin;
        end_of_line_ = end;
        line_feed_ = line_feed;
        line_ready_ = false;
        place_ = detail::line_place::on;
    }

    // Reads the block after the bytes held, keeping those from keep on; false at the file's end.
    bool read_on(std::uint64_t keep) {
        auto const kept = detail::to_size(base_ + held_ - keep);
        std::size_t const room = kept + detail::line_block;
        buffer_.reserve(room > buffer_.capacity() ? room : buffer_.capacity(),
                        detail::to_size(keep - base_), kept, 0);
        base_ = keep;
        held_ = kept;
        std::size_t const got =
            file_->read_at(buffer_.data() + kept, buffer_.capacity() - kept, base_ + kept);
        held_ += got;
        return got != 0;
    }

    // Reads the block before the bytes held, keeping those before keep_end; false where the file
    // no longer holds all of it (it shrank) or there is nothing before.
    bool read_back(std::uint64_t keep_end) {
        if (base_ == 0)
            return false;
        auto const kept = detail::to_size(keep_end - base_);
        // A long line is read back in blocks as long as what is kept of it, so copies stay linear.
        std::size_t const wanted = kept > backward_block_ ? kept : backward_block_;
        std::size_t const block = base_ < wanted ? detail::to_size(base_) : wanted;
        std::size_t const room = block + kept;
        buffer_.reserve(room > buffer_.capacity() ? room : buffer_.capacity(), 0, kept, block);
        std::size_t const got = file_->read_at(buffer_.data(), block, base_ - block);
        if (got != block)
            return false;
        base_ -= block;
        held_ = block + kept;
        if (backward_block_ < detail::line_block)
            backward_block_ *= 2;
        return true;
    }
};

namespace detail {

/// Copies of a file's view tell their lines apart by where they start, so its iterators are
/// forward ones.
template <>
struct walker<file_lines_view> : protocol_walker<file_lines_view> {
    static bool same_position(file_lines_view const& a, file_lines_view const& b) {
        return a.begin_ == b.begin_;
    }
    /// Finds each next line in the bytes held, stepping through next() only where a line
    /// reaches past them.
    template <class Limit, class Sink>
    static void walk_on(file_lines_view& view, Limit limit, Sink&& sink) {
        while (sink(view.current()) && limit.spend() && (view.next_held() || view.next())) {
        }
    }
};

/// What the walks of one stream share: the stream, the bytes read from it and not yet handed out,
/// and whether a walk has begun.
struct stream_walk {
    std::istream* in;
    line_end end;
    bool started = false;
    bool at_end = false;
    line_buffer buffer;
    std::size_t begin = 0; // the line's first byte in the buffer
    std::size_t size = 0;  // its length, up to its '\n' or the end of the data
    std::size_t held = 0;  // the bytes the buffer holds
    bool line_feed = false;
    bool on = false; // whether the walk stands on a line
};

/// Where a stream reads a pipe (std::cin fed by another program), lets the pipe hold up to
/// 1 MiB, as far as the system allows: through a pipe of the usual 64 KiB, the writer and the
/// reader take turns so often that reading is three times slower. Only libstdc++'s stdio buffers
/// (std::cin's among them) tell their file descriptor; any other stream is left as it is, and so
/// is a pipe that cannot grow. The pipe's content and its other end see no difference but room.
inline void widen_pipe(std::istream& in) {
#if defined(RILL_READ_LINES_KNOWS_DESCRIPTORS) && defined(F_SETPIPE_SZ) && defined(F_GETPIPE_SZ)
    int fd = -1;
    std::streambuf* const source = in.rdbuf();
    if (auto* const synchronised = dynamic_cast<__gnu_cxx::stdio_sync_filebuf<char>*>(source))
        fd = ::fileno(synchronised->file());
    else if (auto* const buffered = dynamic_cast<__gnu_cxx::stdio_filebuf<char>*>(source))
        fd = buffered->fd();
    struct stat status;
    if (fd < 0 || ::fstat(fd, &status) != 0 || !S_ISFIFO(status.st_mode))
        return;
    // The system caps what an unprivileged process may ask for (1 MiB by default on Linux).
    int const now = ::fcntl(fd, F_GETPIPE_SZ);
    for (int room = 1 << 20; room > now && room >= (64 << 10); room /= 2) {
        if (::fcntl(fd, F_SETPIPE_SZ, room) >= 0)
            return;
    }
#else
    static_cast<void>(in);
#endif
}

[[noreturn]] inline void fail_on_second_walk() {
    char const* const message =
        "read_lines(stream): the lines of a stream can be walked only once, and this stream's "
        "were walked already; keep them in memory with lines(stream) to walk them again";
#if defined(__cpp_exceptions)
    throw std::logic_error(message);
#else
    std::fputs(message, stderr);
    std::fputc('\n', stderr);
    std::abort();
#endif
}

[[noreturn]] inline void fail_on_stream() {
#if defined(__cpp_exceptions)
    throw std::ios_base::failure(read_error_message());
#else
    std::fputs(read_error_message(), stderr);
    std::fputc('\n', stderr);
    std::abort();
#endif
}

/// Sets a bit of the stream's state without raising the exception its mask may ask for: the
/// walk reports read errors only, as lines does.
inline void mark_stream(std::istream& in, std::ios_base::iostate bit) {
#if defined(__cpp_exceptions)
    try {
        in.setstate(bit);
    } catch (std::ios_base::failure const&) {
    }
#else
    in.setstate(bit);
#endif
}

/// Reads the next block of the stream after the bytes from keep on; false at its end.
inline bool read_stream_on(stream_walk& w, std::size_t keep) {
    if (w.at_end)
        return false;
    std::size_t const kept = w.held - keep;
    std::size_t const room = kept + line_block / 4;
    w.buffer.reserve(room > w.buffer.capacity() ? room : w.buffer.capacity(), keep, kept, 0);
    w.begin -= keep;
    w.held = kept;
    std::streambuf* const source = w.in->rdbuf();
    if (source == nullptr || w.in->bad())
        fail_on_stream();
    // What the stream has at hand where it knows (a file buffer, a pipe), so that a line is handed
    // on once it arrived; a whole block where it does not know (std::cin synchronised with stdio).
    auto request = static_cast<std::streamsize>(w.buffer.capacity() - kept);
    std::streamsize got = 0;
#if defined(__cpp_exceptions)
    try {
#endif
        std::streamsize const ready = source->in_avail();
        if (ready > 0 && ready < request)
            request = ready;
        if (ready >= 0)
            got = source->sgetn(w.buffer.data() + kept, request);
#if defined(__cpp_exceptions)
    } catch (...) {
        mark_stream(*w.in, std::ios_base::badbit);
        throw;
    }
#endif
    if (w.in->bad())
        fail_on_stream();
    if (got <= 0) {
        w.at_end = true;
        mark_stream(*w.in, std::ios_base::eofbit);
        return false;
    }
    w.held += static_cast<std::size_t>(got);
    return true;
}

/// Steps the walk to the line that starts at start; false where the stream has no byte left.
inline bool stream_line_from(stream_walk& w, std::size_t start) {
    w.begin = start;
    std::size_t searched = start;
    for (;;) {
        auto const* const found =
            w.held == searched ? nullptr
                               : static_cast<char const*>(std::memchr(w.buffer.data() + searched,
                                                                      '\n', w.held - searched));
        if (found != nullptr) {
            w.size = static_cast<std::size_t>(found - w.buffer.data()) - w.begin;
            w.line_feed = true;
            w.on = true;
            return true;
        }
        searched = w.held - w.begin; // counted from the buffer's front once it moved
        if (!read_stream_on(w, w.begin)) {
            w.size = w.held - w.begin;
            w.line_feed = false;
            w.on = w.size != 0;
            return w.on;
        }
    }
}

} // namespace detail

/// The lines of a stream that can be read only once (a pipe, std::cin), read in blocks while the
/// view is walked: `read_lines(std::cin)`. It is walked once; its copies share that walk, and a
/// copy made during it holds the line it was made on.
class [[nodiscard]] stream_lines_view : public detail::iterable<stream_lines_view> {
    std::shared_ptr<detail::stream_walk> walk_;
    std::string line_;
    bool line_ready_ = false; // line_ holds the line, of this copy's own

public:
    using element_type = std::string;

    /// The lines of in, from where it stands.
    explicit stream_lines_view(std::istream& in, line_end end = line_end::keep_cr)
        : walk_(std::make_shared<detail::stream_walk>()) {
        walk_->in = &in;
        walk_->end = end;
    }
    stream_lines_view(stream_lines_view const& other) : walk_(other.walk_) {
        if (other.line_ready_ || walk_->on) {
            line_ = other.text();
            line_ready_ = true;
        }
    }
    stream_lines_view(stream_lines_view&&) noexcept = default;
    stream_lines_view& operator=(stream_lines_view const& other) {
        if (this != &other)
            *this = stream_lines_view(other);
        return *this;
    }
    stream_lines_view& operator=(stream_lines_view&&) noexcept = default;
    ~stream_lines_view() = default;

    bool first() {
        if (walk_->started)
            detail::fail_on_second_walk();
        walk_->started = true;
        if (walk_->in->bad())
            detail::fail_on_stream();
        detail::widen_pipe(*walk_->in);
        line_ready_ = false;
        // A stream that failed already holds no line, as for lines.
        return !walk_->in->fail() && detail::stream_line_from(*walk_, 0);
    }
    std::string const& current() {
        if (!line_ready_) {
            detail::copy_line(line_, text());
            line_ready_ = true;
        }
        return line_;
    }
    bool next() {
        line_ready_ = false;
        detail::stream_walk& w = *walk_;
        if (!w.on || !w.line_feed || !detail::stream_line_from(w, w.begin + w.size + 1)) {
            w.on = false;
            return false;
        }
        return true;
    }

private:
    // The line this copy is on: its own copy, or the walk's line.
    std::string_view text() const {
        if (line_ready_)
            return line_;
        detail::stream_walk const& w = *walk_;
        char const* const line = w.buffer.data() + w.begin;
        return {line, detail::trimmed_length(line, w.size, w.line_feed, w.end)};
    }
};

namespace detail {
template <>
inline constexpr bool reads_once_v<stream_lines_view> = true;
} // namespace detail

/// The lines of the file at path, read as the view is walked, without their "\n": none for an
/// empty file, no empty line after a final "\n", a last line without one counts, zero bytes
/// kept. A "\r" before "\n" stays unless the second argument is line_end::trim_cr. A file that
/// cannot be opened or read throws std::system_error naming the path and the reason, now; a read
/// that fails during a walk throws it from that walk. Built without exceptions, either aborts
/// with the message.
inline file_lines_view read_lines(std::string const& path, line_end end = line_end::keep_cr) {
    return file_lines_view(path, end);
}
/// The lines of the file at path, as above.
inline file_lines_view read_lines(std::string_view path, line_end end = line_end::keep_cr) {
    return file_lines_view(std::string(path), end);
}
/// The lines of the file at path, as above.
inline file_lines_view read_lines(char const* path, line_end end = line_end::keep_cr) {
    return file_lines_view(std::string(path), end);
}
namespace detail {

/// A std::filesystem::path, known by what it has, so that this header needs no <filesystem>
/// (which brings <sstream> along): a preferred separator, a string type, and string().
template <class P, class = void>
inline constexpr bool is_filesystem_path_v = false;
template <class P>
inline constexpr bool
    is_filesystem_path_v<P, std::void_t<decltype(P::preferred_separator), typename P::string_type,
                                        decltype(std::string(std::declval<P const&>().string()))>> =
        true;

} // namespace detail

/// The lines of the file at path, a std::filesystem::path, as above.
template <class P, std::enable_if_t<detail::is_filesystem_path_v<P>, bool> = true>
file_lines_view read_lines(P const& path, line_end end = line_end::keep_cr) {
    return file_lines_view(std::string(path.string()), end);
}

/// The lines of in, read in blocks as the view is walked, once: a second walk of the view or of a
/// copy throws std::logic_error (to walk lines more than once, keep them with lines(in)). A read
/// error is reported as lines reports it; at the end the stream has eofbit set.
inline stream_lines_view read_lines(std::istream& in, line_end end = line_end::keep_cr) {
    return stream_lines_view(in, end);
}

#endif // RILL_READ_LINES_HPP
