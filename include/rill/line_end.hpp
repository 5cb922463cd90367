// What the line sources do with the "\r" of a "\r\n" line end: lines(in, ...) and read_lines(...).
#ifndef RILL_LINE_END_HPP
#define RILL_LINE_END_HPP

// Said first, before the errors that older standards would give for everything below.
#if (defined(_MSVC_LANG) && _MSVC_LANG < 201703L) || (!defined(_MSVC_LANG) && __cplusplus < 201703L)
#error "rill needs C++17 or later: compile with -std=c++17 (MSVC: /std:c++17)"
#endif

/// What becomes of the "\r" of a "\r\n" line end: `lines(in, line_end::trim_cr)`.
enum class line_end : unsigned char {
    keep_cr, ///< only "\n" ends a line; a "\r" before it stays in the line
    trim_cr  ///< "\r\n" ends a line as "\n" does, and its "\r" is dropped
};

#endif // RILL_LINE_END_HPP
