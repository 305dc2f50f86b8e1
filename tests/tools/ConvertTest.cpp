#include <sys/stat.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/AppTitle.h"
#include "tests/RestrictFalseAlarm.h"
#include "tests/core/TempFolder.h"

namespace quillon {
namespace {

const std::string kSamples = QUILLON_SAMPLES;

std::string Quote(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Runs the real quillon-convert through the shell, as a user or a script would.
class ConvertTest : public ::testing::Test {
 protected:
  struct Result {
    int status;
    std::string err;
  };

  // shellPrefix runs first in the same shell, e.g. to lower the file-size limit.
  Result Convert(const std::vector<std::string>& args, const std::string& shellPrefix = "") {
    std::string command = shellPrefix + "exec " + Quote(QUILLON_CONVERT);
    QUILLON_RESTRICT_FALSE_ALARM_BEGIN
    for (const std::string& arg : args) command += " " + Quote(arg);
    QUILLON_RESTRICT_FALSE_ALARM_END
    command += " 2>" + Quote(errPath) + " >/dev/null";
    const int raw = std::system(command.c_str());
    const int status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return {status, ReadBytes(errPath)};
  }

  TempFolder folder;
  TempFolder errFolder;  // keeps stderr out of the folder listings
  const std::string errPath = errFolder / "stderr.txt";
  const std::string output = folder / "out.csv";
};

TEST_F(ConvertTest, TheSamplePrintoutConvertsToTheSampleRunLog) {
  const Result result =
      Convert({"--notes", kSamples + "/notes.csv", kSamples + "/run-printout.txt", output});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(ReadBytes(output), ReadBytes(kSamples + "/run-log.csv"));
}

TEST_F(ConvertTest, ARunLogSavedAgainKeepsItsBytes) {
  for (const std::string name : {"run-log.csv", "notes.csv"}) {
    const Result result = Convert({"--runlog", kSamples + "/" + name, output});
    EXPECT_EQ(result.status, 0) << name;
    EXPECT_EQ(result.err, "") << name;
    EXPECT_EQ(ReadBytes(output), ReadBytes(kSamples + "/" + name)) << name;
  }
}

TEST_F(ConvertTest, AWrongCommandLineIsAUsageError) {
  const std::vector<std::vector<std::string>> commandLines = {
      {},
      {"printout.txt"},
      {"printout.txt", "out.csv", "extra"},
      {"--notes", "notes.csv", "printout.txt"},
      {"--runlog", "run.csv"},
      {"--runlog", "run.csv", "out.csv", "extra"},
      {"--notes", "notes.csv", "--runlog", "run.csv", "out.csv"},
  };
  for (const auto& args : commandLines) {
    const Result result = Convert(args);
    EXPECT_EQ(result.status, 2) << ::testing::PrintToString(args);
    EXPECT_NE(result.err.find("usage: quillon-convert"), std::string::npos) << result.err;
  }
  EXPECT_EQ(folder.Listing(), "");
}

TEST_F(ConvertTest, AnInputThatCannotBeReadWritesNothing) {
  const std::string missing = folder / "missing.txt";
  const std::string notFoundBox =
      ApplicationTitle() + ": ReadFile:  " + missing + " not found.Quillon:  File Not Found\n";
  const std::string printout = kSamples + "/run-printout.txt";

  Result result = Convert({missing, output});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err,
            "quillon-convert: cannot read " + missing + ": No such file or directory\n");
  result = Convert({"--notes", missing, printout, output});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, notFoundBox);
  result = Convert({"--runlog", missing, output});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, notFoundBox);
  EXPECT_EQ(folder.Listing(), "");
}

TEST_F(ConvertTest, AFailedSaveKeepsThePreviousOutput) {
  WriteBytes(output, "previous run\r\n");
  const Result result = Convert({kSamples + "/run-printout.txt", output}, "ulimit -f 1; ");
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "QuillonError: SaveFile, error: 61 Occurred.  File too large\n");
  EXPECT_EQ(ReadBytes(output), "previous run\r\n");
  EXPECT_EQ(folder.Listing(), "out.csv ");
}

// With OUT /dev/stdout the converter once replaced the machine's /dev/stdout link with a file.
TEST_F(ConvertTest, AnOutputThatIsNoFileIsRefusedAndLeftAsItWas) {
  const std::string refused =
      "QuillonError: SaveFile, error: 75 Occurred.  Not a regular file: a run log is saved only "
      "to a file\n";
  const std::string runLog = kSamples + "/run-log.csv";

  // Standard output is a pipe here; /dev/stdout leads to it through /proc/self/fd/1.
  const std::string status = errFolder / "status", piped = errFolder / "piped";
  const std::string command = "{ " + Quote(QUILLON_CONVERT) + " --runlog " + Quote(runLog) +
                              " /dev/stdout 2>" + Quote(errPath) + "; echo $? >" + Quote(status) +
                              "; } | cat >" + Quote(piped);
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(ReadBytes(status), "1\n");
  EXPECT_EQ(ReadBytes(errPath), refused);
  EXPECT_EQ(ReadBytes(piped), "");
  EXPECT_TRUE(std::filesystem::is_symlink("/dev/stdout"));

  const std::string fifo = folder / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0666), 0);
  std::filesystem::create_symlink(fifo, output);
  const Result result = Convert({"--runlog", runLog, output});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, refused);
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
  EXPECT_EQ(folder.Listing(), "fifo out.csv ");
}

}  // namespace
}  // namespace quillon
