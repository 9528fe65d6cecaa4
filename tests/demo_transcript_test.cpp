// Runs the built demonstration as a user would and checks everything it
// shows the outside world: standard output byte for byte, standard error,
// the exit status and the peak memory the kernel accounted to it.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Reads in binary mode so that no byte is translated before the exact comparison. A file that
// cannot be opened gives an empty string, not an error.
std::string read_file(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Loaded once, during static initialization, and shared by the tests that compare standard output.
const std::string transcript = read_file(DEMO_TRANSCRIPT_PATH);

enum class Stdin { pipe, closed };
// With full_device, standard output is open but each write to it fails for want of space; with
// closed, there is no descriptor at all.
enum class Stdout { pipe, closed, full_device };

// The setup of one run. The defaults give pipes for input and output, no arguments and no input
// bytes, so a test sets only what it varies.
struct DemoRun {
    std::vector<std::string> arguments;
    Stdin input = Stdin::pipe;
    Stdout output = Stdout::pipe;
    // Writes standard input through the given sink; may be empty.
    std::function<void(const std::function<bool(const std::string&)>&)> feed;
};

// What run_demo observed. The default exit status of -1 is also what a failed pipe setup returns,
// so a test that expects 0 fails then too.
struct DemoResult {
    int exit_status = -1;
    bool signalled = false;
    std::string out;
    std::string err;
    long peak_kib = 0;
};

// Loops because one write may take only part of the bytes. Returns false once the pipe refuses
// more, which tells a feeder to stop.
bool write_all(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;  // the demonstration stopped reading: that is allowed
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

// Reads until end of file, which comes only when no process holds the write end open any more;
// run_demo therefore closes its own copies first.
std::string read_all(int fd) {
    std::string bytes;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return bytes;
}

// Starts the demonstration with its standard streams redirected as the run asks, feeds it,
// collects its output and then waits for it. Input is fed in full before any output is read, so
// what the program prints meanwhile has to fit in the pipe buffers.
DemoResult run_demo(const DemoRun& run) {
    // Without this, writing to a demonstration that has already exited would kill the test
    // program; ignored, the write fails and write_all returns false. The child restores the
    // default, because an ignored signal stays ignored across execv.
    std::signal(SIGPIPE, SIG_IGN);
    int in[2];
    int out[2];
    int err[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0 || ::pipe(err) != 0) {
        ADD_FAILURE() << "pipe failed";
        return {};
    }

    std::vector<std::string> words{PROPERTY_DEMO_PATH};
    words.insert(words.end(), run.arguments.begin(), run.arguments.end());
    // The pointers lead into the strings of `words`, which must not change or go away before
    // execv. The list ends with the null pointer that execv requires.
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    const pid_t child = ::fork();
    // In the child, execv returns only on failure; _exit(127) then leaves without running the test
    // program's exit handlers or flushing its copied buffers.
    if (child == 0) {
        if (run.input == Stdin::closed) {
            ::close(STDIN_FILENO);
        } else {
            ::dup2(in[0], STDIN_FILENO);
        }
        if (run.output == Stdout::closed) {
            ::close(STDOUT_FILENO);
        } else if (run.output == Stdout::full_device) {
            const int full = ::open("/dev/full", O_WRONLY);
            ::dup2(full, STDOUT_FILENO);
        } else {
            ::dup2(out[1], STDOUT_FILENO);
        }
        ::dup2(err[1], STDERR_FILENO);
        // The originals are closed once duplicated. If the child kept in[1], its own standard
        // input would never reach end of file.
        for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) ::close(fd);
        ::signal(SIGPIPE, SIG_DFL);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }

    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);
    // Without a feeder nothing is written, and closing in[1] just below gives the demonstration an
    // immediate end of input.
    if (run.feed) {
        run.feed([&](const std::string& bytes) { return write_all(in[1], bytes); });
    }
    ::close(in[1]);

    DemoResult result;
    result.out = read_all(out[0]);
    result.err = read_all(err[0]);
    ::close(out[0]);
    ::close(err[0]);

    int status = 0;
    rusage usage{};
    // Retries when a signal interrupts the wait. wait4 is used because it also returns the
    // resource usage of this one child, where getrusage would combine the children waited for.
    while (::wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    result.signalled = WIFSIGNALED(status);
    // A run ended by a signal has no exit status, so -1 keeps it apart from every real one.
    result.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.peak_kib = usage.ru_maxrss;
    return result;
}

// Makes a feeder that owns a copy of the bytes. The sink's result is ignored, since the
// demonstration may stop reading early.
std::function<void(const std::function<bool(const std::string&)>&)> feeding(std::string bytes) {
    return [bytes](const auto& sink) { sink(bytes); };
}

struct InputCase {
    const char* name;
    std::string bytes;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const InputCase& input, std::ostream* out) { *out << input.name; }

class DemoTranscript : public ::testing::TestWithParam<InputCase> {};

TEST_P(DemoTranscript, IsExactWhateverStandardInputHolds) {
    DemoRun run;
    run.feed = feeding(GetParam().bytes);
    const DemoResult result = run_demo(run);
    EXPECT_EQ(result.out, transcript);
    EXPECT_EQ(result.err, "");
    EXPECT_FALSE(result.signalled);
    EXPECT_EQ(result.exit_status, 0);
}

// A linear congruential generator with a fixed seed, so each run feeds the same 100000 bytes.
// Unsigned overflow wraps by definition; with a 32-bit unsigned the first state is 3554416254,
// whose top byte is 211.
std::string random_bytes() {
    std::string bytes;
    unsigned state = 12345;
    for (int i = 0; i < 100000; ++i) {
        state = state * 1103515245U + 12345U;
        bytes.push_back(static_cast<char>(state >> 24U));
    }
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(Inputs, DemoTranscript,
                         ::testing::Values(InputCase{"AtEnd", ""}, InputCase{"EmptyLine", "\n"},
                                           InputCase{"TypedLine", "some text typed before Enter\n"},
                                           InputCase{"Unterminated", "no newline at all"},
                                           InputCase{"SeveralLines", "first\nsecond\nthird\n"},
                                           InputCase{"CarriageReturn", "\r\n"},
                                           InputCase{"BinaryBytes", random_bytes()}),
                         [](const ::testing::TestParamInfo<InputCase>& param_info) {
                             // Names each test after its case instead of its index; GoogleTest
                             // needs these names to be unique and alphanumeric.
                             return std::string(param_info.param.name);
                         });

TEST(DemoRun, IgnoresArguments) {
    // An option, a mix that includes an empty argument, and fifty arguments: each must leave the
    // transcript unchanged.
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{"--help"},
                                                      {"-x", "file.txt", ""},
                                                      std::vector<std::string>(50, "arg")}) {
        DemoRun run;
        run.arguments = arguments;
        run.feed = feeding("\n");
        const DemoResult result = run_demo(run);
        EXPECT_EQ(result.out, transcript);
        EXPECT_EQ(result.exit_status, 0);
    }
}

