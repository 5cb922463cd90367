// The grep adaptor: a view of the elements in which a regular expression is found,
// `v | grep("a|b")`: a match view whose predicate searches each element.
#ifndef RILL_GREP_HPP
#define RILL_GREP_HPP

#include <rill/container.hpp>
#include <rill/core.hpp>
#include <rill/match.hpp>

#include <regex>
#include <string>
#include <type_traits>

namespace detail {

/// grep's predicate: whether a regular expression matches somewhere in an element.
class grep_predicate {
public:
    explicit grep_predicate(std::string const& pattern) : regex_(pattern) {}

    /// Searches a std::string whole, zero characters included, and anything else as the
    /// std::string it converts to (a const char* up to its zero).
    template <class E>
    bool operator()(E const& element) const {
        if constexpr (std::is_same_v<E, std::string>) {
            return std::regex_search(element, regex_);
        } else if constexpr (std::is_constructible_v<std::string, E const&>) {
            std::string const text(element);
            return std::regex_search(text, regex_);
        } else {
            static_assert(always_false<E>,
                          "grep needs elements that convert to std::string; transform them into "
                          "strings first, or use match with a predicate of your own");
            return false;
        }
    }

private:
    std::regex regex_;
};

} // namespace detail

/// Keeps the elements in which the ECMAScript regular expression pattern matches somewhere:
/// `v | grep("^a")`. The pattern is compiled here, once; an invalid one throws std::regex_error.
inline match_class<detail::grep_predicate> grep(std::string const& pattern) {
    return match_class<detail::grep_predicate>(detail::grep_predicate(pattern));
}

#endif // RILL_GREP_HPP
