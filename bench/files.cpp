// rill_files: rill's text sources and searches over a generated web-server log, each beside the
// hand loop (and GNU grep) it should keep up with, with Google Benchmark.
//
//   rill_files [--smoke] [--size_mb=N] [benchmark flags]
//
// The log (about 1.1 GB, 10 million lines, by default; 4 MB with --smoke) is written to a new
// temporary folder, which is deleted at the end. Each file benchmark runs its kernel in a child
// process, so that the child's peak resident memory (getrusage through wait4) is the kernel's
// own; the child also reports the kernel's wall time, which the benchmark takes as its time
// (manual time), and the bytes it read (/proc/self/io). grep runs as it is, in its own process,
// timed from start to exit. Before timing anything, every kernel's answer is compared with its
// hand loop's (and grep's), and a mismatch ends the run with status 1.
#include "workloads.hpp"

#include <rill/contains.hpp>
#include <rill/count.hpp>
#include <rill/cut.hpp>
#include <rill/front.hpp>
#include <rill/read_lines.hpp>
#include <rill/skip.hpp>
#include <rill/take.hpp>
#include <rill/to.hpp>
#include <rill/transform.hpp>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// --- the log -------------------------------------------------------------------------------------

struct lcg {
    std::uint64_t state = 0x2545f4914f6cdd1dULL;
    std::uint32_t next() {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::uint32_t>(state >> 33);
    }
    /// One of the choices, by their weights out of 100.
    template <std::size_t N>
    char const* pick(char const* const (&choices)[N], int const (&weights)[N]) {
        int r = static_cast<int>(next() % 100);
        for (std::size_t i = 0; i != N; ++i) {
            if (r < weights[i])
                return choices[i];
            r -= weights[i];
        }
        return choices[N - 1];
    }
};

/// Writes log lines to path until it holds at least bytes; answers how many lines it wrote.
std::uint64_t write_log(std::string const& path, std::uint64_t bytes) {
    static char const* const methods[] = {"GET", "POST", "HEAD", "PUT", "DELETE"};
    static int const method_weights[] = {72, 18, 5, 3, 2};
    static char const* const codes[] = {"200", "304", "404", "301", "500", "302", "403", "503"};
    static int const code_weights[] = {70, 10, 8, 4, 3, 2, 2, 1};
    static char const* const kinds[] = {"images/photo", "css/site", "js/app", "api/items", "page"};
    static int const kind_weights[] = {35, 10, 10, 25, 20};
    static char const* const agents[] = {"curl/8.5.0", "Mozilla/5.0 (X11; Linux x86_64)",
                                         "Wget/1.21", "Mozilla/5.0 (Windows NT 10.0)"};
    static int const agent_weights[] = {20, 40, 10, 30};
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr) {
        std::perror(path.c_str());
        std::exit(1);
    }
    lcg random;
    std::string block;
    std::uint64_t written = 0;
    std::uint64_t lines = 0;
    char line[512];
    while (written < bytes) {
        block.clear();
        while (block.size() < (1u << 20) && written + block.size() < bytes) {
            std::uint32_t const a = random.next();
            unsigned const second = 10 + random.next() % 50;
            int const n = std::snprintf(
                line, sizeof line,
                "%u.%u.%u.%u - - [24/Dec/2026:%02u:%02u:%02u +0000] \"%s /%s/%u HTTP/1.1\" %s "
                "%u \"-\" \"%s\"\n",
                a >> 24, (a >> 16) & 255, (a >> 8) & 255, a & 255,
                static_cast<unsigned>((lines / 360000) % 24),
                static_cast<unsigned>((lines / 6000) % 60), second,
                random.pick(methods, method_weights), random.pick(kinds, kind_weights),
                random.next() % 100000, random.pick(codes, code_weights), random.next() % 90000,
                random.pick(agents, agent_weights));
            block.append(line, static_cast<std::size_t>(n));
            ++lines;
        }
        std::fwrite(block.data(), 1, block.size(), out);
        written += block.size();
    }
    std::fclose(out);
    return lines;
}

// --- the kernels, each a function from the path to a checksum ------------------------------------

using top_codes = std::vector<std::pair<std::string, std::uint64_t>>;

/// The five most frequent codes, most frequent first, ties by code.
template <class Map>
top_codes top_five(Map const& counts) {
    top_codes all(counts.begin(), counts.end());
    auto const more = [](auto const& a, auto const& b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    };
    std::size_t const n = std::min<std::size_t>(5, all.size());
    std::partial_sort(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(n), all.end(), more);
    all.resize(n);
    return all;
}

