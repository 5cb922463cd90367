// The grep adaptor: a view of the elements in which a regular expression is found,
// `v | grep("a|b")`: a match view whose predicate searches each element.
//
// grep searches no more than it must. A pattern without a special character of the ECMAScript
// grammar is searched for as plain text, as contains searches (memchr for its rarest byte), and
// no regular expression is built for it. Any other pattern is compiled, and read for required
// literals: for each top-level alternative, the longest run of plain characters that every match
// of that alternative contains. An element that contains none of them is passed over without
// running the regular expression, which decides everything else.
#ifndef RILL_GREP_HPP
#define RILL_GREP_HPP

#include <rill/container.hpp>
#include <rill/contains.hpp> // the search for plain text
#include <rill/core.hpp>
#include <rill/match.hpp>

#include <cstddef>
#include <memory> // grep's compiled pattern is shared by the copies of a view
#include <regex>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace detail {

/// Whether c is one of the characters with a meaning of its own in the ECMAScript grammar.
constexpr bool is_regex_special(char c) {
    return std::string_view("^$\\.*+?()[]{}|").find(c) != std::string_view::npos;
}

/// Whether the pattern means its own characters; not every std::regex reads a zero as itself.
constexpr bool is_literal_pattern(std::string_view pattern) {
    for (char c : pattern) {
        if (c == '\0' || is_regex_special(c))
            return false;
    }
    return true;
}

constexpr bool is_decimal_digit(char c) {
    return c >= '0' && c <= '9';
}

// The length of the escape at pattern[i], a backslash: never shorter than std::regex reads it.
constexpr std::size_t escape_length(std::string_view pattern, std::size_t i) {
    std::size_t length = 2;
    char const c = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    if (c == 'c')
        length = 3;
    else if (c == 'x')
        length = 4;
    else if (c == 'u')
        length = 6;
    else if (is_decimal_digit(c)) {
        while (i + length < pattern.size() && is_decimal_digit(pattern[i + length]))
            ++length;
    }
    return length < pattern.size() - i ? length : pattern.size() - i;
}

// The position past the class opening at pattern[i], or npos if it does not close.
constexpr std::size_t class_end(std::string_view pattern, std::size_t i) {
    ++i;
    if (i < pattern.size() && pattern[i] == '^')
        ++i;
    while (i < pattern.size()) {
        char const c = pattern[i];
        if (c == ']')
            return i + 1;
        if (c == '\\') {
            i += escape_length(pattern, i);
        } else if (c == '[' && i + 1 < pattern.size() &&
                   (pattern[i + 1] == ':' || pattern[i + 1] == '.' || pattern[i + 1] == '=')) {
            // A named class, [:alpha:], a collating element, [.a.], or an equivalence, [=a=].
            char const close[] = {pattern[i + 1], ']'};
            std::size_t const end = pattern.find(std::string_view(close, 2), i + 2);
            if (end == std::string_view::npos)
                return end;
            i = end + 2;
        } else {
            ++i;
        }
    }
    return std::string_view::npos;
}

// The position past the group opening at pattern[i], or npos if it does not close.
constexpr std::size_t group_end(std::string_view pattern, std::size_t i) {
    std::size_t depth = 0;
    while (i < pattern.size()) {
        char const c = pattern[i];
        if (c == '\\') {
            i += escape_length(pattern, i);
        } else if (c == '[') {
            i = class_end(pattern, i);
            if (i == std::string_view::npos)
                return i;
        } else {
            ++i;
            if (c == '(')
                ++depth;
            else if (c == ')' && --depth == 0)
                return i;
        }
    }
    return std::string_view::npos;
}

/// How often a quantifier lets the atom before it occur.
enum class repeat { once, maybe_never, at_least_once, unreadable };

// Reads the quantifier at pattern[i], if any, with its lazy mark, and moves i past them.
constexpr repeat read_repeat(std::string_view pattern, std::size_t& i) {
    if (i == pattern.size())
        return repeat::once;
    repeat r = repeat::once;
    char const c = pattern[i];
    if (c == '*' || c == '?') {
        r = repeat::maybe_never;
        ++i;
    } else if (c == '+') {
        r = repeat::at_least_once;
        ++i;
    } else if (c == '{') {
        // {n}, {n,} or {n,m}; only a nonzero digit in n makes the atom required.
        std::size_t j = i + 1;
        bool has_minimum = false;
        bool required = false;
        for (; j < pattern.size() && is_decimal_digit(pattern[j]); ++j) {
            has_minimum = true;
            required = required || pattern[j] != '0';
        }
        if (!has_minimum)
            return repeat::unreadable;
        if (j < pattern.size() && pattern[j] == ',') {
            for (++j; j < pattern.size() && is_decimal_digit(pattern[j]);)
                ++j;
        }
        if (j == pattern.size() || pattern[j] != '}')
            return repeat::unreadable;
        i = j + 1;
        r = required ? repeat::at_least_once : repeat::maybe_never;
    } else {
        return repeat::once;
    }
    if (i < pattern.size() && pattern[i] == '?')
        ++i;
    return r;
}

