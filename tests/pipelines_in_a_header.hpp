// Pipelines over lambdas, built in a header rather than in the file being compiled: g++ then
// checks that no class rill makes of them claims a wider linkage than the lambdas have
// (-Wsubobject-linkage), as it does in a user's header and in a unity build.
#ifndef RILL_TESTS_PIPELINES_IN_A_HEADER_HPP
#define RILL_TESTS_PIPELINES_IN_A_HEADER_HPP

#include <rill.hpp>

#include <optional>
#include <string>
#include <vector>

namespace {

/// Every adaptor whose walker leaves part of its work to its inner view, over lambdas, written
/// as text.
inline std::string pipelines_in_a_header() {
    std::vector<int> const v{1, 2, 2, 3, 4, 5, 6, 7};
    auto const odd = [](int n) { return n % 2 != 0; };
    auto const twice = [](int n) { return n * 2; };
    auto const same = [](int a, int b) { return a == b; };
    auto const plus = [](int a, int b) { return a + b; };
    auto const half = [](int n) { return n % 2 == 0 ? std::optional<int>(n / 2) : std::nullopt; };
    std::string out;
    out += v | match(odd) | reverse | transform(twice) | skip(1) | take(2) | join(",");
    out += ';' + (v | filter(odd) | dedup(same) | join(","));
    out += ';' + (v | take_while([](int n) { return n < 5; }) | skip_while(odd) | join(","));
    out += ';' + (v | filter_map(half) | scan(0, plus) | join(","));
    out += ';' + (v | chunk_by(same) | transform([](auto g) { return g | count(); }) | join(","));
    out += ';' + (v | enumerate() | last(2) | transform([](auto e) { return e.index; }) | join(","));
    out += ';' + (v | chunk(3) | transform([](auto g) { return g | sum(); }) | join(","));
    out += ';' + (zip_with(plus, v, v) | stride(3) | join(","));
    out += ';' + (v | pairwise() | transform([](auto p) { return p.first; }) | join(","));
    out += ';' + (v | transform(twice) | cycle() | take(3) | join(","));
    return out;
}

} // namespace

#endif // RILL_TESTS_PIPELINES_IN_A_HEADER_HPP
