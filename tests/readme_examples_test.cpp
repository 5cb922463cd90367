// The examples of README.md, each run and compared with the output the README shows. The last test
// checks that every code and output block of the README appears, line for line, in this file, the
// consumer program or the demo, so the README cannot drift from what is tested.
#include <rill.hpp>

#include "test_support.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdio> // std::remove
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <numeric>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

// clang 14 cannot compile libstdc++ 12's <ranges>, and libc++ 14 has no views yet.
#if __cplusplus >= 202002L && !(defined(__clang__) && defined(__GLIBCXX__) && __clang_major__ < 16) && \
    !(defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 16000)
#define RILL_README_STD_VIEWS 1
#include <ranges>
#else
// With the value 0 the BesideOtherLibraries test is compiled out, but its lines remain in this
// file as text, so EveryBlockIsTested can still find the README blocks that it mirrors.
#define RILL_README_STD_VIEWS 0
#endif

namespace {

/// An expected output written as a raw string that starts on the line after R"(.
std::string text(char const* raw) {
    // The literal begins with the line break that follows R"(, and adding 1 steps over it. raw
    // must therefore hold at least one character, since with an empty string the pointer would
    // move past the terminator. The final line break is kept, because the captured output ends
    // with one as well.
    return raw + 1;
}

} // namespace

// --- the differences from the standard library
// ------------------------------------------------------------------

