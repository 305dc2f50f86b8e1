#include "ReceivedText.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "AppTitle.h"
#include "CaptureLog.h"
#include "FakeTextBox.h"
#include "Module1.h"
#include "RecordingReporter.h"
#include "RunTable.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A folder no other test (or test process) shares.
fs::path FreshDir(const std::string& name) {
  static int count = 0;
  fs::path dir = fs::temp_directory_path() /
                 (name + "-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// Everything one capture works on, with the raw capture log in a fresh folder of its own.
class Capture {
 public:
  explicit Capture(const std::string& name) : dir_(FreshDir(name)) {
    log.CaptureLogPath = (dir_ / "QuillonV2.dat").string();
    ClearArrays(table, reporter);
  }
  ~Capture() { fs::remove_all(dir_); }

  void Receive(std::string_view block) { AppendReceivedText(assembly, block); }
  std::string LogBytes() const { return ReadBytes(log.CaptureLogPath); }
  const fs::path& Dir() const { return dir_; }

  FakeTextBox box;
  Module1 module1;
  CaptureLog log;
  RunTable table;
  RecordingReporter reporter;
  Assembly assembly{box, module1, log, table, reporter};

 private:
  fs::path dir_;
};

std::string Fixture() { return ReadBytes(fs::path(QUILLON_TEST_DATA) / "capture-printout.txt"); }

void ExpectSameTable(const RunTable& expected, const RunTable& actual) {
  ASSERT_EQ(expected.RowCount, actual.RowCount);
  ASSERT_EQ(expected.ColumnCount, actual.ColumnCount);
  ASSERT_EQ(expected.DataColumnCount, actual.DataColumnCount);
  for (int c = 0; c <= RunTable::kMaxColumn; ++c) {
    ASSERT_EQ(expected.Columns(c).Name, actual.Columns(c).Name) << "column " << c;
    ASSERT_EQ(expected.Columns(c).Units, actual.Columns(c).Units) << "column " << c;
    for (int r = 0; r <= RunTable::kMaxRow; ++r)
      ASSERT_EQ(expected.Cells(c, r), actual.Cells(c, r)) << "cell " << c << "," << r;
  }
}

struct BlockCase {
  const char* what;
  std::string boxBefore;
  std::vector<std::string> blocks;
  std::string box;
  std::string log;  // "" also when no line completed: the file is then never created
  std::string pending;
  int16_t rows;
};

void PrintTo(const BlockCase& c, std::ostream* os) { *os << c.what; }

class AppendReceivedTextCases : public ::testing::TestWithParam<BlockCase> {};

TEST_P(AppendReceivedTextCases, ShowsLogsAndParsesEachCompleteLine) {
  const BlockCase& c = GetParam();
  Capture capture("quillon-append-cases");
  capture.box.SetText(c.boxBefore);
  for (const std::string& block : c.blocks) capture.Receive(block);

  EXPECT_EQ(capture.box.Text(), c.box);
  EXPECT_EQ(capture.box.SelStart(), static_cast<int32_t>(c.box.size())) << "caret at the end";
  EXPECT_EQ(capture.LogBytes(), c.log);
  EXPECT_EQ(capture.module1.PendingLine, c.pending);
  EXPECT_EQ(capture.table.RowCount, c.rows);
  EXPECT_TRUE(capture.reporter.boxes.empty()) << capture.reporter.boxes.front().text;
}

// clang-format off
// what, box before, blocks received; then the box, the raw log, PendingLine and the rows.
INSTANTIATE_TEST_SUITE_P(
    Blocks, AppendReceivedTextCases,
    ::testing::Values(
        BlockCase{"line split over blocks", "", {"FRA", "ME -30\r\n"},
                  "FRAME -30\r\n", "FRAME -30\r\n", "", 1},
        BlockCase{"CR LF split over blocks", "", {"FRAME 1\r", "\nFRAME 2\r", "\n"},
                  "FRAME 1\r\nFRAME 2\r\n", "FRAME 1\r\nFRAME 2\r\n", "", 2},
        BlockCase{"line feed alone joins", "", {"FRA\nME -30\r"},
                  "FRAME -30\r\n", "FRAME -30\r\n", "", 1},
        BlockCase{"two carriage returns give an empty line", "", {"FRAME 1\r\r"},
                  "FRAME 1\r\n\r\n", "FRAME 1\r\n\r\n", "", 1},
        BlockCase{"text after the last CR waits", "", {"FRAME 1\r\nFRA"},
                  "FRAME 1\r\nFRA", "FRAME 1\r\n", "FRA", 1},
        BlockCase{"backspace inside a block", "", {"A\bB"}, "B", "", "B", 0},
        BlockCase{"backspace starting a block deletes the box's last character", "XY", {"\bZ"},
                  "XZ", "", "Z", 0},
        BlockCase{"several backspaces at the start delete one character", "XY", {"\b\b\bZ"},
                  "XZ", "", "Z", 0},
        BlockCase{"backspace starting a block in an empty box", "", {"\bZ"}, "Z", "", "Z", 0},
        BlockCase{"backspace after a CR joins the lines", "", {"FRA\r\bME 7\r"},
                  "FRAME 7\r\n", "FRAME 7\r\n", "", 1}),
    [](const auto& param) {
      std::string name = param.param.what;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });
// clang-format on

TEST(AppendReceivedText, KeepsTheBoxBoundedAt16000Characters) {
  std::string full;
  for (int i = 0; full.size() < 16001; ++i) full += std::to_string(i % 10);
  for (const size_t before : {size_t{16000}, size_t{16001}}) {
    Capture capture("quillon-append-bound");
    const std::string boxBefore = full.substr(0, before);
    capture.box.SetText(boxBefore);
    capture.Receive("Q");
    const std::string kept = before > 16000 ? boxBefore.substr(4096) : boxBefore;
    EXPECT_EQ(capture.box.Text(), kept + "Q") << before;
  }
}

// Wherever the blocks split the printout, the run table, the raw log and the box come out the
// same as with the printout in one block.
TEST(AppendReceivedText, SameResultWhereverTheBlocksSplit) {
  const std::string printout = Fixture();
  Capture whole("quillon-split-whole");
  whole.Receive(printout);
  ASSERT_EQ(whole.table.RowCount, 3);
  ASSERT_TRUE(whole.reporter.boxes.empty());

  const auto check = [&](const std::vector<std::string_view>& blocks, const std::string& how) {
    SCOPED_TRACE(how);
    Capture split("quillon-split");
    for (const std::string_view block : blocks) split.Receive(block);
    ExpectSameTable(whole.table, split.table);
    EXPECT_EQ(split.LogBytes(), whole.LogBytes());
    EXPECT_EQ(split.box.Text(), whole.box.Text());
    EXPECT_EQ(split.module1.PendingLine, "PRESS F6 TO EXIT");
  };
  const std::string_view all = printout;
  for (size_t at = 1; at < all.size(); ++at)
    check({all.substr(0, at), all.substr(at)}, "split at " + std::to_string(at));
  for (size_t chunk = 1; chunk <= 64; ++chunk) {
    std::vector<std::string_view> blocks;
    for (size_t at = 0; at < all.size(); at += chunk) blocks.push_back(all.substr(at, chunk));
    check(blocks, "chunks of " + std::to_string(chunk));
  }
}

TEST(AppendReceivedText, EveryByteValueReachesTheRawLog) {
  std::string line;
  for (int b = 0; b < 256; ++b)
    if (b != 8 && b != 10 && b != 13) line += static_cast<char>(b);
  Capture capture("quillon-bytes");
  capture.Receive(line + "\r");
  EXPECT_EQ(capture.LogBytes(), line + "\r\n");
}

TEST(AppendReceivedText, ClosingTheLogStartsAFreshOneAtTheNextLine) {
  Capture capture("quillon-fresh-log");
  capture.Receive("FRAME 1\r");
  EXPECT_TRUE(capture.log.CaptureLogOpen);
  capture.log.Close();
  EXPECT_FALSE(capture.log.CaptureLogOpen);
  EXPECT_EQ(capture.LogBytes(), "FRAME 1\r\n") << "closing keeps what was written";
  capture.Receive("FRAME 2\r");
  EXPECT_EQ(capture.LogBytes(), "FRAME 2\r\n");
  EXPECT_EQ(capture.table.RowCount, 2);
}

TEST(AppendReceivedText, LogThatCannotBeCreatedIsReportedOncePerCapture) {
  Capture capture("quillon-log-create");
  const std::string goodPath = capture.log.CaptureLogPath;
  capture.log.CaptureLogPath = (capture.Dir() / "missing" / "QuillonV2.dat").string();
  capture.Receive("FRAME 1\rFRAME 2\r");
  capture.Receive("FRAME 3\r");

  ASSERT_EQ(capture.reporter.boxes.size(), 1u);
  EXPECT_EQ(capture.reporter.boxes[0].title, ApplicationTitle());
  EXPECT_EQ(capture.reporter.boxes[0].text, "The raw capture log " + capture.log.CaptureLogPath +
                                                " cannot be created: No such file or directory.");
  EXPECT_EQ(capture.table.RowCount, 3) << "every line still reaches the parser";
  EXPECT_EQ(capture.box.Text(), "FRAME 1\r\nFRAME 2\r\nFRAME 3\r\n");

  // The next capture tries again.
  capture.log.Close();
  capture.log.CaptureLogPath = goodPath;
  capture.Receive("FRAME 4\r");
  EXPECT_EQ(capture.LogBytes(), "FRAME 4\r\n");
  EXPECT_EQ(capture.reporter.boxes.size(), 1u);
}

TEST(AppendReceivedText, LogThatCannotBeWrittenIsReportedOnce) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full to fill";
  Capture capture("quillon-log-full");
  capture.log.CaptureLogPath = "/dev/full";
  capture.Receive("FRAME 1\rFRAME 2\rFRAME 3\r");
  ASSERT_EQ(capture.reporter.Texts(),
            std::vector<std::string>{
                "The raw capture log /dev/full cannot be written: No space left on device."});
  EXPECT_EQ(capture.table.RowCount, 3);
}

TEST(LoadDatFile, ReplaysTheLogAfterWhatTheBoxAndTableHoldAndWritesNothing) {
  Capture capture("quillon-replay");
  capture.Receive("FRAME 1\r");
  capture.log.Close();
  // Lines end at CR, CR LF or the end of the file.
  WriteBytes(capture.log.CaptureLogPath, "FRAME 2\rFRAME 3\r\n\r\nFRAME 4");
  capture.module1.PendingLine.clear();

  LoadDatFile(capture.assembly);

  EXPECT_EQ(capture.box.Text(), "FRAME 1\r\nFRAME 2\r\nFRAME 3\r\n\r\nFRAME 4\r\n");
  EXPECT_EQ(capture.table.RowCount, 4);
  EXPECT_EQ(capture.table.Cells(1, 4), "4");
  EXPECT_EQ(capture.LogBytes(), "FRAME 2\rFRAME 3\r\n\r\nFRAME 4") << "left unchanged";
  EXPECT_FALSE(capture.log.CaptureLogOpen);
  EXPECT_FALSE(capture.log.ReplayingCaptureLog);
  EXPECT_EQ(capture.module1.PendingLine, "");
  EXPECT_TRUE(capture.reporter.boxes.empty());
}

TEST(LoadDatFile, ReplayOfTheCapturedFixtureRebuildsTheSameTable) {
  Capture captured("quillon-replay-captured");
  captured.Receive(Fixture());
  captured.log.Close();

  Capture replayed("quillon-replay-again");
  replayed.log.CaptureLogPath = captured.log.CaptureLogPath;
  LoadDatFile(replayed.assembly);
  ExpectSameTable(captured.table, replayed.table);
  EXPECT_TRUE(replayed.reporter.boxes.empty());
}

TEST(LoadDatFile, MissingLogShowsTheJoinedTextAndChangesNothing) {
  Capture capture("quillon-replay-missing");
  capture.box.SetText("kept");
  capture.module1.PendingLine = "FRA";
  LoadDatFile(capture.assembly);

  EXPECT_EQ(capture.reporter.boxes,
            (std::vector<RecordingReporter::Box>{
                {ApplicationTitle(), "LoadDatFile:  " + capture.log.CaptureLogPath +
                                         " not found.Quillon:  File Not Found"}}));
  EXPECT_EQ(capture.box.Text(), "kept");
  EXPECT_EQ(capture.module1.PendingLine, "FRA");
  EXPECT_EQ(capture.table.RowCount, 0);
  EXPECT_FALSE(capture.log.ReplayingCaptureLog);
  EXPECT_FALSE(fs::exists(capture.log.CaptureLogPath));
}

}  // namespace
}  // namespace quillon
