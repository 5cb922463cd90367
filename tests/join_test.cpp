/*
 * Compares the text that `| join(separator)` makes with expected text, for containers, arrays,
 * views, ranges and single strings. Many tests fill a table of rows, where each join has already
 * run by the time one helper loop compares the results. Others take a std::ostringstream as the
 * model, also under a global locale that groups digits, or use element types that change or fail
 * their stream. The last test makes one allocation after another fail through the global operator
 * new and delete replaced here, which serve the whole program and fail nothing while fail_at is 0.
 */
#include <rill/join.hpp>
#include <rill/range.hpp>
#include <rill/take.hpp>

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdlib>
#include <ios>
#include <locale>
#include <new>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

using namespace std::string_literals;

namespace {

// The join runs while the table is being built, so one that throws ends the test before any row is
// compared; `what` names the row in a failure message.
struct row {
    char const* what;
    std::string joined;
    std::string expected;
};

void expect_rows(std::vector<row> const& table) {
    for (auto const& r : table)
        EXPECT_EQ(r.joined, r.expected) << r.what;
}

} // namespace

TEST(Join, WritesTheElementsWithTheSeparatorBetweenNeighbours) {
    std::array<char const*, 5> const words{"one", "two", "three", "four", "five"};
    std::vector<std::string> const one{"solo"};
    std::vector<int> const none;
    std::vector<char> const chars{'a', '\0', 'b'};
    // The s suffix keeps the literal's whole length. Without it the string would end at the first
    // zero and hold just "x", and the expected texts below need it for the same reason.
    std::vector<std::string> const with_zeros{"x\0y"s, "z"};
    std::vector<std::string> const empties{"", "", ""};
    std::vector<int> const ints{13, 15, 66};
    std::vector<long long> const negatives{-1, 0, -23, -9000000000LL};
    int const raw[3] = {7, 8, 9};

    // Separators stand only between neighbours, so three empty strings give two commas. range
    // includes both its ends: range(-1, 2) has four items.
    expect_rows({
        {"words", words | join("."), "one.two.three.four.five"},
        {"a view of words", container_view(words) | join("."), "one.two.three.four.five"},
        {"one element, no separator", one | join(","), "solo"},
        {"empty view", none | join(","), ""},
        {"empty view, view form", container_view(none) | join(","), ""},
        {"empty separator concatenates", words | join(""), "onetwothreefourfive"},
        {"multi-character separator", words | join(" <> "), "one <> two <> three <> four <> five"},
        {"chars, zero character included", chars | join(""), "a\0b"s},
        {"chars with a separator", chars | join("-"), "a-\0-b"s},
        {"strings keep their zero characters", with_zeros | join("+"), "x\0y+z"s},
        {"empty strings", empties | join(","), ",,"},
        {"ints in decimal", ints | join(","), "13,15,66"},
        {"negative integers", negatives | join(","), "-1,0,-23,-9000000000"},
        {"a built-in array of ints", raw | join(";"), "7;8;9"},
        {"a range", range(-1, 2) | join(", "), "-1, 0, 1, 2"},
    });
}

TEST(Join, LeavesAStringOnTheLeftUnchanged) {
    std::string const text = "a,b";
    std::string const with_zero = "x\0y"s;
    char const* const c_string = "p,q";
    static_assert(std::is_same_v<decltype("abc" | join(",")), std::string>);

    expect_rows({
        {"std::string", text | join("-"), "a,b"},
        {"temporary std::string", std::string("a,b") | join("-"), "a,b"},
        {"std::string with a zero character", with_zero | join(","), "x\0y"s},
        {"empty std::string", std::string() | join(","), ""},
        {"const char*", c_string | join("|"), "p,q"},
        {"string literal, not character by character", "abc" | join(","), "abc"},
        {"string literal, no terminating zero added", "abc" | join(""), "abc"},
        {"empty string literal", "" | join(","), ""},
    });
}

TEST(Join, ReadsAnArrayOfCharactersNoFurtherThanItsEnd) {
    // There is no zero to stop at, so a read that relies on one would run past the array; the
    // length has to come from the array's type.
    char const unterminated[] = {'p', 'q'};
    char const zero_inside[] = {'a', '\0', 'b'};
    char const just_zero[] = {'\0'};
    // Only the missing const sets this apart from the arrays above: a const array is one text,
    // this one is two elements and gets a separator.
    char changeable[] = {'x', 'y'};
    expect_rows({
        {"an array without a terminating zero is read to its end", unterminated | join("+"), "pq"},
        {"an array is read to its first zero", zero_inside | join("+"), "a"},
        {"an array of one zero", just_zero | join("+"), ""},
        {"an array that may change is a sequence of characters", changeable | join("+"), "x+y"},
    });
}

