/*
 * Runs the built quillon-convert through the shell and checks its exit status, standard error,
 * standard output and the files it leaves. Convert quotes every argument, sends both streams into
 * a separate temporary folder and decodes the exit status, so the output folder's listing shows
 * only what the tool wrote. The tests cover converting a printout, saving a run log again byte for
 * byte, usage errors (status 2), unreadable input and failed saves (status 1), refusing outputs
 * that are not regular files, and --check, which prints its findings and exits 3 when a limit is
 * broken.
 */
#include <sys/stat.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/AppTitle.h"
#include "core/RunLogFile.h"
#include "core/RunNotes.h"
#include "core/RunTable.h"
#include "tests/RecordingReporter.h"
#include "tests/RestrictFalseAlarm.h"
#include "tests/core/TempFolder.h"

namespace quillon {
namespace {

const std::string kSamples = QUILLON_SAMPLES;

// Wraps text in single quotes for the shell. An embedded quote becomes '\'' (close, escaped quote,
// reopen), so it's becomes 'it'\''s', which the shell still passes as one word.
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
    std::string out;
  };

  // shellPrefix runs first in the same shell, e.g. to lower the file-size limit.
  Result Convert(const std::vector<std::string>& args, const std::string& shellPrefix = "") {
    // exec replaces the shell with the tool, so the status from system is the tool's own; a prefix
    // such as ulimit still applies because it runs first in the same shell.
    std::string command = shellPrefix + "exec " + Quote(QUILLON_CONVERT);
    QUILLON_RESTRICT_FALSE_ALARM_BEGIN
    for (const std::string& arg : args) command += " " + Quote(arg);
    QUILLON_RESTRICT_FALSE_ALARM_END
    command += " 2>" + Quote(errPath) + " >" + Quote(outPath);
    const int raw = std::system(command.c_str());
    // A tool that was ended by a signal did not exit normally and gets -1, so it can never match
    // an expected status.
    const int status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return {status, ReadBytes(errPath), ReadBytes(outPath)};
  }

  TempFolder folder;
  TempFolder errFolder;  // keeps stderr and stdout out of the folder listings
  const std::string errPath = errFolder / "stderr.txt";
  const std::string outPath = errFolder / "stdout.txt";
  // The output lies in folder, so the listings show whether the tool created or kept it.
  const std::string output = folder / "out.csv";
};

TEST_F(ConvertTest, TheSamplePrintoutConvertsToTheSampleRunLog) {
  const Result result =
      Convert({"--notes", kSamples + "/notes.csv", kSamples + "/run-printout.txt", output});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  // The printout converted with the sample notes must equal the sample run log byte for byte.
  EXPECT_EQ(ReadBytes(output), ReadBytes(kSamples + "/run-log.csv"));
}

TEST_F(ConvertTest, ARunLogSavedAgainKeepsItsBytes) {
  // Both a full run log and a notes file are read and saved again, and neither may change by a
  // single byte.
  for (const std::string name : {"run-log.csv", "notes.csv"}) {
    const Result result = Convert({"--runlog", kSamples + "/" + name, output});
    EXPECT_EQ(result.status, 0) << name;
    EXPECT_EQ(result.err, "") << name;
    EXPECT_EQ(ReadBytes(output), ReadBytes(kSamples + "/" + name)) << name;
  }
}

TEST_F(ConvertTest, AWrongCommandLineIsAUsageError) {
  // Each line has the wrong number of paths for its mode, or combines --notes with --runlog; none
  // may create a file.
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
  // A missing notes file or run log is reported as the application's message-box text, while a
  // missing printout gets a plain cannot-read line with the system's reason.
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
  // ulimit -f 1 limits the files the shell's child may write, so saving fails with File too large.
  // The earlier output must survive, and the listing must show out.csv and nothing left beside it.
  const Result result = Convert({kSamples + "/run-printout.txt", output}, "ulimit -f 1; ");
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "QuillonError: SaveFile, error: 61 Occurred.  File too large\n");
  EXPECT_EQ(ReadBytes(output), "previous run\r\n");
  EXPECT_EQ(folder.Listing(), "out.csv ");
}

// With OUT /dev/stdout the converter once replaced the machine's /dev/stdout link with a file.
TEST_F(ConvertTest, AnOutputThatIsNoFileIsRefusedAndLeftAsItWas) {
  // Both refusals below give error 75 with this text, whether the output is /dev/stdout or a link
  // to a fifo.
  const std::string refused =
      "QuillonError: SaveFile, error: 75 Occurred.  Not a regular file: a run log is saved only "
      "to a file\n";
  const std::string runLog = kSamples + "/run-log.csv";

  // Standard output is a pipe here; /dev/stdout leads to it through /proc/self/fd/1.
  const std::string status = errFolder / "status", piped = errFolder / "piped";
  // The braces group the tool and echo, so the tool's own status is saved to a file; the
  // pipeline's status is that of cat. The tool's stdout is the pipe into cat.
  const std::string command = "{ " + Quote(QUILLON_CONVERT) + " --runlog " + Quote(runLog) +
                              " /dev/stdout 2>" + Quote(errPath) + "; echo $? >" + Quote(status) +
                              "; } | cat >" + Quote(piped);
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(ReadBytes(status), "1\n");
  EXPECT_EQ(ReadBytes(errPath), refused);
  // Nothing may reach the pipe, and /dev/stdout must still be a symlink afterwards.
  EXPECT_EQ(ReadBytes(piped), "");
  EXPECT_TRUE(std::filesystem::is_symlink("/dev/stdout"));

  const std::string fifo = folder / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0666), 0);
  // out.csv becomes a link to a fifo; afterwards the fifo must still be a fifo, and the listing
  // must hold only the fifo and the link.
  std::filesystem::create_symlink(fifo, output);
  const Result result = Convert({"--runlog", runLog, output});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, refused);
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
  EXPECT_EQ(folder.Listing(), "fifo out.csv ");
}

