/*
 * Tests the scanner simulator in two ways: ParseScannerSimArgs is called directly for its defaults
 * and refusals, and the built program is spawned in a temporary folder of its own with its
 * standard output and error sent to files. The fixture writes a printout of every byte value
 * twice. A test either opens the pseudo-terminal through the link the program makes, or lets the
 * program write to an existing file. Finish polls waitpid against a deadline, so a hung program
 * gives -1 instead of blocking the test. TearDown kills and reaps any child still running before
 * removing the folder.
 */
#include "tools/ScannerSim.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace quillon {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

TEST(ParseScannerSimArgs, TakesTheOptionsAndDefaults) {
  // Only the port and the printout are given, so baud 19200, chunk 16 and linger 1 s must come
  // from the defaults.
  const ScannerSimOptions defaults = ParseScannerSimArgs({"--pty", "/tmp/scanner", "run.txt"});
  EXPECT_EQ(defaults.baud, 19200);
  EXPECT_EQ(defaults.chunk, 16u);
  EXPECT_EQ(defaults.lingerSeconds, 1.0);
  EXPECT_EQ(defaults.ptyLink, "/tmp/scanner");
  EXPECT_EQ(defaults.printout, "run.txt");

  // Options may follow the printout; choosing --device instead of --pty leaves ptyLink empty.
  const ScannerSimOptions all = ParseScannerSimArgs({"run.txt", "--baud", "256000", "--chunk", "64",
                                                     "--linger", "0.5", "--device", "/dev/ttyS1"});
  EXPECT_EQ(all.baud, 256000);
  EXPECT_EQ(all.chunk, 64u);
  EXPECT_EQ(all.lingerSeconds, 0.5);
  EXPECT_EQ(all.device, "/dev/ttyS1");
  EXPECT_TRUE(all.ptyLink.empty());
}

TEST(ParseScannerSimArgs, RefusesWhatCannotRun) {
  // In order: no port, both ports, no printout, two printouts, zero and non-numeric baud, negative
  // chunk and linger, an option missing its value, and an unknown option.
  const std::vector<std::vector<std::string>> wrong = {
      {"run.txt"},
      {"--pty", "a", "--device", "b", "run.txt"},
      {"--pty", "a"},
      {"--pty", "a", "run.txt", "other.txt"},
      {"--pty", "a", "--baud", "0", "run.txt"},
      {"--pty", "a", "--baud", "fast", "run.txt"},
      {"--pty", "a", "--chunk", "-1", "run.txt"},
      {"--pty", "a", "--linger", "-1", "run.txt"},
      {"--pty", "a", "run.txt", "--baud"},
      {"--pty", "a", "--speed", "9600", "run.txt"},
  };
  for (const auto& args : wrong)
    EXPECT_THROW(ParseScannerSimArgs(args), std::invalid_argument)
        << ::testing::PrintToString(args);
}

// Read in binary so CR, LF and zero bytes come back unchanged; a file that cannot be opened gives
// an empty string.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The real program in a folder of its own, as a user would start it.
class ScannerSimRun : public ::testing::Test {
 protected:
  // Clears a folder left by an earlier run under the same process id.
  void SetUp() override {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // 512 bytes covering all 256 values twice, so any translation of NUL, CR, LF or high bytes on
    // the line would show as a difference.
    for (int round = 0; round < 2; ++round)
      for (int b = 0; b < 256; ++b) printout_ += static_cast<char>(b);
    std::ofstream(dir_ / "printout.txt", std::ios::binary) << printout_;
  }
  void TearDown() override {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    fs::remove_all(dir_);
  }

