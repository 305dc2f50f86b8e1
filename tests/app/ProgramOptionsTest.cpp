// --help, --version and a wrong option on each of the three programs, run as a user would.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/Version.h"
#include "tests/core/TempFolder.h"

namespace quillon {
namespace {

// Exit status, or -1 when the program did not exit normally, and everything it wrote to each
// stream.
struct Outcome {
  int status;
  std::string out;
  std::string err;
};

class ProgramOptionsTest : public ::testing::TestWithParam<const char*> {
 protected:
  // No display and no platform plugin named: these options must not need a window system.
  Outcome Start(const std::string& option) {
    const std::string out = folder / "out", err = folder / "err";
    // Runs the program under env with the display variables removed, sends both output streams to
    // files in the temporary folder and reads stdin from /dev/null, so nothing waits for input.
    // The paths are single-quoted for the shell.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" +
                                std::string(GetParam()) + "' " + option + " >'" + out + "' 2>'" +
                                err + "' </dev/null";
    const int raw = std::system(command.c_str());
    // WIFEXITED is false when a signal ended the program; -1 keeps that apart from any exit code.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadBytes(out), ReadBytes(err)};
  }
  std::string Name() const {
    const std::string path = GetParam();
    // The name expected in messages is the path after its last slash; with no slash, rfind gives
    // npos and npos + 1 wraps to 0, so the whole path is used.
    return path.substr(path.rfind('/') + 1);
  }

  TempFolder folder;
};

TEST_P(ProgramOptionsTest, VersionIsTheProjectVersion) {
  const Outcome run = Start("--version");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, Name() + " " + kVersionText + "\n");
  EXPECT_EQ(run.err, "");
}

TEST_P(ProgramOptionsTest, HelpShowsTheUsage) {
  const Outcome run = Start("--help");
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find(Name()), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("sage: "), std::string::npos) << run.out;
  EXPECT_EQ(run.err, "");
}

TEST_P(ProgramOptionsTest, AnUnknownOptionIsOneLineAndStatusTwo) {
  const Outcome run = Start("--no-such-option");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_TRUE(run.err.starts_with(Name() + ": ")) << run.err;
  EXPECT_NE(run.err.find("no-such-option"), std::string::npos) << run.err;
  // The only newline is the last character, so the error is exactly one line.
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
}

// Each test runs once against each of the three programs these macros name.
INSTANTIATE_TEST_SUITE_P(Programs, ProgramOptionsTest,
                         ::testing::Values(QUILLON_PROGRAM, QUILLON_CONVERT, QUILLON_SCANNER_SIM));

}  // namespace
}  // namespace quillon
