// What the line sources do with the "\r" of a "\r\n" line end: lines(in, ...) and read_lines(...).
#ifndef RILL_LINE_END_HPP
#define RILL_LINE_END_HPP

/// What becomes of the "\r" of a "\r\n" line end: `lines(in, line_end::trim_cr)`.
enum class line_end : unsigned char {
    keep_cr, ///< only "\n" ends a line; a "\r" before it stays in the line
    trim_cr  ///< "\r\n" ends a line as "\n" does, and its "\r" is dropped
};

#endif // RILL_LINE_END_HPP