  // args is taken by value because argv points into these strings, which must live until
  // posix_spawn returns.
  void Start(std::vector<std::string> args) {
    args.insert(args.begin(), QUILLON_SCANNER_SIM);
    args.push_back((dir_ / "printout.txt").string());
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Output and error go to files, so a failed assertion can print what the program said.
    posix_spawn_file_actions_addopen(&actions, 1, (dir_ / "out.txt").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, (dir_ / "err.txt").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // pid_ is set here so that TearDown can kill the child if a test fails before Finish.
    ASSERT_EQ(::posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
  }

  // The exit status, or -1 when the program did not end in time.
  int Finish(milliseconds limit = milliseconds(10000)) {
    const auto until = Clock::now() + limit;
    int status = 0;
    while (Clock::now() < until) {
      // WNOHANG keeps each check from blocking; pid_ is reset so TearDown does not signal a child
      // that has already been reaped.
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        // A child killed by a signal is reported as -1, the same as one that never ended.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      std::this_thread::sleep_for(milliseconds(20));
    }
    return -1;
  }

  // Opens the link once it is there, as the program's port would.
  int OpenLink() {
    const auto until = Clock::now() + milliseconds(5000);
    while (Clock::now() < until) {
      // The link appears only after the program has made the pair; O_NOCTTY keeps the
      // pseudo-terminal from becoming the test's controlling terminal.
      if (fs::is_symlink(link_)) return ::open(link_.c_str(), O_RDONLY | O_NOCTTY);
      std::this_thread::sleep_for(milliseconds(10));
    }
    return -1;
  }

  // The process id in the name keeps test processes running side by side out of each other's
  // folders.
  const fs::path dir_ = fs::temp_directory_path() / ("quillon-sim-" + std::to_string(::getpid()));
  const fs::path link_ = dir_ / "scanner";
  std::string printout_;
  pid_t pid_ = -1;
};

TEST_F(ScannerSimRun, DeliversExactlyThePrintoutPacedAtTheBaudRate) {
  // A 0.3 s linger holds the pair open briefly after the last byte, then its closing ends the read
  // loop.
  Start({"--pty", link_.string(), "--linger", "0.3"});
  const int line = OpenLink();
  ASSERT_GE(line, 0) << ReadBytes(dir_ / "err.txt");

  std::string received;
  Clock::time_point first, last;
  const auto until = Clock::now() + milliseconds(10000);
  while (Clock::now() < until) {
    pollfd ready{line, POLLIN, 100};
    // The 100 ms wait lets the loop check the 10 s deadline even when no bytes come.
    if (::poll(&ready, 1, 100) <= 0) continue;
    char buffer[512];
    const ssize_t n = ::read(line, buffer, sizeof buffer);
    if (n <= 0) break;  // the pair is gone after the linger
    if (received.empty()) first = Clock::now();
    last = Clock::now();
    received.append(buffer, static_cast<size_t>(n));
  }
  ::close(line);

  EXPECT_EQ(received, printout_) << "no byte changed, added or lost on the way";
  // 512 bytes at 19200 baud: the last chunk of 16 leaves 0.258 s after the first.
  EXPECT_GE(last - first, milliseconds(230));
  EXPECT_EQ(Finish(), 0) << ReadBytes(dir_ / "err.txt");
  EXPECT_FALSE(fs::is_symlink(link_)) << "the link goes with the pair";
  EXPECT_NE(ReadBytes(dir_ / "out.txt").find(link_.string() + " -> /dev/"), std::string::npos);
}

TEST_F(ScannerSimRun, StopsWhenTheProgramClosesTheLineEarly) {
  // At 300 baud the sender is still far from done when the line closes below.
  Start({"--pty", link_.string(), "--baud", "300"});  // about 17 s for the whole printout
  const int line = OpenLink();
  ASSERT_GE(line, 0);
  char byte = 0;
  // Reading one byte first proves the sending had begun before the close.
  ASSERT_EQ(::read(line, &byte, 1), 1);
  ::close(line);
  // A 3 s limit, well under the full send, shows the program stopped on the close and exited with
  // status 1.
  EXPECT_EQ(Finish(milliseconds(3000)), 1);
  EXPECT_NE(ReadBytes(dir_ / "err.txt").find("closed the line"), std::string::npos);
}

TEST_F(ScannerSimRun, NeverReplacesAFileAtTheLink) {
  // A regular file already at the link path: the program must exit with status 1 and leave its
  // contents as they were.
  std::ofstream(link_) << "mine";
  Start({"--pty", link_.string()});
  EXPECT_EQ(Finish(), 1);
  EXPECT_EQ(ReadBytes(link_), "mine");
}

TEST_F(ScannerSimRun, WritesToAnExistingDevice) {
  std::ofstream(dir_ / "device").close();
  // An empty regular file is accepted as the device; a baud of 1000000 and no linger keep the run
  // short.
  Start({"--device", (dir_ / "device").string(), "--baud", "1000000", "--linger", "0"});
  EXPECT_EQ(Finish(), 0) << ReadBytes(dir_ / "err.txt");
  EXPECT_EQ(ReadBytes(dir_ / "device"), printout_);
}

}  // namespace
}  // namespace quillon