// A run log of three frames that keep within every default limit, with the given TargetBoost note.
std::string SaveCleanRun(const std::string& path, const std::string& targetBoost) {
  RecordingReporter reporter;
  RunTable table;
  RunNotes notes;
  notes.TargetBoost = targetBoost;
  // The table is cleared before rows are added; frames -1, 0 and 1 each get the same readings, all
  // within the limits.
  ClearArrays(table, reporter);
  for (const char* frame : {"-1", "0", "1"}) {
    table.AppendRow(frame);
    // The new row's index is read from RowCount after AppendRow.
    const int row = table.RowCount;
    table.Cells(RunTable::kRpmColumn, row) = "5000";
    table.Cells(RunTable::kPulseWidthColumn, row) = "10";  // 42 % duty cycle
    table.Cells(RunTable::kMapColumn, row) = "40";         // 19.6 psi of boost
    // Columns 7 to 10 are the four knock readings, all set to zero.
    for (const int knock : {7, 8, 9, 10}) table.Cells(knock, row) = "0.0";
    table.Cells(11, row) = "0.88";  // O2
    table.Cells(15, row) = "120";   // CHG TMP
    table.Cells(16, row) = "190";   // COOLANT
  }
  // The save must succeed without showing any message box, or the clean run would not be usable.
  EXPECT_TRUE(SaveFile(path, notes, table, reporter));
  EXPECT_TRUE(reporter.boxes.empty());
  return path;
}

TEST_F(ConvertTest, CheckPrintsTheFindingsWorstFirstAndExitsThree) {
  // The findings are ordered worst first: the 3.0° knock comes before the two 1.5° knocks, and the
  // lean O2 reading under boost comes last.
  const std::string findings =
      "KNK#3 3.0° retard at frame 0 (frames -1 to 1): heavy knock on cylinder 3, in 3 frames, "
      "with cylinders 1 and 4 at once\n"
      "KNK#1 1.5° retard at frame -1 (frames -1 to 1): heavy knock on cylinder 1, in 3 frames, "
      "with cylinders 3 and 4 at once\n"
      "KNK#4 1.5° retard at frame 0: heavy knock on cylinder 4, with cylinders 1 and 3 at once\n"
      "O2 0.08 V at frame 25 (12 frames in 2 stretches from -30 to 25): lean under boost (7.4 "
      "psi)\n";
  const std::string printout = kSamples + "/run-printout.txt";
  const struct {
    std::vector<std::string> args;
    std::string out;
  } cases[] = {
      {{"--check", kSamples + "/run-log.csv"}, findings},
      // A printout has no notes of its own, so nothing to hold the boost to ...
      {{"--check", printout}, findings + "No over-boost check: the target boost note is empty.\n"},
      // ... unless they are taken from a run log.
      {{"--notes", kSamples + "/notes.csv", "--check", printout}, findings},
  };
  // Each form exits 3 because there are findings; everything goes to stdout, nothing goes to
  // stderr, and --check writes no file.
  for (const auto& c : cases) {
    const Result result = Convert(c.args);
    EXPECT_EQ(result.status, 3) << c.args.back();
    EXPECT_EQ(result.out, c.out) << c.args.back();
    EXPECT_EQ(result.err, "") << c.args.back();
  }
  EXPECT_EQ(folder.Listing(), "");
}

TEST_F(ConvertTest, CheckExitsZeroWhenNoLimitWasBroken) {
  // With a target of 21 psi and 19.6 psi of boost in every frame, no limit is broken, so nothing
  // is printed and the status is 0.
  Result result = Convert({"--check", SaveCleanRun(folder / "clean.csv", "21")});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "");

  // What could not be checked is said, but is no finding. The name's case does not matter.
  result = Convert({"--check", SaveCleanRun(folder / "NOTE.CSV", "21 psi")});
  // The note must be a bare number. "21 psi" is not, so the over-boost check is skipped with a
  // line on stdout, but the status stays 0.
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out,
            "No over-boost check: the target boost note \"21 psi\" is not a number. Write the "
            "boost alone, in psi, such as 21.\n");
  EXPECT_EQ(result.err, "");
}

TEST_F(ConvertTest, CheckKeepsTheConvertersExitStatusesForErrors) {
  const std::string missing = folder / "missing.csv";
  // Under --check, read errors keep status 1 and write nothing to stdout.
  Result result = Convert({"--check", missing});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, ApplicationTitle() + ": ReadFile:  " + missing +
                            " not found.Quillon:  File Not Found\n");
  // A missing .txt path also ends with status 1, whatever its message.
  result = Convert({"--check", folder / "missing.txt"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");

  const std::string runLog = kSamples + "/run-log.csv";
  // Each of these is a usage error: --check without a file, with two files, given twice, combined
  // with --runlog, or --notes given with a run log to check.
  const std::vector<std::vector<std::string>> commandLines = {
      {"--check"},
      {"--check", runLog, "extra"},
      {"--check", runLog, "--check", runLog},
      {"--check", runLog, "--runlog", runLog, "out.csv"},
      {"--notes", runLog, "--check", runLog},
  };
  for (const auto& args : commandLines) {
    result = Convert(args);
    EXPECT_EQ(result.status, 2) << ::testing::PrintToString(args);
    EXPECT_EQ(result.out, "") << ::testing::PrintToString(args);
    EXPECT_TRUE(result.err.starts_with("quillon-convert: ")) << result.err;
  }
  EXPECT_EQ(folder.Listing(), "");
}

}  // namespace
}  // namespace quillon
