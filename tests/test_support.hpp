// Small helpers shared by the tests: walking a view by hand and capturing std::cout.
#ifndef RILL_TEST_SUPPORT_HPP
#define RILL_TEST_SUPPORT_HPP

#include <rill/core.hpp>

#include <iostream>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

namespace test {

template <class V>
using element_vector = std::vector<detail::element_t<V>>;

/// The elements of a private copy of the view, walked with first() and next().
template <class V>
element_vector<V> forward(V const& view) {
    element_vector<V> out;
    V walk(view);
    for (bool on = walk.first(); on; on = walk.next())
        out.push_back(walk.current());
    return out;
}

/// The elements of a private copy of the view, walked with last() and previous().
template <class V>
element_vector<V> backward(V const& view) {
    element_vector<V> out;
    V walk(view);
    for (bool on = walk.last(); on; on = walk.previous())
        out.push_back(walk.current());
    return out;
}

/// Everything written to std::cout while it lives.
class capture_cout {
public:
    capture_cout() : old_(std::cout.rdbuf(buffer_.rdbuf())) {}
    ~capture_cout() { std::cout.rdbuf(old_); }
    capture_cout(capture_cout const&) = delete;
    capture_cout& operator=(capture_cout const&) = delete;

    std::string text() const { return buffer_.str(); }

private:
    std::ostringstream buffer_;
    std::streambuf* old_;
};

/// What `f()` writes to std::cout.
template <class F>
std::string output_of(F&& f) {
    capture_cout capture;
    f();
    return capture.text();
}

} // namespace test

#endif // RILL_TEST_SUPPORT_HPP