/// The longest required literal of each top-level alternative of a pattern that std::regex
/// accepts, or none at all when an alternative has none or the pattern is beyond this reading.
inline std::vector<std::string> required_literals(std::string_view pattern) {
    constexpr auto npos = std::string_view::npos;
    std::vector<std::string> literals;
    std::string run;
    std::string longest;
    auto const end_run = [&] {
        if (run.size() > longest.size())
            longest = run;
        run.clear();
    };
    std::size_t i = 0;
    for (;;) {
        if (i == pattern.size() || pattern[i] == '|') {
            end_run();
            if (longest.empty())
                return {};
            literals.push_back(std::move(longest));
            longest.clear();
            if (i == pattern.size())
                return literals;
            ++i;
            continue;
        }
        // One atom: a plain character, or something that is not one and so breaks the run.
        char const c = pattern[i];
        bool plain = false;
        char value = c;
        switch (c) {
        case '(':
            i = group_end(pattern, i);
            if (i == npos)
                return {};
            break;
        case '[':
            i = class_end(pattern, i);
            if (i == npos)
                return {};
            break;
        case '\\':
            if (i + 1 < pattern.size() && is_regex_special(pattern[i + 1])) {
                plain = true;
                value = pattern[i + 1];
                i += 2;
            } else {
                i += escape_length(pattern, i);
            }
            break;
        case '.':
        case '^':
        case '$':
        case '\0':
            ++i;
            break;
        case '*':
        case '+':
        case '?':
        case '{':
        case ')':
        case ']':
        case '}':
            // A quantifier with nothing to repeat, or on a quantifier, or a stray closer.
            return {};
        default:
            plain = true;
            ++i;
            break;
        }
        switch (read_repeat(pattern, i)) {
        case repeat::once:
            if (plain)
                run += value;
            else
                end_run();
            break;
        case repeat::maybe_never:
            end_run();
            break;
        case repeat::at_least_once:
            if (plain)
                run += value;
            end_run();
            break;
        case repeat::unreadable:
            return {};
        }
    }
}

/// What grep searches with: a literal that every element it keeps contains (the pattern itself
/// when it is a literal, the one required literal of a pattern without alternatives, else the
/// empty text), searched for first and as contains searches; the regular expression, which
/// decides where that is not all; and the required literals of the alternatives, one of which
/// an element must contain before the regular expression runs (all pass when there are none).
struct grep_program {
    bool literal_pattern;
    substring_searcher first;
    std::vector<substring_searcher> alternatives;
    std::regex regex;

    explicit grep_program(std::string const& pattern)
        : literal_pattern(is_literal_pattern(pattern)),
          first(literal_pattern ? std::string_view(pattern) : std::string_view()) {
        if (literal_pattern)
            return;
        regex.assign(pattern);
        std::vector<std::string> literals = required_literals(pattern);
        if (literals.size() == 1)
            first = substring_searcher(literals[0]);
        else
            for (std::string const& literal : literals)
                alternatives.emplace_back(literal);
    }

    bool search(std::string_view text) const {
        char const* at;
        return first.may_hold(text, at) && decide(text, at);
    }

    /// Whether text matches, from what the first look at it found: `at` as first.may_hold left
    /// it.
    bool decide(std::string_view text, char const* at) const {
        if (!first.holds_from(text, at))
            return false;
        if (literal_pattern)
            return true;
        bool found = alternatives.empty();
        for (auto const& a : alternatives) {
            if (a.in(text)) {
                found = true;
                break;
            }
        }
        return found && std::regex_search(text.data(), text.data() + text.size(), regex);
    }
};

namespace types {

/// grep's predicate: whether a regular expression matches somewhere in an element.
class grep_predicate {
public:
    explicit grep_predicate(std::string const& pattern)
        : program_(std::make_shared<grep_program const>(pattern)) {}

    /// Searches a std::string whole, zero characters included, a const char* up to its zero (a
    /// null one as the empty text), and anything else as the std::string_view or else the
    /// std::string it converts to.
    template <class E>
    bool operator()(E const& element) const {
        if constexpr (is_text_element_v<E>) {
            // Past the first look, the text is taken from the element anew, so that the caller's
            // loop need not keep it.
            char const* at;
            grep_program const& program = *program_;
            return program.first.may_hold(detail::text_of(element), at) &&
                   decide(program, element, at);
        } else if constexpr (std::is_constructible_v<std::string, E const&>) {
            std::string const text(element);
            return program_->search(text);
        } else {
            static_assert(always_false<E>,
                          "grep needs elements that convert to std::string; transform them into "
                          "strings first, or use match with a predicate of your own");
            return false;
        }
    }

private:
    // Static, so that the view holding the predicate does not escape the caller's loop.
    template <class E>
    RILL_NOINLINE static bool decide(grep_program const& program, E const& element,
                                     char const* at) {
        return program.decide(detail::text_of(element), at);
    }

    std::shared_ptr<grep_program const> program_;
};

} // namespace types

using types::grep_predicate;

} // namespace detail

/// Keeps the elements in which the ECMAScript regular expression pattern matches somewhere:
/// `v | grep("^a")`. The pattern is compiled here, once; an invalid one throws std::regex_error.
inline match_class<detail::grep_predicate> grep(std::string const& pattern) {
    return match_class<detail::grep_predicate>(detail::grep_predicate(pattern));
}

namespace detail {
/// grep named without its call.
template <class D>
struct require_call<match_class<grep_predicate>, D> {
    static_assert(always_false<D>, "grep is a function: write grep(pattern)");
};
} // namespace detail

#endif // RILL_GREP_HPP