namespace {

/// What a fresh stream writes for the elements of v with "," between them.
template <class T>
std::string streamed(std::vector<T> const& v) {
    // One stream serves the whole vector. That equals a fresh stream for each element only while T
    // leaves no format behind, so a type such as number below does not fit here.
    std::ostringstream out;
    // Comparing i + 1 with the size, not i with size() - 1, avoids unsigned wrap-around.
    for (std::size_t i = 0; i < v.size(); ++i)
        out << v[i] << (i + 1 < v.size() ? "," : "");
    return out.str();
}

template <class T>
void expect_written_as_a_stream_writes(std::vector<T> const& v) {
    EXPECT_EQ(v | join(","), streamed(v)) << typeid(T).name();
}

} // namespace

TEST(Join, WritesEachElementAsAStreamWould) {
    // The limits matter because -INT_MIN does not fit an int, so its digits cannot be had by
    // simply negating it.
    expect_written_as_a_stream_writes(std::vector<int>{INT_MIN, -1, 0, 7, INT_MAX});
    expect_written_as_a_stream_writes(std::vector<long long>{LLONG_MIN, LLONG_MAX});
    expect_written_as_a_stream_writes(std::vector<unsigned long long>{0, ULLONG_MAX});
    expect_written_as_a_stream_writes(std::vector<short>{SHRT_MIN, SHRT_MAX});
    expect_written_as_a_stream_writes(std::vector<unsigned short>{0, USHRT_MAX});
    expect_written_as_a_stream_writes(std::vector<char>{'a', '\0', '\xff'});
    // Streams write signed and unsigned char as characters, so 200 is one byte here and not three
    // digits.
    expect_written_as_a_stream_writes(std::vector<signed char>{-5, 'x'});
    expect_written_as_a_stream_writes(std::vector<unsigned char>{200, 'y'});
    // Without boolalpha a stream writes 1 and 0, so the text is "1,0".
    expect_written_as_a_stream_writes(std::vector<bool>{true, false});
    expect_written_as_a_stream_writes(std::vector<double>{0.5, -2.0, 1e20});
    expect_written_as_a_stream_writes(std::vector<char const*>{"one", "", "three"});
    expect_written_as_a_stream_writes(std::vector<std::string>{"x\0y"s, "z"});
}

TEST(Join, TakesANullCStringAsTheEmptyText) {
    // Inserting a null char pointer into a standard stream breaks its precondition, so the texts
    // are spelled out here instead of taken from streamed(). A null still counts as an item and
    // keeps the separators on both sides.
    std::vector<char const*> const words{"a", nullptr, "b"};
    std::vector<char*> const changeable{nullptr};
    std::vector<unsigned char const*> const bytes{nullptr, nullptr};
    char const* const none = nullptr;
    expect_rows({
        {"in a container", words | join(","), "a,,b"},
        {"in a view that is walked", container_view(words) | take(3) | join(","), "a,,b"},
        {"a pointer to characters that may change", changeable | join(","), ""},
        {"a pointer to unsigned characters", bytes | join(","), ","},
        {"on the left", none | join(","), ""},
    });
}

TEST(Join, TakesAStringViewAsOneText) {
    std::string_view const text = "a,b";
    std::vector<std::string_view> const views{"x", "", "yz"};
    std::vector<std::string_view> const nulls{std::string_view(), "a", std::string_view()};
    expect_rows({
        {"on the left, not character by character", text | join("-"), "a,b"},
        {"a temporary on the left", std::string_view("abc") | join(","), "abc"},
        {"an empty one on the left", std::string_view() | join(","), ""},
        {"elements, each one item", views | join("+"), "x++yz"},
        {"null ones, with a character between", nulls | join(","), ",a,"},
        {"null ones, with text between", nulls | join("<>"), "<>a<>"},
        {"null ones, with nothing between", nulls | join(""), "a"},
        {"elements of a view that is walked", container_view(views) | take(2) | join("+"), "x+"},
    });
}

// --- each element as a fresh stream writes it ----------------------------------------------------

namespace {

/// Groups digits by three with an apostrophe, as some national locales do.
struct digits_in_threes : std::numpunct<char> {
    char do_thousands_sep() const override { return '\''; }
    // The character's value 3 is the group size, not the digit '3'. The last size repeats for all
    // higher groups, so 1234567 becomes 1'234'567.
    std::string do_grouping() const override { return "\3"; }
};

/// Makes a locale that groups digits the global one while it lives.
class grouping_locale {
public:
    // std::locale::global returns the locale it replaces, which old_ keeps for the destructor. The
    // new locale owns the facet and deletes it with its last reference.
    grouping_locale()
        : old_(std::locale::global(std::locale(std::locale::classic(), new digits_in_threes))) {}
    ~grouping_locale() { std::locale::global(old_); }
    grouping_locale(grouping_locale const&) = delete;
    grouping_locale& operator=(grouping_locale const&) = delete;

private:
    std::locale old_;
};

} // namespace

