// The lines source: the lines of an input stream, read at once into an owning view.
#ifndef RILL_LINES_HPP
#define RILL_LINES_HPP

#include <rill/container.hpp>
#include <rill/core.hpp>
#include <rill/line_end.hpp>

#include <ios>
#include <istream>
#include <string>
#include <utility>
#include <vector>
#if !defined(__cpp_exceptions)
#include <cstdio>  // a read error: the message
#include <cstdlib> // a read error: std::abort
#endif

namespace detail {

inline char const* read_error_message() {
    return "lines: reading the stream failed (badbit is set)";
}

/// Appends every line of in to out; a line that in ended without "\n" is its last.
inline void read_lines(std::istream& in, line_end end, std::vector<std::string>& out) {
    std::string line;
    while (std::getline(in, line)) {
        // Only a line that getline ended at a "\n" has a line end to trim.
        if (end == line_end::trim_cr && !in.eof() && !line.empty() && line.back() == '\r')
            line.pop_back();
        out.push_back(std::move(line));
        line.clear();
    }
}

#if defined(__cpp_exceptions)
/// Sets the caller's exception mask again. Where the stream's state already holds a bit of it,
/// setting the mask raises ios_base::failure after setting it: lines reports read errors only,
/// never reaching the end, and never a second exception on top of the one it passes on.
inline void restore_exceptions(std::istream& in, std::ios_base::iostate mask) noexcept {
    try {
        in.exceptions(mask);
    } catch (std::ios_base::failure const&) {
    }
}
#endif

} // namespace detail

/// The lines of in, read whole when the view is made, without their "\n": none for an empty
/// stream, no empty line after a final "\n", and a last line without one counts. A "\r" before
/// "\n" stays unless the second argument is line_end::trim_cr. The stream is left at its end,
/// with eofbit alone set and its exception mask as it was. A read error (badbit) throws: the
/// stream buffer's own exception passes through, and a stream found bad throws
/// std::ios_base::failure; built without exceptions, a read error aborts. A stream that had
/// already failed (failbit) gives no line and keeps its state.
inline container_wrapper_view<std::vector<std::string>, std::vector<std::string>, true>
lines(std::istream& in, line_end end = line_end::keep_cr) {
    std::vector<std::string> out;
    bool const failed_before = in.fail();
#if defined(__cpp_exceptions)
    if (in.bad())
        throw std::ios_base::failure(detail::read_error_message());
    std::ios_base::iostate const mask = in.exceptions();
    try {
        // getline passes on the stream buffer's exception only where badbit is in the mask,
        // and sets badbit nowhere else; the other bits stay out, as the end is no error here.
        in.exceptions(std::ios_base::badbit);
        detail::read_lines(in, end, out);
        if (!failed_before)
            in.clear(in.rdstate() & ~std::ios_base::failbit); // the last getline found no line
    } catch (...) {
        detail::restore_exceptions(in, mask);
        throw;
    }
    detail::restore_exceptions(in, mask);
#else
    detail::read_lines(in, end, out);
    if (in.bad()) {
        std::fputs(detail::read_error_message(), stderr);
        std::fputc('\n', stderr);
        std::abort();
    }
    if (!failed_before)
        in.clear(in.rdstate() & ~std::ios_base::failbit); // the last getline found no line
#endif
    return container_copy_view(std::move(out));
}

#endif // RILL_LINES_HPP