std::uint64_t checksum(top_codes const& top) {
    std::uint64_t sum = 0;
    for (auto const& [code, n] : top)
        sum = sum * 1000003 + std::stoull(code) * 1000000007ULL + n;
    return sum;
}

struct string_hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
};
using code_counts = std::unordered_map<std::string, std::uint64_t, string_hash, std::equal_to<>>;

void tally(code_counts& counts, std::string_view code) {
    auto const found = counts.find(code);
    if (found == counts.end())
        counts.emplace(std::string(code), 1);
    else
        ++found->second;
}

std::uint64_t nothing(std::string const&) {
    return 0;
}

std::uint64_t count_rill(std::string const& path) {
    return read_lines(path) | count();
}

std::uint64_t count_getline(std::string const& path) {
    std::ifstream in(path, std::ios::binary);
    std::string line;
    std::uint64_t n = 0;
    while (std::getline(in, line))
        ++n;
    return n;
}

std::uint64_t count_stdin_rill(std::string const&) {
    return read_lines(std::cin) | count();
}

/// The hand loop over a pipe: read() in blocks of 1 MiB, the line feeds counted by memchr, and a
/// last line without one.
std::uint64_t count_stdin_read(std::string const&) {
    std::vector<char> block(std::size_t(1) << 20);
    std::uint64_t n = 0;
    char last = '\n';
    for (;;) {
        ssize_t const got = read(0, block.data(), block.size());
        if (got <= 0)
            break;
        char const* const end = block.data() + got;
        for (char const* p = block.data(); (p = static_cast<char const*>(std::memchr(
                                                p, '\n', static_cast<std::size_t>(end - p))));
             ++p)
            ++n;
        last = end[-1];
    }
    return n + (last != '\n');
}

std::uint64_t contains_rill(std::string const& path) {
    return read_lines(path) | contains("GET ") | count();
}

std::uint64_t contains_getline(std::string const& path) {
    std::ifstream in(path, std::ios::binary);
    std::string line;
    std::uint64_t n = 0;
    while (std::getline(in, line))
        n += std::string_view(line).find("GET ") != std::string_view::npos;
    return n;
}

std::uint64_t last_rill(std::string const& path) {
    std::vector<std::string> const tail = read_lines(path) | last(10) | to<std::vector>();
    std::uint64_t sum = tail.size();
    for (auto const& line : tail)
        sum = sum * 31 + line.size();
    return sum;
}

std::uint64_t last_getline(std::string const& path) {
    // The hand loop keeps the last ten lines of a walk over the whole file.
    std::ifstream in(path, std::ios::binary);
    std::string ring[10];
    std::string line;
    std::uint64_t n = 0;
    while (std::getline(in, line))
        ring[n++ % 10].swap(line);
    std::uint64_t const kept = std::min<std::uint64_t>(n, 10);
    std::uint64_t sum = kept;
    for (std::uint64_t i = n - kept; i != n; ++i)
        sum = sum * 31 + ring[i % 10].size();
    return sum;
}

std::uint64_t summary_rill(std::string const& path) {
    code_counts counts;
    read_lines(path) | contains("GET ") |
        transform([](std::string const& line) { return line | cut(" ") | skip(8) | front(); }) |
        [&counts](std::optional<std::string_view> code) {
            if (code)
                tally(counts, *code);
        };
    return checksum(top_five(counts));
}

std::uint64_t summary_getline(std::string const& path) {
    std::ifstream in(path, std::ios::binary);
    std::string line;
    code_counts counts;
    while (std::getline(in, line)) {
        std::string_view const text = line;
        if (text.find("GET ") == std::string_view::npos)
            continue;
        // The ninth field: past eight spaces.
        std::size_t at = 0;
        int spaces = 0;
        for (; spaces != 8; ++spaces) {
            at = text.find(' ', at);
            if (at == std::string_view::npos)
                break;
            ++at;
        }
        if (spaces != 8)
            continue;
        std::size_t const end = text.find(' ', at);
        tally(counts, text.substr(at, end == std::string_view::npos ? end : end - at));
    }
    return checksum(top_five(counts));
}

// --- running a kernel in a child
// -------------------------------------------------------------------

/// What a child reports: the kernel's answer, its wall time, the bytes it read; and, from wait4,
/// its peak resident memory.
struct outcome {
    std::uint64_t answer = 0;
    double seconds = 0;
    std::uint64_t bytes_read = 0;
    long peak_rss_kib = 0;
};