TEST(Join, WritesIntegersInTheGlobalLocaleAsAStreamWould) {
    std::vector<int> const ints{1234567, -1000, 999};
    std::vector<unsigned long long> const big{ULLONG_MAX};
    // A stream takes the global locale when it is constructed, so this object must come before
    // every join and streamed() call below. It needs a name, since a temporary would restore the
    // old locale at the semicolon.
    grouping_locale const grouping;
    ASSERT_EQ(streamed(ints), "1'234'567,-1'000,999") << "the locale is in effect";
    expect_rows({
        {"a container", ints | join(","), "1'234'567,-1'000,999"},
        {"a view that is walked", container_view(ints) | take(3) | join(","),
         "1'234'567,-1'000,999"},
        {"one-character and longer separators alike", ints | join(", "), "1'234'567, -1'000, 999"},
        {"unsigned long long", big | join(","), streamed(big)},
        {"a range", range(999, 1000) | join(";"), "999;1'000"},
        {"characters are no numbers", std::vector<char>{'1', '2'} | join(""), "12"},
    });
}

namespace {

/// Written in hexadecimal where it says so, which it leaves set on the stream.
struct number {
    int value;
    bool hex;
};
std::ostream& operator<<(std::ostream& out, number const& n) {
    if (n.hex)
        out << std::hex << std::showbase;
    return out << n.value;
}

/// Fails the stream it is written to where its value is negative.
struct refused {
    int value;
};
std::ostream& operator<<(std::ostream& out, refused const& r) {
    // setstate throws only if the stream's exception mask has failbit. Otherwise the failure is a
    // mere state, which whoever writes the element has to check.
    if (r.value < 0)
        out.setstate(std::ios_base::failbit);
    else
        out << r.value;
    return out;
}

} // namespace

TEST(Join, WritesEachElementInTheFormatOfAFreshStream) {
    // The plain 255 follows a hexadecimal one on purpose: on a shared stream it would come out as
    // 0xff.
    std::vector<number> const numbers{{255, true}, {255, false}, {16, true}};
    EXPECT_EQ(numbers | join(","), "0xff,255,0x10")
        << "the format one element leaves does not reach the next";
}

TEST(Join, AnElementThatFailsTheStreamThrows) {
    std::vector<refused> const values{{1}, {-2}, {3}};
    std::vector<refused> const fine{{1}, {2}};
    EXPECT_THROW(static_cast<void>(values | join(",")), std::ios_base::failure);
    EXPECT_THROW(static_cast<void>(container_view(values) | take(3) | join(",")),
                 std::ios_base::failure);
    // No later element is written after this one, so its failure has to be noticed without the
    // help of a next write.
    EXPECT_THROW(static_cast<void>(std::vector<refused>{{-1}} | join(",")), std::ios_base::failure)
        << "the last element too";
    EXPECT_EQ(fine | join(","), "1,2");
}

// --- a stream that runs out of memory
// -------------------------------------------------------------

namespace {

/// Fails the allocation with this number (counting from 1 once armed); 0 never fails.
std::size_t fail_at = 0;
// Moves only while fail_at is not 0, and has to be set to 0 before each new attempt.
std::size_t allocations = 0;

} // namespace

namespace {

void* allocate(std::size_t size) {
    // Testing for equality makes exactly one allocation fail: with fail_at 3, the first two
    // succeed, the third throws and the fourth succeeds again, so code that handles the failure
    // can still allocate.
    if (fail_at != 0 && ++allocations == fail_at)
        throw std::bad_alloc();
    // malloc(0) may return null, which would look like exhausted memory, so at least one byte is
    // requested.
    if (void* p = std::malloc(size != 0 ? size : 1))
        return p;
    throw std::bad_alloc();
}

void deallocate(void* p) noexcept {
    std::free(p);
}

} // namespace

// Memory from here comes from malloc, so both forms of operator delete below must be replaced
// along with it and end in free.
void* operator new(std::size_t size) {
    return allocate(size);
}
void operator delete(void* p) noexcept {
    deallocate(p);
}
void operator delete(void* p, std::size_t) noexcept {
    deallocate(p);
}

TEST(Join, AnAllocationThatFailsInsideTheStreamReachesTheCaller) {
    // Doubles are written through a std::stringstream.
    std::vector<double> const values{0.5, 1.25, 3.0, 1e300};
    std::string const whole = values | join(" ; ");
    ASSERT_EQ(whole, "0.5 ; 1.25 ; 3 ; 1e+300");
    // Each round fails the next allocation. If a join makes three, rounds 1 to 3 fail one each;
    // round 4 counts only three, and 3 < 4 ends the loop.
    for (std::size_t k = 1;; ++k) {
        allocations = 0;
        fail_at = k;
        bool threw = false;
        std::string text;
        try {
            text = values | join(" ; ");
        } catch (std::bad_alloc const&) {
            threw = true;
        } catch (std::ios_base::failure const&) {
            threw = true; // how libc++ reports some failures of a stream's buffer
        }
        // Disarmed before the checks, because the test framework allocates too and must not meet
        // the failure.
        fail_at = 0;
        if (threw)
            continue;
        // No exception came out, so either nothing failed or the failure was absorbed on the way;
        // in both cases a shortened text would be wrong.
        EXPECT_EQ(text, whole) << "with allocation " << k << " failing, a whole text or none";
        if (allocations < k)
            break; // the k-th allocation never came: every one has failed once
    }
}
