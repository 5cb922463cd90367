/*
 * Checks cut by holding it against split, which must give the same pieces for the same text and
 * separators, and then by what sets it apart: pieces of a named text are string views into that
 * text, pieces of a temporary are strings of their own. Further tests look at the addresses of
 * pieces, at turning round at either end and at use inside transform. The program's operator new
 * and delete are replaced so that the last test can compare the number of allocations before and
 * after cutting.
 */
#include <rill/count.hpp>
#include <rill/cut.hpp>
#include <rill/front.hpp>
#include <rill/join.hpp>
#include <rill/reverse.hpp>
#include <rill/skip.hpp>
#include <rill/split.hpp>
#include <rill/take.hpp>
#include <rill/to.hpp>
#include <rill/transform.hpp>

#include "test_support.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <iterator>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

using namespace std::string_literals;

// Every allocation of this test program is counted, to show that cutting allocates nothing.
namespace {
std::size_t allocations = 0;
} // namespace

// malloc and free stay behind functions of their own: inlined into operator new and delete, g++
// at -O1 and -Os takes them for a mismatched pair (-Wmismatched-new-delete).
namespace {

// malloc may return null for 0 bytes, but operator new must return a valid pointer, so at least
// one byte is requested. On failure it has to throw, since callers of new do not check for null.
void* allocate(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size != 0 ? size : 1))
        return p;
    throw std::bad_alloc();
}

void deallocate(void* p) noexcept {
    std::free(p);
}

} // namespace

// Replaces the allocation function for the whole program. The standard new[] calls this one, so
// arrays are counted as well.
void* operator new(std::size_t size) {
    return allocate(size);
}
void operator delete(void* p) noexcept {
    deallocate(p);
}
// Compilers may call this form when they know the size. It must lead to the same free as the
// other, because the memory came from malloc.
void operator delete(void* p, std::size_t) noexcept {
    deallocate(p);
}

namespace {

using pieces = std::vector<std::string>;

// Turns pieces of any string-like type into owned strings, so that the string views of cut can be
// compared with the strings of split.
template <class V>
pieces as_strings(std::vector<V> const& v) {
    return pieces(v.begin(), v.end());
}

pieces reversed(pieces v) {
    return pieces(v.rbegin(), v.rend());
}

} // namespace

TEST(Cut, IsAReversibleViewOfStringViewsIntoTheTextOrOfStringsOfATemporary) {
    std::string const named = "a b";
    std::string_view const viewed = named;
    char const* const c_string = "a b";
    // The flag of cut_view says whether the view owns its text. Named strings, string views, C
    // strings and literals are referred to; only a temporary std::string is taken in.
    static_assert(std::is_same_v<decltype(named | cut(" ")), cut_view<false>>);
    static_assert(std::is_same_v<decltype(viewed | cut(" ")), cut_view<false>>);
    static_assert(std::is_same_v<decltype(c_string | cut(" ")), cut_view<false>>);
    static_assert(std::is_same_v<decltype("a b" | cut(" ")), cut_view<false>>);
    static_assert(std::is_same_v<decltype(std::string("a b") | cut(" ")), cut_view<true>>);
    // A constant temporary (a function returning std::string const) cannot be moved, nor cut in
    // place: its pieces would outlive it.
    static_assert(
        std::is_same_v<decltype(std::declval<std::string const>() | cut(" ")), cut_view<true>>);
    static_assert(std::is_same_v<detail::reference_t<cut_view<false>>, std::string_view>);
    static_assert(std::is_same_v<detail::element_t<cut_view<true>>, std::string>);
    static_assert(walks_backward_v<cut_view<false>>);
    // Asks for iterator_concept and not iterator_category, because pieces are handed out by value,
    // which the older category rules do not allow for a bidirectional iterator.
    static_assert(std::is_same_v<decltype((named | cut(" ")).begin())::iterator_concept,
                                 std::bidirectional_iterator_tag>);
}

TEST(Cut, MakesSplitsPiecesEitherWay) {
    struct row {
        std::string text;
        std::string separators;
    };
    // The separators form a set of characters, not one string: "a,b;c d" is cut at each of the
    // three, and naming the comma twice in ",," changes nothing.
    std::vector<row> const table{
        {"", ","},
        {",", ","},
        {"a", ","},
        {"a,b", ","},
        {"a,,b", ","},
        {",a,", ","},
        {"a,b;c d", ",; "},
        {";;", ",;"},
        {"a b", ""},
        {"x\0y\0"s, "\0"s},
        {"no separator", ","},
        {"a,b,", ",,"},
        {"one  two", " "},
        {"a;b,c", ";"},
    };
    for (row const& r : table) {
        SCOPED_TRACE(testing::Message() << '"' << r.text << "\" at \"" << r.separators << '"');
        pieces const expected = test::forward(r.text | split(r.separators));
        auto const view = r.text | cut(r.separators);
        EXPECT_EQ(as_strings(test::forward(view)), expected);
        EXPECT_EQ(as_strings(test::backward(view)), reversed(expected));
        EXPECT_EQ(view | count(), expected.size());
        EXPECT_EQ((view | last(2) | to<std::vector>()).size(),
                  expected.size() < 2 ? expected.size() : 2u);
        EXPECT_EQ(test::forward(std::string(r.text) | cut(r.separators)), expected)
            << "a temporary";
        // Runs to one beyond the number of pieces, so skipping exactly all of them and skipping
        // too many are both covered. The clamp on n keeps the expected range within the vector.
        for (std::size_t n = 0; n <= expected.size() + 1; ++n) {
            pieces const rest(expected.begin() + static_cast<std::ptrdiff_t>(
                                                     n < expected.size() ? n : expected.size()),
                              expected.end());
            EXPECT_EQ(as_strings(test::forward(view | skip(n))), rest) << "skip(" << n << ")";
        }
    }
}