TEST(ReadmeDifferences, ViewsAreReadOnly) {
    // The body doubles as README text. EveryBlockIsTested looks for unbroken runs of lines, so a
    // line or comment added in the middle of such a run makes that test fail even when the output
    // is still right. Changed indentation does no harm.
    auto const example = [] {
        std::vector<int> prices{120, 80, 45, 300};
        // for (int& p : prices | take(2)) p /= 2; // does not compile: the elements are const
        std::for_each(prices.begin(), prices.begin() + 2, [](int& p) { p /= 2; }); // in place
        auto const doubled = prices | transform([](int p) { return 2 * p; }) | to<std::vector>();
        prices | print;
        doubled | print;
    };
    // The division goes through the vector's own iterators and reaches two elements: 120 / 2 = 60
    // and 80 / 2 = 40. doubled is built after that, so it starts from the halved prices and begins
    // with 120 and 80 again, followed by 2 * 45 = 90 and 2 * 300 = 600.
    EXPECT_EQ(test::output_of(example), text(R"(
60,40,45,300
120,80,90,600
)"));
    // What the commented line says: over a container that is not const, still const references.
    std::vector<int> prices{120, 80};
    static_assert(std::is_same_v<decltype(*(prices | take(2)).begin()), int const&>);
    // The same check with no adaptor in between: the constness is already there in the view of the
    // container, before take is involved.
    static_assert(std::is_same_v<decltype(*container_view(prices).begin()), int const&>);
}

// --- the quick tour
// --------------------------------------------------------------------------------

TEST(ReadmeTour, SourcesAndPrint) {
    auto const example = [] {
        std::vector<int> const numbers{1, 2, 3, 4, 5};
        numbers | print;
        int const raw[] = {6, 7, 8};
        raw | print;
        range(1, 5) | print;
        std::string const word = "rill";
        word | print;
    };
    // range includes its upper bound, so range(1, 5) ends with 5. A std::string piped straight
    // into print comes out in one piece, without commas between its letters.
    EXPECT_EQ(test::output_of(example), text(R"(
1,2,3,4,5
6,7,8
1,2,3,4,5
rill
)"));
}

TEST(ReadmeTour, Reverse) {
    auto const example = [] {
        std::vector<std::string> const words{"one", "two", "three"};
        words | reverse | print;
        std::string const word = "rill";
        word | reverse | print;
    };
    // After reverse the string is a sequence of separate char elements, so print puts commas
    // between them, unlike the plain word | print in SourcesAndPrint.
    EXPECT_EQ(test::output_of(example), text(R"(
three,two,one
l,l,i,r
)"));
}

TEST(ReadmeTour, MatchAndGrep) {
    auto const example = [] {
        auto const is_even = [](int n) { return n % 2 == 0; };
        range(1, 10) | match(is_even) | print;
        std::vector<std::string> const fruit{"apple", "banana", "cherry", "date"};
        fruit | grep("an|rr") | print;
        fruit | grep("^[a-c]") | print;
    };
    // A grep pattern may match anywhere in an element: an|rr finds "an" in banana and "rr" in
    // cherry, and neither in apple or date. The ^ in the second pattern ties the match to the
    // first letter, which leaves out date alone.
    EXPECT_EQ(test::output_of(example), text(R"(
2,4,6,8,10
banana,cherry
apple,banana,cherry
)"));
}

TEST(ReadmeTour, Filter) {
    auto const example = [] {
        auto const is_even = [](int n) { return n % 2 == 0; };
        range(1, 10) | filter(is_even) | print; // filter removes what the predicate accepts
    };
    EXPECT_EQ(test::output_of(example), text(R"(
1,3,5,7,9
)"));
}

TEST(ReadmeTour, TakeLastSkip) {
    auto const example = [] {
        range(1, 10) | take(3) | print;
        range(1, 10) | last(3) | print;
        range(1, 10) | skip(7) | print;
        range(1, 10) | skip(2) | take(3) | print;
    };
    // Adaptors apply from left to right: skip(2) leaves 3 to 10, then take(3) ends after 5.
    // last(3) and skip(7) agree here because the range has ten elements.
    EXPECT_EQ(test::output_of(example), text(R"(
1,2,3
8,9,10
8,9,10
3,4,5
)"));
}

TEST(ReadmeTour, TakeWhileSkipWhile) {
    auto const example = [] {
        std::vector<int> const readings{3, 5, 8, 13, 4, 2};
        auto const low = [](int n) { return n < 10; };
        readings | take_while(low) | print;
        readings | skip_while(low) | print;
        readings | skip_while(low) | reverse | print;
    };
    // Both adaptors cut at 13, the first reading that is not below 10. The later 4 and 2 are below
    // 10 again, yet take_while does not resume for them and skip_while does not drop them. Walking
    // backwards keeps the same cut and so stops at 13, not at 8.
    EXPECT_EQ(test::output_of(example), text(R"(
3,5,8
13,4,2
2,4,13
)"));
}

TEST(ReadmeTour, Concat) {
    auto const example = [] {
        std::vector<std::string> const first{"one", "two"};
        first | concat(std::vector<std::string>{"three"}) | print;
        range(1, 3) | concat(range(7, 9)) | reverse | print;
        std::vector<long long> const big{10000000000};
        range(1, 2) | concat(big) | print; // int and long long elements: long long
    };
    // In reverse the second part comes first, from its end: 9,8,7 and then 3,2,1. The value
    // 10000000000 does not fit in a 32-bit int, so the last line would come out wrong if the
    // elements took the type of the first part.
    EXPECT_EQ(test::output_of(example), text(R"(
one,two,three
9,8,7,3,2,1
1,2,10000000000
)"));
}

TEST(ReadmeTour, Flatten) {
    auto const example = [] {
        std::vector<std::vector<int>> const rows{{1, 2}, {}, {3}};
        rows | flatten() | print;
        std::string const line = "to be";
        line | split(" ") | flatten() | reverse | print;
        range(1, 3) | transform([](int n) { return range(1, n); }) | flatten() | print;
    };
    // The empty row adds neither an element nor a comma. split removes the space, so reversing the
    // letters t,o,b,e gives e,b,o,t. In the third line the inner ranges are temporaries returned
    // by the lambda: 1, then 1,2, then 1,2,3.
    EXPECT_EQ(test::output_of(example), text(R"(
1,2,3
e,b,o,t
1,1,2,1,2,3
)"));
}

TEST(ReadmeTour, WindowsRunsAndDuplicates) {
    auto const example = [] {
        std::vector<int> const prices{3, 5, 4, 8, 8, 8, 2};
        auto const total = [](auto window) { return window | sum(); };
        prices | slide(3) | transform(total) | print;
        prices | pairwise() | transform([](auto p) { return p.second - p.first; }) | print;
        auto const rising = [](int a, int b) { return a <= b; };
        prices | chunk_by(rising) | transform([](auto run) { return run | join("+"); }) | print;
        prices | dedup() | print;
    };
    // Seven prices give 7 - 3 + 1 = 5 windows, the first being 3 + 5 + 4 = 12, and six
    // neighbouring pairs, the first being 5 - 3 = 2. chunk_by starts a new run where the predicate
    // fails between neighbours, at 5 to 4 and at 8 to 2. Equal neighbours satisfy <=, so the three
    // 8s stay in one run, while dedup reduces them to one.
    EXPECT_EQ(test::output_of(example), text(R"(
12,17,20,24,18
2,-1,4,0,0,-6
3+5,4+8+8+8,2
3,5,4,8,2
)"));
}

TEST(ReadmeTour, FilterMapAndScan) {
    auto const example = [] {
        std::vector<std::string> const fields{"12", "x", "7", "", "30"};
        auto const as_number = [](std::string const& s) -> std::optional<int> {
            if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos)
                return std::nullopt;
            return std::stoi(s);
        };
        fields | filter_map(as_number) | print;
        fields | filter_map(as_number) | scan(0, [](int sum, int n) { return sum + n; }) | print;
    };
    // as_number turns away "x" and the empty field before std::stoi sees them, since std::stoi
    // throws when there is no number to read. filter_map drops the empty results and unwraps the
    // others. scan gives the sum after each element and not the starting 0: 12, 12 + 7 = 19, 19 +
    // 30 = 49.
    EXPECT_EQ(test::output_of(example), text(R"(
12,7,30
12,19,49
)"));
}

TEST(ReadmeTour, CycleZipWithAndSeparators) {
    auto const example = [] {
        std::vector<std::string> const turns{"ada", "grace", "alan"};
        turns | cycle() | take(5) | print;
        std::vector<int> const a{1, 2, 3};
        std::vector<int> const b{10, 20, 30, 40};
        a | zip_with([](int x, int y) { return x * y; }, b) | print;
        std::vector<std::string> const words{"to", "be", "or"};
        std::cout << (words | flatten(", ") | join("")) << '\n';
        std::vector<std::vector<int>> const rows{{1, 2}, {3}};
        rows | flatten(0) | print;
    };
    // cycle has no end of its own here, so take(5) bounds it. zip_with stops with the shorter
    // input: the 40 in b has no partner, which leaves 1 * 10, 2 * 20 and 3 * 30. flatten with an
    // argument puts the separator between the inner ranges and not after the last one, so the 0
    // stands only between 2 and 3.
    EXPECT_EQ(test::output_of(example), text(R"(
ada,grace,alan,ada,grace
10,40,90
to, be, or
1,2,0,3
)"));
}

TEST(ReadmeTour, TransformAndConvert) {
    auto const example = [] {
        std::vector<std::string> const words{"one", "three", "five"};
        words | transform([](std::string const& word) { return word.size(); }) | print;
        range(1, 4) | convert([](int n) { return n * 0.5; }) | print;
    };
    // The products are doubles, and the whole ones are written without a decimal point, as streams
    // do by default: 2 * 0.5 appears as 1.
    EXPECT_EQ(test::output_of(example), text(R"(
3,5,4
0.5,1,1.5,2
)"));
}

TEST(ReadmeTour, Join) {
    auto const example = [] {
        std::string const listed = range(1, 5) | join(", ");
        std::cout << listed << '\n';
        std::vector<std::string> const path{"usr", "local", "include"};
        std::cout << "/" + (path | join("/")) << '\n';
    };
    // join returns the text without a line break, so the example adds its own. The parentheses
    // around path | join("/") are needed because + binds more tightly than |. The same holds for
    // << in the other examples.
    EXPECT_EQ(test::output_of(example), text(R"(
1, 2, 3, 4, 5
/usr/local/include
)"));
}

TEST(ReadmeTour, Split) {
    auto const example = [] {
        std::string const line = "red,green;blue,,white";
        auto const pieces = line | split(",;"); // cuts at ',' and at ';'
        std::cout << (pieces | join(" | ")) << '\n';
        std::cout << std::distance(pieces.begin(), pieces.end()) << " pieces\n";
        pieces | take(3) | print;
    };
    // Four separators give five pieces, because the two commas in a row enclose an empty piece and
    // it is kept. It shows in the joined line as two spaces between bars.
    EXPECT_EQ(test::output_of(example), text(R"(
red | green | blue |  | white
5 pieces
red,green,blue
)"));
}

TEST(ReadmeTour, SplitOfOtherElements) {
    auto const example = [] {
        std::cout << (range(8, 12) | split("1") | join("|")) << '\n'; // cuts the text 89101112
        std::vector<std::string> const words{"ab", "c,d"};
        std::cout << (words | split(",") | join("|")) << '\n'; // cuts abc,d: no space between words
        auto const cut_alone = [](std::string const& word) { return word | split(","); };
        std::cout << (words | transform(cut_alone) | flatten() | join("|")) << '\n';
    };
    // The digits 8,9,10,11,12 run together as 89101112, and a cut at each 1 leaves 89, 0, two
    // empty pieces and 2. For words the element border is no cut either, so "ab" and "c" merge
    // into abc. Splitting inside transform handles each word alone and keeps them apart.
    EXPECT_EQ(test::output_of(example), text(R"(
89|0|||2
abc|d
ab|c|d
)"));
}

TEST(ReadmeTour, Lines) {
    auto const example = [] {
        std::istringstream in("apple\r\nfig\r\nbanana\r\n");
        auto const fruit = lines(in, line_end::trim_cr); // reads the stream now, once
        fruit | print;
        fruit | reverse | take(2) | print;
        auto const long_name = [](std::string const& s) { return s.size() > 3; };
        std::cout << (fruit | match(long_name) | join(" and ")) << '\n';
    };
    // trim_cr matters for more than the printout: with its carriage return "fig" would have four
    // characters and pass long_name. The three walks use the lines that were kept, as the stream
    // itself has already been read.
    EXPECT_EQ(test::output_of(example), text(R"(
apple,fig,banana
banana,fig
apple and banana
)"));
}

// The inner braces end the life of the ofstream, which flushes and closes the file before
// read_lines opens it.
TEST(ReadmeTour, ReadLinesCutContains) {
    auto const example = [] {
        {
            std::ofstream file("access.log");
            file << "1.2.3.4 - - [24/Dec/2026:10:00:00 +0000] \"GET / HTTP/1.1\" 200 5\n"
                 << "1.2.3.5 - - [24/Dec/2026:10:00:01 +0000] \"GET /a HTTP/1.1\" 404 0\n"
                 << "1.2.3.4 - - [24/Dec/2026:10:00:02 +0000] \"PUT /b HTTP/1.1\" 200 9\n";
        }
        auto const log = read_lines("access.log"); // opens the file to check it, reads no line yet
        std::cout << (log | count()) << " lines\n";
        auto const status = [](std::string const& line) { return line | cut(" ") | skip(8) | front(); };
        std::map<std::string, int> codes;
        log | contains("\"GET ") | transform(status) | [&codes](std::optional<std::string_view> code) {
            if (code)
                ++codes[std::string(*code)]; // a piece lives as long as its line: keep a copy
        };
        for (auto const& [code, n] : codes)
            std::cout << code << ": " << n << '\n';
    };
    // Cut at spaces, a log line has its status as the ninth piece, hence skip(8) and front().
    // front() gives an optional that is empty for a line with fewer pieces, and the sink passes
    // over such a line. Two lines carry 200, but one of them is a PUT request that contains drops,
    // so its count is 1. std::map puts the codes in order.
    EXPECT_EQ(test::output_of(example), text(R"(
3 lines
200: 1
404: 1
)"));
    // EXPECT_EQ does not leave the test when it fails, so the file is removed after a wrong output
    // too. By now the example has returned and its view of the file is gone.
    std::remove("access.log");
}

TEST(ReadmeTour, Cut) {
    auto const example = [] {
        std::string const csv = "name,,age";
        for (std::string_view field : csv | cut(","))
            std::cout << '[' << field << ']';
        std::cout << '\n';
        csv | cut(",") | reverse | print;
        auto const kept = std::string("a b c") | cut(" ") | to<std::vector>(); // std::strings
        std::cout << kept.size() << " pieces, the last " << kept.back() << '\n';
    };
    // The empty field between the two commas is kept, as [] shows. The source of kept is a
    // temporary that ends with its statement, so views into it would dangle by the time back() is
    // read. This is why the vector has to hold strings of its own.
    EXPECT_EQ(test::output_of(example), text(R"(
[name][][age]
age,,name
3 pieces, the last c
)"));
}

TEST(ReadmeTour, SteppedRange) {
    auto const example = [] {
        range(1, 10, 3) | print;
        range(1, 9, 3) | print;
        range(10, 1, -3) | print;
        range(10u, 0u, -5) | reverse | print; // unsigned ranges count down with a signed step
        range(0ull, ~0ull, 1ull << 62) | skip(3) | print; // no overflow at the limits
    };
    // The bound is part of the range only if a step lands on it: 1 + 3 * 3 = 10 does, while
    // range(1, 9, 3) ends at 7 because 10 would pass 9. In the last line the fourth value is 3 *
    // 2^62 = 13835058055282163712. One more step would wrap round to 0 in 64 bits, and the single
    // printed value shows that the walk ends there.
    EXPECT_EQ(test::output_of(example), text(R"(
1,4,7,10
1,4,7
10,7,4,1
0,5,10
13835058055282163712
)"));
}

TEST(ReadmeTour, FinishingAPipeline) {
    auto const example = [] {
        std::vector<int> const numbers{3, 1, 4, 1, 5, 9, 2, 6};
        auto const odd = [](int n) { return n % 2 != 0; };
        std::vector<int> const kept = numbers | match(odd) | to<std::vector>();
        kept | print;
        std::cout << (numbers | count()) << ' ' << (numbers | sum()) << ' '
                  << (range(1, 5) | fold(1, [](int acc, int n) { return acc * n; })) << '\n';
        std::cout << *(numbers | minimum()) << ' ' << *(numbers | maximum()) << '\n';
        std::cout << std::boolalpha << (numbers | any_of([](int n) { return n > 8; })) << ' '
                  << *(numbers | find([](int n) { return n > 4; })) << '\n';
        std::cout << *(numbers | front()) << ' ' << *(numbers | back()) << ' '
                  << (numbers | skip(8) | front()).has_value() << '\n';
    };
    // The fold multiplies 1 to 5, starting from 1, which gives 120. The sinks that may find no
    // element return a result to be dereferenced: skip(8) leaves nothing of eight numbers, so
    // has_value() is false there. It is written as a word because std::boolalpha, set two
    // statements earlier, stays in force on the stream.
    EXPECT_EQ(test::output_of(example), text(R"(
3,1,1,5,9
8 31 120
1 9
true 5
3 6 false
)"));
}

TEST(ReadmeTour, Enumerate) {
    auto const example = [] {
        std::vector<std::string> const words{"one", "two", "three"};
        for (auto [i, word] : words | enumerate())
            std::cout << i << ' ' << word << '\n';
        words | enumerate() | reverse | print;
    };
    // The index belongs to the element and is not a count of steps taken, so "three" keeps its 2
    // when the walk runs backwards.
    EXPECT_EQ(test::output_of(example), text(R"(
0 one
1 two
2 three
2:three,1:two,0:one
)"));
}

TEST(ReadmeTour, Zip) {
    auto const example = [] {
        std::vector<std::string> const names{"ada", "grace", "alan"};
        std::vector<int> const years{1815, 1906};
        auto const born = [](auto const& p) { return p.first + " " + std::to_string(p.second); };
        names | zip(years) | transform(born) | print;
        zip(names, range(1, 10), names | reverse) | transform([](auto const& t) {
            return std::to_string(std::get<1>(t)) + ":" + std::get<0>(t) + "/" + std::get<2>(t);
        }) | print;
    };
    // zip ends with its shortest input: alan has no year and is left out, and range(1, 10) is cut
    // to three. Two inputs are read through first and second, three through std::get. The middle
    // name meets itself in the reversed list, hence 2:grace/grace.
    EXPECT_EQ(test::output_of(example), text(R"(
ada 1815,grace 1906
1:ada/alan,2:grace/grace,3:alan/ada
)"));
}

TEST(ReadmeTour, Chunk) {
    auto const example = [] {
        auto const joined = [](auto group) { return group | join("+"); };
        range(1, 7) | chunk(3) | transform(joined) | print;
        range(1, 7) | chunk(4) | reverse | transform(joined) | print;
    };
    // Groups are counted from the front in either direction. Reversed, the short group 5,6,7 comes
    // first and its elements keep their forward order. Counting from the back would have given
    // 4+5+6+7 instead.
    EXPECT_EQ(test::output_of(example), text(R"(
1+2+3,4+5+6,7
5+6+7,1+2+3+4
)"));
}

TEST(ReadmeTour, Stride) {
    auto const example = [] {
        range(0, 10) | stride(3) | print;
        range(0, 10) | stride(3) | reverse | print;
        std::vector<std::string> const letters{"a", "b", "c", "d", "e"};
        letters | stride(2) | print;
    };
    // The steps are counted from the first element, so the reversed walk has to begin at 9 and not
    // at 10, the last element of the range.
    EXPECT_EQ(test::output_of(example), text(R"(
0,3,6,9
9,6,3,0
a,c,e
)"));
}

TEST(ReadmeTour, CallablesAndDrivers) {
    auto const example = [] {
        range(1, 3) | [](int n) { std::cout << n * 10 << ';'; };
        std::cout << '\n';
        for_each(range(1, 3), [](int n) { std::cout << n << ';'; });
        std::cout << '\n';
        ::apply(range(1, 3), [](int n, bool is_first, bool is_last) {
            std::cout << (is_first ? "[" : "") << n << (is_last ? "]\n" : " ");
        });
    };
    // A callable at the end of a pipe receives the elements one by one. ::apply adds two flags: 1
    // arrives with is_first and opens the bracket, 3 arrives with is_last and closes it with the
    // line break, and 2 gets a space.
    EXPECT_EQ(test::output_of(example), text(R"(
10;20;30;
1;2;3;
[1 2 3]
)"));
}

TEST(ReadmeTour, Iteration) {
    auto const example = [] {
        std::vector<int> const numbers{3, 1, 4, 1, 5, 9, 2, 6};
        auto const big = numbers | filter([](int n) { return n < 4; }); // removes 3, 1, 1 and 2
        for (int n : big)
            std::cout << n << ';';
        std::cout << '\n';
        std::vector<int> const kept(big.begin(), big.end());
        std::cout << kept.size() << " kept, sum " << std::accumulate(big.begin(), big.end(), 0)
                  << '\n';
        auto const odd = std::find_if(big.begin(), big.end(), [](int n) { return n % 2 != 0; });
        std::cout << "first odd: " << *odd << " at " << std::distance(big.begin(), odd) << '\n';
        std::cout << "largest: " << *std::max_element(big.begin(), big.end()) << ", last: "
                  << *std::prev(big.end()) << '\n';
    };
    // What remains is 4,5,9,6 with the sum 24, and 5 stands at distance 1. The view is walked
    // several times, each walk starting from begin() again. std::prev needs iterators that can
    // step back from end().
    EXPECT_EQ(test::output_of(example), text(R"(
4;5;9;6;
4 kept, sum 24
first odd: 5 at 1
largest: 9, last: 6
)"));
}

#if RILL_README_STD_VIEWS
TEST(ReadmeTour, BesideOtherLibraries) {
    auto const example = [] {
        std::vector<int> const numbers{1, 2, 3, 4, 5, 6};
        for (int n : numbers | std::views::reverse | std::views::take(2)) // the standard's own views
            std::cout << n << ';';
        std::cout << '\n';
        auto const odd = numbers | match([](int n) { return n % 2 != 0; });
        for (int n : odd | std::views::transform([](int n) { return n * 10; })) // over a rill view
            std::cout << n << ';';
        std::cout << '\n';
        std::views::iota(1, 6) | reverse | print; // a standard view as a source
    };
    // iota(1, 6) leaves out its upper bound, unlike range, so the reversed walk starts at 5. The
    // right operand of | decides which library handles the step, and so the two kinds can be mixed
    // in one example.
    EXPECT_EQ(test::output_of(example), text(R"(
6;5;
10;30;50;
5,4,3,2,1
)"));
}
#endif

TEST(ReadmeTour, ContainerViews) {
    auto const example = [] {
        std::vector<int> numbers{1, 2, 3};
        auto const in_place = container_view(numbers);  // refers to numbers
        auto const copy = container_copy_view(numbers); // owns a copy
        numbers[0] = 100;
        in_place | print;
        copy | print;
        std::string names[] = {"ada", "grace"};
        auto const array = ::to_array(names); // a std::array<std::string, 2>
        array | reverse | print;
    };
    // The assignment to numbers[0] comes after both views are made, and only the one that refers
    // to the vector shows 100. ::to_array is qualified because the std::string elements would let
    // an unqualified call find std::to_array in C++20 as well.
    EXPECT_EQ(test::output_of(example), text(R"(
100,2,3
1,2,3
grace,ada
)"));
}

TEST(ReadmeTour, EndlessSources) {
    auto const example = [] {
        range(1) | take(5) | print;
        repeat('-', 3) | print;
        repeat(0) | take(2) | print;
        iterate(1, [](int n) { return 2 * n; }) | take(6) | print;
        auto const counter = generate([n = 10]() mutable { return n++; }) | take(3);
        counter | print;
        counter | print; // a second walk starts again
    };
    // take puts the end on range(1), repeat(0), iterate and generate, while repeat('-', 3) brings
    // its own count. iterate gives its start value first, then 2, 4 and so on. The lambda in
    // generate changes its own n, yet the second walk prints 10 again and not 13.
    EXPECT_EQ(test::output_of(example), text(R"(
1,2,3,4,5
-,-,-
0,0
1,2,4,8,16,32
10,11,12
10,11,12
)"));
}

TEST(ReadmeTour, SortingAndCountingSinks) {
    auto const example = [] {
        std::vector<int> const scores{7, 3, 9, 3, 5, 9, 1};
        scores | sorted() | print;
        scores | top(3) | print;
        auto const [low, high] = *(scores | minmax());
        std::cout << low << ".." << high << '\n';
        std::vector<std::string> const words{"fig", "pear", "kiwi", "apple", "plum"};
        auto const length = [](std::string const& w) { return w.size(); };
        for (auto const& [size, n] : words | count_by(length))
            std::cout << size << " letters: " << n << '\n';
        auto const initial = [](std::string const& w) { return w[0]; };
        for (auto const& [first, group] : words | group_by(initial))
            std::cout << first << ": " << (group | join(" ")) << '\n';
    };
    // top gives the largest first and keeps duplicates, hence 9,9,7. count_by and group_by come
    // out in ascending order of their keys, not in order of appearance. Inside a group the input
    // order stays: pear before plum.
    EXPECT_EQ(test::output_of(example), text(R"(
1,3,3,5,7,9,9
9,9,7
1..9
3 letters: 1
4 letters: 3
5 letters: 1
a: apple
f: fig
k: kiwi
p: pear plum
)"));
}

TEST(ReadmeTour, PrintingElsewhere) {
    auto const example = [] {
        std::ostringstream log;
        range(1, 3) | print(log);
        log << "squares: " << (range(1, 4) | transform([](int n) { return n * n; })) << '.';
        std::cout << log.str() << '\n';
    };
    // print(log) ends its line, whereas << on a view writes the elements alone, so the full stop
    // follows 16 directly.
    EXPECT_EQ(test::output_of(example), text(R"(
1,2,3
squares: 1,4,9,16.
)"));
}

TEST(ReadmeTour, ReusablePipelines) {
    auto const example = [] {
        auto const is_odd = [](int n) { return n % 2 != 0; };
        auto const square = [](int n) { return n * n; };
        auto const odd_squares = match(is_odd) | transform(square);
        range(1, 9) | odd_squares | print;
        range(1, 99) | (odd_squares | take(3)) | print;
        auto const n_odd = match(is_odd) | count();
        std::cout << (std::vector<int>{1, 2, 3} | n_odd) << '\n';
    };
    // Without a source, | joins the steps into a pipeline that can be applied to several sources.
    // The parentheses around odd_squares | take(3) build the longer pipeline before the range
    // enters it. n_odd ends in a sink, so applying it gives a number: 1 and 3 are odd, which makes
    // 2.
    EXPECT_EQ(test::output_of(example), text(R"(
1,9,25,49,81
1,9,25
2
)"));
}

// --- writing your own view

namespace {

/// The Fibonacci numbers, without end.
class fibonacci {
    long long a_ = 0;
    long long b_ = 1;

public:
    bool first() {
        a_ = 0;
        b_ = 1;
        return true;
    }
    long long const& current() { return a_; }
    bool next() {
        long long const sum = a_ + b_;
        a_ = b_;
        b_ = sum;
        return true;
    }
};

/// The letters from a to e, walked either way.
class letters {
    char at_ = 'a';

public:
    bool first() {
        at_ = 'a';
        return true;
    }
    char const& current() { return at_; }
    bool next() {
        if (at_ == 'e')
            return false;
        ++at_;
        return true;
    }
    bool last() {
        at_ = 'e';
        return true;
    }
    bool previous() {
        if (at_ == 'a')
            return false;
        --at_;
        return true;
    }
};

} // namespace

// first() resets the pair to 0 and 1, so that a walk begins at the start, and next() moves it from
// (a, b) to (b, a + b): 0,1 then 1,1 then 1,2. next() never returns false, so each walk here needs
// a take to end it. Four even numbers take ten steps, up to 34.
TEST(ReadmeOwnView, AGeneratorPipedIntoTake) {
    auto const example = [] {
        fibonacci{} | take(10) | print;
        fibonacci{} | match([](long long n) { return n % 2 == 0; }) | take(4) | print;
        for (long long n : fibonacci{} | skip(5) | take(3))
            std::cout << n << ';';
        std::cout << '\n';
    };
    EXPECT_EQ(test::output_of(example), text(R"(
0,1,1,2,3,5,8,13,21,34
0,2,8,34
5;8;13;
)"));
}

// last() and previous() let a view be walked from its end. At either edge the step returns false
// and leaves the letter as it was, so at_ stays between a and e. last(2) still gives its elements
// in forward order.
TEST(ReadmeOwnView, AViewThatWalksBack) {
    auto const example = [] {
        letters{} | reverse | print;
        letters{} | last(2) | print;
    };
    EXPECT_EQ(test::output_of(example), text(R"(
e,d,c,b,a
d,e
)"));
}

// --- lifetimes
// ---------------------------------------------------------------------------------------

TEST(ReadmeLifetimes, NamedCallables) {
    auto const example = [] {
        struct above {
            int limit;
            bool operator()(int n) const { return n > limit; }
        };
        above big{3};
        std::vector<int> const numbers{1, 2, 3, 4, 5};
        auto const matched = numbers | match(big);   // refers to big
        auto const filtered = numbers | filter(big); // copies big
        big.limit = 1;
        matched | print;  // sees the new limit
        filtered | print; // still removes what is above 3
    };
    // The limit falls from 3 to 1 after both views are made and before either is walked, and the
    // predicate runs during the walk. matched then asks n > 1, while filtered still asks n > 3.
    // Since matched refers to big, big must outlive it.
    EXPECT_EQ(test::output_of(example), text(R"(
2,3,4,5
1,2,3
)"));
}

TEST(ReadmeLifetimes, Temporaries) {
    auto const example = [] {
        auto const evens = std::vector<int>{1, 2, 3, 4} | match([](int n) { return n % 2 == 0; });
        evens | print; // the view owns the vector it was given, and its own copy of the lambda
        auto const words = std::string("to be or not") | split(" ");
        words | last(2) | print; // the pieces are owned by the view too
    };
    // Both sources are temporaries that are gone once their statement ends, one line before the
    // view is printed.
    EXPECT_EQ(test::output_of(example), text(R"(
2,4
or,not
)"));
}

TEST(ReadmeLifetimes, WhatAResultHolds) {
    auto const example = [] {
        std::vector<std::string> const names{"ann", "bob"};
        auto const referring = names | enumerate() | to<std::vector>(); // refers to names
        auto const owning = std::string("cy dee") | split(" ") | enumerate() | to<std::vector>();
        std::cout << referring.back() << ' ' << owning.back() << '\n'; // the pieces were copied
        static_assert(
            std::is_same_v<decltype(referring), std::vector<indexed<std::string const&>> const>);
        static_assert(std::is_same_v<decltype(owning), std::vector<indexed<std::string>> const>);
    };
    // The two assertions fix the difference in the types: a result taken from the named vector
    // holds references, valid as long as names lives, and one taken from the temporary string
    // holds strings. Printing both after their statements have ended shows the values can still be
    // read.
    EXPECT_EQ(test::output_of(example), text(R"(
1:bob 1:dee
)"));
}

TEST(ReadmeLookup, QualifiedApply) {
    auto const example = [] {
        std::vector<std::string> const words{"x", "y", "z"};
        // Unqualified, apply(container_view(words), ...) would also find std::apply.
        ::apply(container_view(words), [](std::string const& word, bool, bool is_last) {
            std::cout << word << (is_last ? "\n" : " < ");
        });
    };
    EXPECT_EQ(test::output_of(example), text(R"(
x < y < z
)"));
}

// --- the README itself ---------------------------------------------------------------------------

namespace {

// A file that cannot be read is reported but does not stop the test. It yields an empty list, so
// blocks found only in that file are reported as well. std::getline leaves a carriage return in
// place, which trimmed removes later.
std::vector<std::string> lines_of(std::string const& path) {
    std::ifstream in(path);
    EXPECT_TRUE(in) << "cannot read " << path;
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

/// A line without the white space around it: blocks are compared with indentation ignored.
std::string trimmed(std::string const& line) {
    // The carriage return is in the set so that files with Windows line ends compare equal to the
    // others.
    std::size_t const begin = line.find_first_not_of(" \t\r");
    // Without this exit a blank line would call substr with npos as its start, which throws
    // std::out_of_range.
    if (begin == std::string::npos)
        return "";
    std::size_t const end = line.find_last_not_of(" \t\r");
    // end is the index of the last character kept, hence the 1: for "  ab " begin is 2, end is 3
    // and the length is 2.
    return line.substr(begin, end + 1 - begin);
}

// Works on its own copy of the list. Blank lines become empty strings and are not dropped, so a
// blank line inside a README block needs one at the same place in the source.
std::vector<std::string> trimmed(std::vector<std::string> lines) {
    for (auto& line : lines)
        line = trimmed(line);
    return lines;
}

// Tells whether needle is one unbroken run in haystack: the lines a, c are not found in a, b, c.
// An empty needle is found in a haystack with at least one line, but not in an empty one, where
// begin and end are equal.
bool contains(std::vector<std::string> const& haystack, std::vector<std::string> const& needle) {
    return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) !=
           haystack.end();
}

struct block {
    std::size_t line; // of the opening fence, counted from 1
    std::string info; // the word after the fence
    std::vector<std::string> lines;
};

// Both loops move the same index. The inner one stops on the closing fence and the outer ++i steps
// over it, so that it is not taken for the opening of another block. A block without a closing
// fence runs to the end of the list and is still returned.
std::vector<block> fenced_blocks(std::vector<std::string> const& lines) {
    std::vector<block> blocks;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // With position 0, rfind can match only at the very start of the line, which makes this a
        // test for a prefix. An indented fence is therefore not seen as one.
        if (lines[i].rfind("```", 0) != 0)
            continue;
        // The list counts from 0 and the reported line from 1. Trimming the rest of the fence
        // removes a carriage return that would keep the word from matching "cpp".
        block b{i + 1, trimmed(lines[i].substr(3)), {}};
        for (++i; i < lines.size() && lines[i].rfind("```", 0) != 0; ++i)
            b.lines.push_back(lines[i]);
        blocks.push_back(b);
    }
    return blocks;
}

// "a.cpp|b.cpp" gives two parts. A bar at the end adds no empty part, but two bars in a row do,
// and lines_of reports that empty path as unreadable.
std::vector<std::string> split_at_bars(std::string const& list) {
    std::vector<std::string> parts;
    std::istringstream in(list);
    for (std::string part; std::getline(in, part, '|');)
        parts.push_back(part);
    return parts;
}

} // namespace

TEST(Readme, EveryBlockIsTested) {
    // Each source is read and trimmed once and kept apart from the others, so a block counts as
    // found only if it lies whole within one file.
    std::vector<std::vector<std::string>> sources;
    for (auto const& path : split_at_bars(RILL_README_SOURCES))
        sources.push_back(trimmed(lines_of(path)));

    std::size_t checked = 0;
    // The README lines are passed on untrimmed, since a fence has to start its line. The blocks
    // hold copies, so they outlast the temporary list they were cut from.
    for (auto const& b : fenced_blocks(lines_of(RILL_README))) {
        // Shell commands are not checked here; code, CMake and output blocks are.
        if (b.info != "cpp" && b.info != "cmake" && b.info != "text")
            continue;
        // Counted after the filter, so a README with nothing but shell blocks leaves this at 0 and
        // fails the check at the end.
        ++checked;
        auto const wanted = trimmed(b.lines);
        bool const found = std::any_of(sources.begin(), sources.end(), [&](auto const& source) {
            return contains(source, wanted);
        });
        // A failed expectation lets the loop go on, so one run names each missing block with its
        // README line and first line of text. The empty() check is needed because front() must not
        // be called on an empty vector.
        EXPECT_TRUE(found) << "README.md:" << b.line << ": this " << b.info
                           << " block is in none of the tested files:\n"
                           << (b.lines.empty() ? "" : b.lines.front());
    }
    // Without this the test would pass having compared nothing, for example when the README is
    // empty or its fences use other words.
    EXPECT_NE(checked, 0u) << "README.md has no code blocks";
}