TEST(DemoRun, ExitsCleanlyWhenStandardInputIsClosed) {
    DemoRun run;
    run.input = Stdin::closed;
    const DemoResult result = run_demo(run);
    EXPECT_EQ(result.out, transcript);
    EXPECT_EQ(result.exit_status, 0);
}

TEST(DemoRun, ExitsCleanlyWhenOutputCannotBeWritten) {
    // Standard output is not compared here, because neither setting connects it to the pipe that
    // run_demo reads.
    for (const Stdout output : {Stdout::closed, Stdout::full_device}) {
        DemoRun run;
        run.output = output;
        run.feed = feeding("\n");
        const DemoResult result = run_demo(run);
        EXPECT_FALSE(result.signalled);
        EXPECT_EQ(result.exit_status, 0);
    }
}

TEST(DemoRun, NeverShowsTheInitialSecretKey) {
    // Both streams are searched, so the text may not slip out through an error message either.
    const DemoResult result = run_demo(DemoRun{{}, Stdin::pipe, Stdout::pipe, feeding("\n")});
    EXPECT_EQ(result.out.find("Demo value kept out of sight."), std::string::npos);
    EXPECT_EQ(result.err.find("Demo value kept out of sight."), std::string::npos);
}

TEST(DemoRun, PeakMemoryStaysFlatForAVeryLongLine) {
    // A run with a one-byte input measures what the program needs anyway, so the limit below is a
    // growth of 8 MiB and not an absolute size.
    const DemoResult baseline = run_demo(DemoRun{{}, Stdin::pipe, Stdout::pipe, feeding("\n")});

    // 512 shifted left by 20 is 536870912 bytes, sent below as 512 chunks of 1 MiB with a single
    // newline after the last.
    constexpr std::size_t line_bytes = std::size_t{512} << 20U;
    DemoRun run;
    run.feed = [](const auto& sink) {
        const std::string chunk(std::size_t{1} << 20U, 'x');
        for (std::size_t sent = 0; sent < line_bytes; sent += chunk.size()) {
            // Stops at the first failed write, when the demonstration no longer reads.
            if (!sink(chunk)) return;
        }
        sink("\n");
    };
    const DemoResult result = run_demo(run);
    EXPECT_EQ(result.out, transcript);
    EXPECT_EQ(result.exit_status, 0);
    // Storing the line would cost at least its own 512 MiB.
    EXPECT_LT(result.peak_kib, baseline.peak_kib + 8 * 1024)
        << "baseline " << baseline.peak_kib << " KiB";
}

}  // namespace