TEST(Cut, HandsOutPiecesWhereTheyLieInTheText) {
    std::string const text = "ab,,cde,f";
    std::vector<std::pair<std::size_t, std::size_t>> places;
    for (std::string_view piece : text | cut(","))
        places.emplace_back(static_cast<std::size_t>(piece.data() - text.data()), piece.size());
    // An empty piece has a place too: the one between the two commas starts at offset 3 with size
    // 0, just before the second comma.
    EXPECT_EQ(places,
              (std::vector<std::pair<std::size_t, std::size_t>>{{0, 2}, {3, 0}, {4, 3}, {8, 1}}));
    // The viewed part is followed by ",f" in the full text and has no zero at its end, so the last
    // piece is right only if the view's length is respected.
    std::string_view const viewed(text.data() + 3, 4); // ",cde"
    auto const first = viewed | cut(",") | front();
    EXPECT_EQ(first->data(), text.data() + 3);
    EXPECT_EQ(*(viewed | cut(",") | back()), "cde");
    EXPECT_EQ((viewed | cut(",") | back())->data(), text.data() + 4);
}

TEST(Cut, ReadsCStringsToTheirZeroAndLiteralsWithoutIt) {
    char const* const c_string = "a,b";
    EXPECT_EQ(as_strings(test::forward(c_string | cut(","))), (pieces{"a", "b"}));
    EXPECT_EQ(as_strings(test::forward("a,b" | cut(","))), (pieces{"a", "b"}))
        << "no zero character after the last piece, unlike split";
    // Passed as a char const*, the same text would end at its first zero and give "a" alone. As an
    // array its length is known, so the inner zero stays.
    EXPECT_EQ(as_strings(test::forward("a\0b" | cut(","))), (pieces{"a\0b"s}))
        << "a literal is read whole, up to its last zero";
    char buffer[] = "x y";
    EXPECT_EQ(as_strings(test::forward(buffer | cut(" "))), (pieces{"x", "y"}));
}

TEST(Cut, KeepsATemporaryTextAliveAndHandsOutStringsOfIt) {
    auto const view =
        std::string("the temporary text is long enough to live on the heap") | cut(" ");
    auto const copy = view;
    // "the" and "temporary" are skipped. The result is an optional of std::string, not of a string
    // view, because the text belongs to the view.
    EXPECT_EQ(copy | skip(2) | front(), std::optional<std::string>("text"));
    pieces const words = view | reverse | take(2) | to<std::vector>();
    EXPECT_EQ(words, (pieces{"heap", "the"}));
    std::optional<std::string> const kept = std::string("a b") | cut(" ") | back();
    EXPECT_EQ(kept, "b") << "the piece outlives the view and its text";
}

TEST(Cut, TurnsAroundAtEitherEnd) {
    std::string const text = "a,b,c";
    auto walk = text | cut(",");
    ASSERT_TRUE(walk.last());
    EXPECT_EQ(walk.current(), "c");
    // A failed next() leaves the walk just past the last piece, so previous() comes back to "c"
    // and not to "b". The front behaves alike: after a failed previous(), next() returns to "a".
    EXPECT_FALSE(walk.next());
    ASSERT_TRUE(walk.previous());
    EXPECT_EQ(walk.current(), "c");
    ASSERT_TRUE(walk.previous() && walk.previous());
    EXPECT_EQ(walk.current(), "a");
    EXPECT_FALSE(walk.previous());
    ASSERT_TRUE(walk.next());
    EXPECT_EQ(walk.current(), "a");
    EXPECT_EQ(as_strings(test::forward(text | cut(",") | last(2))), (pieces{"b", "c"}));
}

TEST(Cut, CutsEachElementOfAViewInsideTransform) {
    std::vector<std::string> const log{"GET /a 200", "POST /b 404", "GET"};
    // The line must be taken by reference: the result is a string view into it, and a parameter
    // taken by value would be gone when the lambda returns. "GET" has a single piece, so skip(2)
    // leaves nothing and front gives an empty optional.
    auto const code = [](std::string const& line) { return line | cut(" ") | skip(2) | front(); };
    std::vector<std::optional<std::string_view>> const codes =
        log | transform(code) | to<std::vector>();
    ASSERT_EQ(codes.size(), 3u);
    EXPECT_EQ(codes[0], "200");
    EXPECT_EQ(codes[0]->data(), log[0].data() + 7) << "in place, in the named line";
    EXPECT_EQ(codes[1], "404");
    EXPECT_FALSE(codes[2]);
}

TEST(Cut, AllocatesNothingToMakeOrWalk) {
    std::string const text = "a text long enough to live on the heap, cut at spaces and commas";
    std::string_view const viewed = text;
    // Read after text is built, since that string allocates. From here to the comparison the loop
    // must not add to the count.
    std::size_t const before = allocations;
    std::size_t total = 0;
    for (int i = 0; i != 3; ++i) {
        auto const view = text | cut(" ,");
        for (std::string_view piece : view)
            total += piece.size();
        for (std::string_view piece : view | reverse)
            total += piece.size();
        // Covers the string view and C string routes as well, without building a std::string for
        // either. Adding everything to total gives the walks a result that the test goes on to
        // use.
        total += (viewed | cut(" ") | count()) + (text.c_str() | cut(",") | count());
        total += (text | cut(" ") | skip(3) | front())->size();
    }
    EXPECT_EQ(allocations, before);
    EXPECT_GT(total, 0u);
}