/// The bytes this process has read so far, by read() and pread() (rchar).
std::uint64_t bytes_read_so_far() {
    std::ifstream io("/proc/self/io");
    std::string key;
    std::uint64_t value = 0;
    while (io >> key >> value)
        if (key == "rchar:")
            return value;
    return 0;
}

/// Runs a program in a child, its standard input from fd (or as it is, for -1); its standard
/// output to /dev/null, or to the pipe given.
pid_t spawn(char const* const* argv, int in, int out) {
    pid_t const pid = fork();
    if (pid == 0) {
        if (in >= 0)
            dup2(in, 0);
        if (out >= 0)
            dup2(out, 1);
        execvp(argv[0], const_cast<char* const*>(argv));
        _exit(127);
    }
    return pid;
}

/// Runs kernel(path) in a child; with `through_pipe`, the child's standard input is the file fed
/// through a pipe by cat.
outcome run_child(std::uint64_t (*kernel)(std::string const&), std::string const& path,
                  bool through_pipe = false) {
    int report[2];
    if (pipe(report) != 0)
        std::exit(1);
    pid_t const pid = fork();
    if (pid == 0) {
        close(report[0]);
        pid_t cat = -1;
        if (through_pipe) {
            int feed[2];
            if (pipe(feed) != 0)
                _exit(1);
            char const* const argv[] = {"cat", path.c_str(), nullptr};
            cat = spawn(argv, -1, feed[1]);
            close(feed[1]);
            dup2(feed[0], 0);
            close(feed[0]);
        }
        outcome o;
        std::uint64_t const before = bytes_read_so_far();
        auto const start = std::chrono::steady_clock::now();
        o.answer = kernel(path);
        o.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        o.bytes_read = bytes_read_so_far() - before;
        if (cat > 0)
            waitpid(cat, nullptr, 0);
        if (write(report[1], &o, sizeof o) != static_cast<ssize_t>(sizeof o))
            _exit(1);
        _exit(0);
    }
    close(report[1]);
    outcome o;
    if (read(report[0], &o, sizeof o) != static_cast<ssize_t>(sizeof o)) {
        std::cerr << "a benchmark's child failed\n";
        std::exit(1);
    }
    close(report[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    o.peak_rss_kib = usage.ru_maxrss;
    return o;
}

/// Runs grep -c -F 'GET ' on the file, or wc -l on it through a pipe from cat, timed from start
/// to exit; its answer is the number it prints.
outcome run_tool(std::string const& path, bool through_pipe) {
    int answer[2];
    if (pipe(answer) != 0)
        std::exit(1);
    char const* const grep[] = {"grep", "-c", "-F", "GET ", path.c_str(), nullptr};
    char const* const cat[] = {"cat", path.c_str(), nullptr};
    char const* const wc[] = {"wc", "-l", nullptr};
    auto const start = std::chrono::steady_clock::now();
    pid_t feeder = -1;
    pid_t pid = -1;
    if (through_pipe) {
        int feed[2];
        if (pipe(feed) != 0)
            std::exit(1);
        feeder = spawn(cat, -1, feed[1]);
        close(feed[1]);
        pid = spawn(wc, feed[0], answer[1]);
        close(feed[0]);
    } else {
        pid = spawn(grep, -1, answer[1]);
    }
    close(answer[1]);
    std::string text;
    char buffer[64];
    for (ssize_t n; (n = read(answer[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(answer[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (feeder > 0)
        waitpid(feeder, nullptr, 0);
    outcome o;
    o.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    o.peak_rss_kib = usage.ru_maxrss;
    o.answer = text.empty() ? ~std::uint64_t(0) : std::stoull(text);
    return o;
}

// --- the benchmarks
// -------------------------------------------------------------------------------

struct file_kernel {
    char const* name;
    std::uint64_t (*kernel)(std::string const&); // null: grep
    bool through_pipe;
    char const* same_as; // the kernel whose answer it must give
};

file_kernel const file_kernels[] = {
    {"baseline/child_doing_nothing", nothing, false, nullptr},
    {"count/getline", count_getline, false, nullptr},
    {"count/read_lines", count_rill, false, "count/getline"},
    {"count/read_lines_stdin_pipe", count_stdin_rill, true, "count/getline"},
    {"count/read_stdin_pipe", count_stdin_read, true, "count/getline"},
    {"count/wc_l_stdin_pipe", nullptr, true, "count/getline"},
    {"contains/grep_c_F", nullptr, false, nullptr},
    {"contains/getline_find", contains_getline, false, "contains/grep_c_F"},
    {"contains/read_lines", contains_rill, false, "contains/grep_c_F"},
    {"last10/getline", last_getline, false, nullptr},
    {"last10/read_lines", last_rill, false, "last10/getline"},
    {"summary/getline_find", summary_getline, false, nullptr},
    {"summary/read_lines_cut", summary_rill, false, "summary/getline_find"},
};

outcome run(file_kernel const& k, std::string const& path) {
    return k.kernel == nullptr ? run_tool(path, k.through_pipe)
                               : run_child(k.kernel, path, k.through_pipe);
}

/// Runs every kernel once and compares each answer with the one it must equal.
bool check_answers(std::string const& path) {
    std::vector<std::pair<std::string, std::uint64_t>> answers;
    bool good = true;
    for (file_kernel const& k : file_kernels) {
        outcome const o = run(k, path);
        answers.emplace_back(k.name, o.answer);
        if (k.same_as == nullptr)
            continue;
        for (auto const& [name, answer] : answers) {
            if (name == k.same_as && answer != o.answer) {
                std::cerr << "answer mismatch: " << k.name << " gives " << o.answer << ", " << name
                          << " gives " << answer << '\n';
                good = false;
            }
        }
    }
    return good;
}

/// The W6 text of the kernel benchmarks, cut at its commas: the squares of the pieces' lengths
/// summed, with their count (a plain sum of lengths is the text's length, which g++ sees).
std::uint64_t cut_rill(std::string const& text) {
    std::uint64_t sum = 0;
    for_each(text | cut(","),
             [&sum](std::string_view piece) { sum += piece.size() * piece.size() + 1; });
    return sum;
}

std::uint64_t cut_find_first_of(std::string const& text) {
    std::uint64_t sum = 0;
    if (text.empty())
        return 0;
    for (std::size_t at = 0;;) {
        std::size_t const end = text.find_first_of(",", at);
        std::size_t const length = (end == std::string::npos ? text.size() : end) - at;
        sum += length * length + 1;
        if (end == std::string::npos)
            return sum;
        at = end + 1;
    }
}

/// Boyer-Moore-Horspool, measured beside contains's own search (the rarest byte by memchr).
class horspool {
public:
    explicit horspool(std::string_view needle) : needle_(needle) {
        std::size_t const n = needle_.size();
        for (std::size_t& shift : shift_)
            shift = n == 0 ? 1 : n;
        for (std::size_t i = 0; i + 1 < n; ++i)
            shift_[static_cast<unsigned char>(needle_[i])] = n - 1 - i;
    }
    bool in(std::string_view text) const {
        std::size_t const n = needle_.size();
        if (n > text.size())
            return false;
        if (n == 0)
            return true;
        char const last = needle_[n - 1];
        for (std::size_t at = 0; at + n <= text.size();) {
            char const end = text[at + n - 1];
            if (end == last && std::memcmp(text.data() + at, needle_.data(), n - 1) == 0)
                return true;
            at += shift_[static_cast<unsigned char>(end)];
        }
        return false;
    }

private:
    std::string needle_;
    std::size_t shift_[256];
};

/// The searchers, over the lines of the first megabytes of the log.
enum class searcher { string_view_find, rarest_byte_contains, horspool };

struct searchers {
    detail::substring_searcher rarest;
    horspool skips;
    explicit searchers(std::string_view needle) : rarest(needle), skips(needle) {}
};

std::uint64_t search(std::vector<std::string> const& lines, searchers const& s, searcher how) {
    std::uint64_t n = 0;
    std::string_view const needle = s.rarest.needle();
    for (std::string const& line : lines) {
        switch (how) {
        case searcher::string_view_find:
            n += std::string_view(line).find(needle) != std::string_view::npos;
            break;
        case searcher::rarest_byte_contains:
            n += s.rarest.in(line);
            break;
        case searcher::horspool:
            n += s.skips.in(line);
            break;
        }
    }
    return n;
}

std::filesystem::path temporary_folder;
std::string log_path;
bool smoke = false;

/// The W6 text, checked once: cut's answer must be the hand loop's.
std::string const& w6_text() {
    static std::string const text = [] {
        std::string t = bench::make_inputs(6, smoke ? 10000 : 1000000).text;
        if (cut_rill(t) != cut_find_first_of(t)) {
            std::cerr << "answer mismatch: cut over the W6 text\n";
            std::exit(1);
        }
        return t;
    }();
    return text;
}

char const* const needles[] = {
    "GET ",
    "/api/items/",
    "\" 503 ",
    " 404 ",
    "Mozilla/5.0 (Windows NT 10.0)\" absent",
    "zq",
    "HTTP/1.1\" 200 1 \"-\" \"Mozilla/5.0 (X11; Linux x86_64)\", a needle of 80 bytes, absent"};
char const* const searcher_names[] = {"string_view_find", "rarest_byte_contains", "horspool"};

/// The first lines of the log, checked once: every searcher must find what
/// std::string_view::find finds.
std::vector<std::string> const& sample_lines() {
    static std::vector<std::string> const lines = [] {
        std::vector<std::string> l =
            read_lines(log_path) | take(smoke ? 1000 : 200000) | to<std::vector>();
        for (char const* needle : needles) {
            searchers const s(needle);
            std::uint64_t const expected = search(l, s, searcher::string_view_find);
            for (int how = 0; how != 3; ++how) {
                if (search(l, s, static_cast<searcher>(how)) != expected) {
                    std::cerr << "answer mismatch: searcher " << searcher_names[how] << " for '"
                              << needle << "'\n";
                    std::exit(1);
                }
            }
        }
        return l;
    }();
    return lines;
}

void remove_temporary_folder() {
    if (!temporary_folder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(temporary_folder, ignored);
    }
}

} // namespace

int main(int argc, char** argv) {
    std::uint64_t size_mb = 1100;
    std::vector<char*> args{argv[0]};
    for (int i = 1; i < argc; ++i) {
        std::string_view const arg = argv[i];
        if (arg == "--smoke")
            smoke = true;
        else if (arg.substr(0, 10) == "--size_mb=")
            size_mb = std::stoull(std::string(arg.substr(10)));
        else
            args.push_back(argv[i]);
    }
    // The smoke run shows that every benchmark runs and agrees with its hand loop; its timings
    // are not judged.
    static char min_time[] = "--benchmark_min_time=0.001";
    if (smoke) {
        size_mb = 4;
        args.push_back(min_time);
    }

    std::string folder_template =
        (std::filesystem::temp_directory_path() / "rill_files_XXXXXX").string();
    if (mkdtemp(folder_template.data()) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    temporary_folder = folder_template;
    std::atexit(remove_temporary_folder);
    log_path = (temporary_folder / "access.log").string();
    std::string const& path = log_path;
    std::uint64_t const lines = write_log(path, size_mb << 20);
    std::cerr << "log: " << path << ", " << std::filesystem::file_size(path) << " bytes, " << lines
              << " lines\n";

    if (!check_answers(path))
        return 1;

    int const iterations = smoke ? 1 : 3;
    for (file_kernel const& k : file_kernels) {
        benchmark::RegisterBenchmark(k.name,
                                     [&k](benchmark::State& state) {
                                         long peak = 0;
                                         double bytes = 0;
                                         for (auto _ : state) {
                                             outcome const o = run(k, log_path);
                                             state.SetIterationTime(o.seconds);
                                             peak = std::max(peak, o.peak_rss_kib);
                                             bytes = static_cast<double>(o.bytes_read);
                                         }
                                         state.counters["peak_rss_MB"] =
                                             static_cast<double>(peak) / 1024.0;
                                         if (k.kernel != nullptr)
                                             state.counters["read_MiB"] = bytes / (1024.0 * 1024.0);
                                     })
            ->UseManualTime()
            ->Iterations(iterations)
            ->Unit(benchmark::kMillisecond);
    }

    // cut over the W6 text, and the searchers, in this process; their inputs are made when they
    // first run, after the file benchmarks, whose children would otherwise start with them.
    benchmark::RegisterBenchmark("cut_w6/find_first_of", [](benchmark::State& state) {
        std::string const& text = w6_text();
        for (auto _ : state) {
            benchmark::DoNotOptimize(text.data());
            benchmark::DoNotOptimize(cut_find_first_of(text));
        }
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("cut_w6/cut", [](benchmark::State& state) {
        std::string const& text = w6_text();
        for (auto _ : state) {
            benchmark::DoNotOptimize(text.data());
            benchmark::DoNotOptimize(cut_rill(text));
        }
    })->Unit(benchmark::kMicrosecond);
    for (char const* needle : needles) {
        auto const s = std::make_shared<searchers const>(needle);
        for (int how = 0; how != 3; ++how) {
            std::string const name =
                std::string("search/") + searcher_names[how] + "/\"" + needle + "\"";
            benchmark::RegisterBenchmark(name.c_str(), [s, how](benchmark::State& state) {
                std::vector<std::string> const& lines = sample_lines();
                for (auto _ : state)
                    benchmark::DoNotOptimize(search(lines, *s, static_cast<searcher>(how)));
            })->Unit(benchmark::kMicrosecond);
        }
    }

    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
