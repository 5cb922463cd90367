// check_output <expected-file> <program> [args...]
//
// Runs the program with stdin from /dev/null and passes (exit 0) only if it exits with status 0,
// writes nothing to stderr and writes exactly the bytes of <expected-file> to stdout. Otherwise it
// explains the first problem: the first differing line of stdout, the stderr text, or the status.
// Bytes are compared raw; when shown, NUL is written as \0 and other control bytes as \xNN.

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <fstream>  // reading the expected file
#include <iterator> // istreambuf_iterator
#include <string>
#include <vector>

#include <fcntl.h>    // open, O_CLOEXEC
#include <poll.h>     // draining stdout and stderr together
#include <sys/wait.h> // waitpid
#include <unistd.h>   // fork, exec, pipes

namespace {

/// Exit status for a usage or system error, distinct from a plain mismatch.
constexpr int exit_trouble = 2;

/// Reports a failed system call and returns exit_trouble.
int trouble(const char* what) {
    std::fprintf(stderr, "check_output: %s: %s\n", what, std::strerror(errno));
    return exit_trouble;
}

/// Shows one line readably: printable ASCII as is, NUL as \0, a backslash doubled, any other byte
/// as \xNN. The line's '\n' is dropped; a line without one is marked as such.
std::string printable(const std::string& line) {
    static const char digits[] = "0123456789abcdef";
    std::string shown = "\"";
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto c = static_cast<unsigned char>(line[i]);
        if (c == '\n' && i + 1 == line.size()) {
            break;
        }
        if (c == '\0') {
            shown += "\\0";
        } else if (c == '\\') {
            shown += "\\\\";
        } else if (c >= 0x20 && c < 0x7f) {
            shown += static_cast<char>(c);
        } else {
            shown += "\\x";
            shown += digits[c >> 4];
            shown += digits[c & 0xf];
        }
    }
    shown += '"';
    if (line.empty() || line.back() != '\n') {
        shown += " (no newline at end)";
    }
    return shown;
}

/// Splits bytes into lines, each keeping its '\n' so that a missing final newline shows up as a
/// difference.
std::vector<std::string> lines_of(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        end = end == std::string::npos ? bytes.size() : end + 1;
        lines.push_back(bytes.substr(start, end - start));
        start = end;
    }
    return lines;
}

/// Prints where actual stdout first departs from the expected bytes.
void report_difference(const std::string& expected, const std::string& actual) {
    const std::vector<std::string> want = lines_of(expected);
    const std::vector<std::string> got = lines_of(actual);
    std::size_t line = 0;
    while (line < want.size() && line < got.size() && want[line] == got[line]) {
        ++line;
    }
    std::printf("stdout differs from the expected file at line %zu\n", line + 1);
    if (line < want.size()) {
        std::printf("  expected: %s\n", printable(want[line]).c_str());
    } else {
        std::printf("  expected: end of output (%zu lines)\n", want.size());
    }
    if (line < got.size()) {
        std::printf("  actual:   %s\n", printable(got[line]).c_str());
    } else {
        std::printf("  actual:   end of output (%zu lines)\n", got.size());
    }
}

/// What the program did.
struct Outcome {
    std::string out;
    std::string err;
    int status = 0;
};

/// Runs argv with stdin from /dev/null, collecting stdout and stderr until both close.
/// Returns 0 on success, or exit_trouble after reporting why it could not run the program.
int run(char** argv, Outcome& outcome) {
    int out_pipe[2];
    int err_pipe[2];
    int exec_pipe[2]; // carries errno from a failed exec; closes by itself on a successful one
    if (pipe(out_pipe) != 0 || pipe(err_pipe) != 0 || pipe(exec_pipe) != 0) {
        return trouble("pipe");
    }
    if (fcntl(exec_pipe[1], F_SETFD, FD_CLOEXEC) != 0) {
        return trouble("fcntl");
    }

    const pid_t child = fork();
    if (child < 0) {
        return trouble("fork");
    }
    if (child == 0) {
        const int null_in = open("/dev/null", O_RDONLY);
        if (null_in < 0 || dup2(null_in, STDIN_FILENO) < 0 ||
            dup2(out_pipe[1], STDOUT_FILENO) < 0 || dup2(err_pipe[1], STDERR_FILENO) < 0) {
            _exit(127);
        }
        close(null_in);
        close(out_pipe[0]);
        close(out_pipe[1]);
        close(err_pipe[0]);
        close(err_pipe[1]);
        close(exec_pipe[0]);
        execvp(argv[0], argv);
        const int error = errno;
        ssize_t ignored = write(exec_pipe[1], &error, sizeof error);
        (void)ignored;
        _exit(127);
    }

    close(out_pipe[1]);
    close(err_pipe[1]);
    close(exec_pipe[1]);

    pollfd fds[2] = {{out_pipe[0], POLLIN, 0}, {err_pipe[0], POLLIN, 0}};
    std::string* sinks[2] = {&outcome.out, &outcome.err};
    int open_count = 2;
    while (open_count > 0) {
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            return trouble("poll");
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) {
                continue;
            }
            char buffer[65536];
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open_count;
            }
        }
    }

    int exec_error = 0;
    const bool exec_failed = read(exec_pipe[0], &exec_error, sizeof exec_error) ==
                             static_cast<ssize_t>(sizeof exec_error);
    close(exec_pipe[0]);

    while (waitpid(child, &outcome.status, 0) < 0) {
        if (errno != EINTR) {
            return trouble("waitpid");
        }
    }
    if (exec_failed) {
        std::fprintf(stderr, "check_output: cannot run %s: %s\n", argv[0],
                     std::strerror(exec_error));
        return exit_trouble;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: check_output <expected-file> <program> [args...]\n");
        return exit_trouble;
    }

    std::ifstream file(argv[1], std::ios::binary);
    if (!file) {
        return trouble(argv[1]);
    }
    const std::string expected{std::istreambuf_iterator<char>(file),
                               std::istreambuf_iterator<char>()};

    Outcome outcome;
    if (const int problem = run(argv + 2, outcome); problem != 0) {
        return problem;
    }

    bool passed = true;
    if (outcome.out != expected) {
        report_difference(expected, outcome.out);
        passed = false;
    }
    if (!outcome.err.empty()) {
        std::printf("stderr is not empty:\n");
        for (const std::string& line : lines_of(outcome.err)) {
            std::printf("  %s\n", printable(line).c_str());
        }
        passed = false;
    }
    if (WIFSIGNALED(outcome.status)) {
        std::printf("killed by signal %d (%s)\n", WTERMSIG(outcome.status),
                    strsignal(WTERMSIG(outcome.status)));
        passed = false;
    } else if (WEXITSTATUS(outcome.status) != 0) {
        std::printf("exit status %d\n", WEXITSTATUS(outcome.status));
        passed = false;
    }
    return passed ? 0 : 1;
}
