/*
 * Exercises the capture path: AppendReceivedText takes text blocks as the port delivers them,
 * shows them in a text box, appends each completed line to a raw capture log file and hands that
 * line to the parser that fills the run table. EndPendingLine ends a line cut short, and
 * LoadDatFile replays a saved log into the same box and table. Every test builds a Capture, which
 * gives the log a fresh temporary folder and wires a fake box, Module1, CaptureLog, RunTable and a
 * recording reporter into one Assembly. Each effect can then be read back from those members
 * afterwards.
 */
#include "capture/ReceivedText.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "capture/CaptureLog.h"
#include "capture/UnparsedLines.h"
#include "core/AppTitle.h"
#include "core/Module1.h"
#include "core/RunTable.h"
#include "tests/RecordingReporter.h"
#include "platform/fake/FakeTextBox.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;

// Binary mode returns CR LF pairs and every byte value as stored; a file that cannot be opened
// reads as an empty string, which the cases rely on when no line completed and the log was never
// created.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Binary mode keeps the bytes exact, and the temporary stream is destroyed at the end of the
// statement, so the file is closed before the caller reads or replays it.
void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A folder no other test (or test process) shares.
fs::path FreshDir(const std::string& name) {
  // The counter keeps names apart within this process and the process id keeps parallel test
  // processes apart; for example, the third folder made by process 4242 ends in "-4242-3".
  static int count = 0;
  fs::path dir = fs::temp_directory_path() /
                 (name + "-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
  // Clears whatever an earlier run with the same process id left under this name, so a test never
  // starts with an old log.
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// Everything one capture works on, with the raw capture log in a fresh folder of its own.
class Capture {
 public:
  // Members are built in declaration order with dir_ last, and the body runs after all of them, so
  // the folder already exists when the log is pointed at QuillonV2.dat inside it and the table is
  // cleared.
  explicit Capture(const std::string& name) : dir_(FreshDir(name)) {
    log.CaptureLogPath = (dir_ / "QuillonV2.dat").string();
    ClearArrays(table, reporter);
  }
  // Removes the folder and the log in it; this also runs when an ASSERT ends a test early, so no
  // capture leaves files behind.
  ~Capture() { fs::remove_all(dir_); }

  // One call stands for one block read from the port; spreading a text over several calls is how
  // the tests make lines and line ends arrive in pieces.
  void Receive(std::string_view block) { AppendReceivedText(assembly, block); }
  // Reads the file from disk at the moment of the call, so it shows only what the capture has
  // written into the file by then.
  std::string LogBytes() const { return ReadBytes(log.CaptureLogPath); }
  const fs::path& Dir() const { return dir_; }

  FakeTextBox box;
  Module1 module1;
  CaptureLog log;
  RunTable table;
  RecordingReporter reporter;
  // Declared after the members it is built from, so they are constructed before it; the capture
  // functions act on these same objects, which the tests then inspect directly.
  Assembly assembly{box, module1, log, table, reporter};

 private:
  fs::path dir_;
};

// The sample printout for the split and replay tests; received in one CR LF block it gives three
// rows and leaves "PRESS F6 TO EXIT" pending.
std::string Fixture() { return ReadBytes(fs::path(QUILLON_TEST_DATA) / "capture-printout.txt"); }

// Compares the counts, then the name, units and every cell of each column from 0 to kMaxColumn
// over rows 0 to kMaxRow, so a stray value anywhere counts; each ASSERT ends the helper at the
// first mismatch instead of printing thousands.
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

// One row of the case table below: the box text set beforehand, the blocks received in order, then
// the expected box text, raw log bytes, Module1::PendingLine and RowCount.
struct BlockCase {
  const char* what;
  std::string boxBefore;
  std::vector<std::string> blocks;
  std::string box;
  std::string log;  // "" also when no line completed: the file is then never created
  std::string pending;
  int16_t rows;
};

// Lets gtest show a case by its description instead of dumping every field.
void PrintTo(const BlockCase& c, std::ostream* os) { *os << c.what; }

class AppendReceivedTextCases : public ::testing::TestWithParam<BlockCase> {};

// Each case gets its own Capture, and besides the expected texts the caret must sit after the last
// character with no error box shown. For example, box "XY" with block "\b\b\bZ": only the first
// backspace deletes, giving "XZ", with "Z" pending and nothing logged.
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
        // Any of CR, LF and CR LF ends a line; the box and the raw log show each as CR LF.
        BlockCase{"line feed alone ends a line", "", {"FRAME 1\nFRAME 2\n"},
                  "FRAME 1\r\nFRAME 2\r\n", "FRAME 1\r\nFRAME 2\r\n", "", 2},
        BlockCase{"LF then CR are two line ends", "", {"FRAME 1\n\rFRAME 2\r"},
                  "FRAME 1\r\n\r\nFRAME 2\r\n", "FRAME 1\r\n\r\nFRAME 2\r\n", "", 2},
        BlockCase{"CR at the end of a block, LF starting the next: one line end", "",
                  {"FRAME 1\r", "\n", "\nFRAME 2\r"},
                  "FRAME 1\r\n\r\nFRAME 2\r\n", "FRAME 1\r\n\r\nFRAME 2\r\n", "", 2},
        BlockCase{"backspace after an LF joins the lines", "", {"FRA\n\bME 7\n"},
                  "FRAME 7\r\n", "FRAME 7\r\n", "", 1},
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
      // Turns the description into a name gtest accepts by replacing each character that is not a
      // letter or digit with an underscore, so "CR LF split over blocks" becomes
      // "CR_LF_split_over_blocks"; the descriptions differ enough to keep the names unique.
      std::string name = param.param.what;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });
// clang-format on

TEST(AppendReceivedText, KeepsTheBoxBoundedAt16000Characters) {
  std::string full;
  // 16001 digits; the box gets either its first 16000, exactly at the bound, or all 16001, one
  // past it.
  for (int i = 0; full.size() < 16001; ++i) full += std::to_string(i % 10);
  for (const size_t before : {size_t{16000}, size_t{16001}}) {
    Capture capture("quillon-append-bound");
    const std::string boxBefore = full.substr(0, before);
    capture.box.SetText(boxBefore);
    capture.Receive("Q");
    // At 16000 the box is kept whole and "Q" follows; at 16001 the first 4096 characters go,
    // leaving 11905 digits before "Q".
    const std::string kept = before > 16000 ? boxBefore.substr(4096) : boxBefore;
    EXPECT_EQ(capture.box.Text(), kept + "Q") << before;
  }
}

// A backlog read at once (a megabyte after the program was busy) must not leave the box holding
// it: past 16000 + 4096 characters the box is cut to its last 16000 at once.
TEST(AppendReceivedText, ABlockThatWouldOverfillTheBoxLeavesItsLast16000Characters) {
  // The final count characters of text.
  const auto last = [](const std::string& text, size_t count) {
    return text.substr(text.size() - count);
  };
  // Exactly 16000 digits: a box full to the bound.
  const std::string digits = [] {
    std::string text;
    for (int i = 0; text.size() < 16000; ++i) text += std::to_string(i % 10);
    return text;
  }();
  // 4097 + 2 + 11901 = 16000 characters; a 4098-character block makes 20098, and keeping the last
  // 16000 would start between the CR and its LF, so the expected box drops the whole line break
  // and holds 11901 + 4098 = 15999.
  const std::string breakAtTheCut = std::string(4097, 'z') + "\r\n" + std::string(11901, 'z');
  // Traced: 16000 + 4096 = 20096 is not past the bound, so the block is added whole; 16000 + 4097
  // = 20097 is, so 16000 - 4097 = 11903 digits stay; a leading backspace first shortens the box to
  // 15999, of which 16000 - 4098 = 11902 stay.
  const struct {
    const char* what;
    std::string boxBefore;
    std::string block;
    std::string box;
  } cases[] = {
      {"up to the bound the block is added whole", digits, std::string(4096, 'x'),
       digits + std::string(4096, 'x')},
      {"one more and the box keeps its last 16000", digits, std::string(4097, 'x'),
       last(digits, 11903) + std::string(4097, 'x')},
      {"a megabyte shows its end only", "earlier", std::string(1'000'000, 'y'),
       std::string(16000, 'y')},
      {"a backspace first still deletes the box's last character", digits,
       "\b" + std::string(4098, 'x'),
       last(digits.substr(0, 15999), 11902) + std::string(4098, 'x')},
      {"a cut never splits a line break", breakAtTheCut, std::string(4098, 'y'),
       std::string(11901, 'z') + std::string(4098, 'y')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Capture capture("quillon-append-backlog");
    capture.box.SetText(c.boxBefore);
    capture.Receive(c.block);
    const std::string shown = capture.box.Text();
    // Compared whole, reported by length: the texts are too long to print.
    EXPECT_TRUE(shown == c.box) << shown.size() << " characters instead of " << c.box.size();
    // The caret is expected at the end of the shortened text, not where the old text ended.
    EXPECT_EQ(capture.box.SelStart(), static_cast<int32_t>(c.box.size()));
  }
}

// Replaces each CR LF pair with lineEnd and leaves every other character as it is, lone CR or LF
// included; ++at steps over the LF of the pair. For example, "A\r\nB" with "\r" gives "A\rB".
std::string WithLineEnds(const std::string& text, const std::string& lineEnd) {
  std::string changed;
  for (size_t at = 0; at < text.size(); ++at) {
    if (text.compare(at, 2, "\r\n") == 0) {
      changed += lineEnd;
      ++at;
    } else {
      changed += text[at];
    }
  }
  return changed;
}

// Wherever the blocks split the printout, and whichever line end it uses, the run table, the
// raw log and the box come out the same as with the CR LF printout in one block.
TEST(AppendReceivedText, SameResultWhereverTheBlocksSplitWithAnyLineEnd) {
  // The reference: the fixture with its own CR LF line ends, received in one block.
  const std::string printout = Fixture();
  Capture whole("quillon-split-whole");
  whole.Receive(printout);
  // Checks the reference first, so an empty or failing fixture cannot make all later comparisons
  // agree trivially.
  ASSERT_EQ(whole.table.RowCount, 3);
  ASSERT_TRUE(whole.reporter.boxes.empty());

  for (const char* lineEnd : {"\r\n", "\n", "\r"}) {
    const std::string variant = WithLineEnds(printout, lineEnd);
    // Receives the blocks into a fresh capture and compares table, log and box with the reference;
    // the views point into variant, which lives until this line-end round ends.
    const auto check = [&](const std::vector<std::string_view>& blocks, const std::string& how) {
      SCOPED_TRACE(how + " with line ends " + ::testing::PrintToString(std::string(lineEnd)));
      Capture split("quillon-split");
      for (const std::string_view block : blocks) split.Receive(block);
      ExpectSameTable(whole.table, split.table);
      EXPECT_EQ(split.LogBytes(), whole.LogBytes());
      EXPECT_EQ(split.box.Text(), whole.box.Text());
      // The fixture's last line has no line end, so it must still be waiting whatever the split.
      EXPECT_EQ(split.module1.PendingLine, "PRESS F6 TO EXIT");
    };
    const std::string_view all = variant;
    // Every two-block split, so each position is tried as a block boundary, including between a CR
    // and its LF and in the middle of a line.
    for (size_t at = 1; at < all.size(); ++at)
      check({all.substr(0, at), all.substr(at)}, "split at " + std::to_string(at));
    // Then equal chunks of 1 to 64 characters, the last possibly shorter, so a line and its line
    // end spread over many blocks.
    for (size_t chunk = 1; chunk <= 64; ++chunk) {
      std::vector<std::string_view> blocks;
      for (size_t at = 0; at < all.size(); at += chunk) blocks.push_back(all.substr(at, chunk));
      check(blocks, "chunks of " + std::to_string(chunk));
    }
  }
}

// Megabytes of noise without a line end must not pile up in the pending line.
TEST(AppendReceivedText, TextWithoutALineEndIsEndedEvery4096Characters) {
  // length x characters are received, then after; lines gives the lengths of the lines the raw log
  // should hold, pending the length left in PendingLine, and shownAfter what the box shows after
  // the noise.
  const struct {
    const char* what;
    size_t length;
    std::string after;
    std::vector<size_t> lines;  // the lengths of the lines the raw log gets
    size_t pending;
    std::string shownAfter;  // the box shows the noise as received, then this
  } cases[] = {
      {"one short of the limit waits", 4095, "", {}, 4095, ""},
      {"the limit ends a line", 4096, "", {4096}, 0, ""},
      {"two and a half lines", 10000, "", {4096, 4096}, 1808, ""},
      // A line end right after the cut belongs to it: no empty line follows.
      {"CR LF right after the cut", 4096, "\r\nZ", {4096}, 1, "\r\nZ"},
      {"LF right after the cut", 4096, "\nZ", {4096}, 1, "\r\nZ"},
      {"CR LF one character later", 4097, "\r\n", {4096, 1}, 0, "\r\n"},
  };
  // Traced: 10000 characters are cut at 4096 and 8192, leaving 10000 - 8192 = 1808 pending; with
  // 4097, the cut leaves one x, which the CR LF then ends as a line of 1; with exactly 4096, a
  // line end right after the cut ends nothing more and Z waits.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Capture capture("quillon-long-line");
    const std::string noise(c.length, 'x');
    // In blocks of 1000, as the port hands them over.
    for (size_t at = 0; at < noise.size(); at += 1000) capture.Receive(noise.substr(at, 1000));
    capture.Receive(c.after);

    std::string log;
    for (const size_t length : c.lines) log += std::string(length, 'x') + "\r\n";
    EXPECT_EQ(capture.LogBytes(), log);
    EXPECT_EQ(capture.module1.PendingLine.size(), c.pending);
    // The cut ends a line for the log and the parser only: the box shows the noise with no line
    // break added.
    EXPECT_EQ(capture.box.Text(), noise + c.shownAfter);
  }
}

TEST(AppendReceivedText, EveryByteValueReachesTheRawLog) {
  // Every byte value except 8, 10 and 13, the backspace, LF and CR the receiver acts on; all the
  // others, NUL included, must reach the log unchanged.
  std::string line;
  for (int b = 0; b < 256; ++b)
    if (b != 8 && b != 10 && b != 13) line += static_cast<char>(b);
  Capture capture("quillon-bytes");
  capture.Receive(line + "\r");
  EXPECT_EQ(capture.LogBytes(), line + "\r\n");
}

// Closing the log ends a capture: the next completed line starts the file over, so it holds only
// FRAME 2, while the table keeps its row from before the close.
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

// The path points into a folder that does not exist, so creating the log fails; three lines over
// two blocks must still give one box with the system's error text, and the box and parsing carry
// on.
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
  // After Close marks a new capture and the path works again, the next line is logged and no
  // further box appears.
  capture.log.CaptureLogPath = goodPath;
  capture.Receive("FRAME 4\r");
  EXPECT_EQ(capture.LogBytes(), "FRAME 4\r\n");
  EXPECT_EQ(capture.reporter.boxes.size(), 1u);
}

TEST(AppendReceivedText, LogThatCannotBeWrittenIsReportedOnce) {
  // /dev/full opens but fails every write with no space left, giving a write failure rather than a
  // create failure; where it does not exist the test is skipped.
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full to fill";
  Capture capture("quillon-log-full");
  capture.log.CaptureLogPath = "/dev/full";
  capture.Receive("FRAME 1\rFRAME 2\rFRAME 3\r");
  ASSERT_EQ(capture.reporter.Texts(),
            std::vector<std::string>{
                "The raw capture log /dev/full cannot be written: No space left on device."});
  EXPECT_EQ(capture.table.RowCount, 3);
}

// A wrong speed or line noise makes nearly every line fail: 1 MB of noise once gave thousands
// of modal boxes. Only the first failure of a capture shows its box.
TEST(AppendReceivedText, OnlyTheFirstLineNotUnderstoodShowsABox) {
  // A second Assembly over the same members, this one also given an UnparsedLines that collects
  // the lines the parser does not understand.
  Capture capture("quillon-unparsed");
  UnparsedLines unparsed;
  const Assembly assembly{capture.box,   capture.module1,  capture.log,
                          capture.table, capture.reporter, &unparsed};
  std::string noise;
  // Seventeen numbered lines the parser fails on, placed between a frame line and an RPM line.
  for (int i = 0; i < 17; ++i) noise += "\x01garbage " + std::to_string(i) + "\r\n";
  AppendReceivedText(assembly, "FRAME -30\r\n" + noise + "ENGINE RPM            4800 RPM\r\n");

  // One box for the first failure of the capture though all 17 lines fail; each is still counted
  // and listed without its line end.
  EXPECT_EQ(
      capture.reporter.boxes,
      (std::vector<RecordingReporter::Box>{
          {"QuillonError",
           "GetLineType(frmTerminal), error: 5 Occurred.  Invalid procedure call or argument"}}));
  EXPECT_EQ(unparsed.Count(), 17);
  EXPECT_EQ(UnparsedCountText(unparsed.Count()), "17 lines not understood");
  ASSERT_EQ(unparsed.Listed().size(), 17u);
  EXPECT_EQ(unparsed.Listed()[0], "\x01garbage 0");
  // Row 1's RPM cell holds 4800, so the line after the noise still reached the row the frame line
  // started.
  EXPECT_EQ(capture.table.Cells(2, 1), "4800") << "the lines around the noise still parse";
  EXPECT_EQ(capture.LogBytes(), "FRAME -30\r\n" + noise + "ENGINE RPM            4800 RPM\r\n")
      << "the raw log keeps every line";

  // Clear starts a new capture for the unparsed lines, so the next failure shows a box again and
  // the count restarts at one.
  unparsed.Clear();
  AppendReceivedText(assembly, "x\r");
  EXPECT_EQ(capture.reporter.boxes.size(), 2u) << "the next capture shows its first box again";
  EXPECT_EQ(unparsed.Count(), 1);
}

// With nothing recorded, both the listing and the count text are empty, and a count of one is
// worded in the singular.
TEST(UnparsedListing, ShowsTheListedLinesReadablyAndCountsTheRest) {
  RunTable table;
  RecordingReporter reporter;
  UnparsedLines unparsed;
  EXPECT_EQ(UnparsedListing(unparsed), "");
  EXPECT_EQ(UnparsedCountText(0), "");
  unparsed.Parse(table, reporter, "\x01\x7F\x85\xE9t\xE9");
  EXPECT_EQ(UnparsedCountText(1), "1 line not understood");
  table.RowCount = RunTable::kMaxRow;  // a frame line more fails, however long it is
  // 61 characters; the expected listing shows its first 60 followed by "...".
  const std::string longLine = "FRAME 101 " + std::string(51, 'n');
  unparsed.Parse(table, reporter, longLine);
  // Adds kListed + 1 more failures, kListed + 3 in all; the listing ends with an "x" line and "and
  // 3 more", leaving three out.
  for (size_t i = 2; i < UnparsedLines::kListed + 3; ++i) unparsed.Parse(table, reporter, "x");

  const std::string listing = UnparsedListing(unparsed);
  EXPECT_TRUE(listing.starts_with("...\xE9t\xE9\n" + longLine.substr(0, 60) + "...\nx\n"))
      << listing;
  EXPECT_TRUE(listing.ends_with("\nx\nand 3 more")) << listing;
  EXPECT_EQ(unparsed.Count(), static_cast<int>(UnparsedLines::kListed) + 3);
}

// An unplug cuts the line in progress: it ends there instead of being glued to the first line
// of the next printout.
TEST(EndPendingLine, EndsTheLineInProgressAndTheNextTextStartsAfresh) {
  // EndPendingLine ends the partial RPM line: it is logged and shown with a CR LF, and FRAME 2
  // then starts a line of its own.
  Capture capture("quillon-end-pending");
  capture.Receive("FRAME 1\r\nENGINE RPM            48");
  EndPendingLine(capture.assembly);
  capture.Receive("FRAME 2\r\n");
  EndPendingLine(capture.assembly);  // nothing in progress: nothing happens

  EXPECT_EQ(capture.LogBytes(), "FRAME 1\r\nENGINE RPM            48\r\nFRAME 2\r\n");
  EXPECT_EQ(capture.box.Text(), "FRAME 1\r\nENGINE RPM            48\r\nFRAME 2\r\n");
  EXPECT_EQ(capture.table.RowCount, 2);
  EXPECT_EQ(capture.table.Cells(2, 1), "") << "4800 cut short is not read as 48";
  EXPECT_EQ(capture.module1.PendingLine, "");

  // A CR that ended the last block: the LF the next device sends first is a line end of its own.
  capture.Receive("FRAME 3\r");
  // Ending after a trailing CR means the leading LF of the next block ends an empty line of its
  // own; both frames are still parsed, giving four rows.
  EndPendingLine(capture.assembly);
  capture.Receive("\nFRAME 4\r");
  EXPECT_EQ(capture.table.RowCount, 4);
}

TEST(LoadDatFile, ReplaysTheLogAfterWhatTheBoxAndTableHoldAndWritesNothing) {
  Capture capture("quillon-replay");
  capture.Receive("FRAME 1\r");
  capture.log.Close();
  // Lines end at CR, CR LF or the end of the file.
  WriteBytes(capture.log.CaptureLogPath, "FRAME 2\rFRAME 3\r\n\r\nFRAME 4");
  capture.module1.PendingLine.clear();

  // Replay adds rows after the row already received, so the line FRAME 4 lands in row 4; the box
  // gets each replayed line, the empty one too, ending in CR LF.
  LoadDatFile(capture.assembly);

  EXPECT_EQ(capture.box.Text(), "FRAME 1\r\nFRAME 2\r\nFRAME 3\r\n\r\nFRAME 4\r\n");
  EXPECT_EQ(capture.table.RowCount, 4);
  EXPECT_EQ(capture.table.Cells(1, 4), "4");
  EXPECT_EQ(capture.LogBytes(), "FRAME 2\rFRAME 3\r\n\r\nFRAME 4") << "left unchanged";
  // Afterwards the log is neither open nor marked as replaying, and the last line, though unended,
  // is not left pending.
  EXPECT_FALSE(capture.log.CaptureLogOpen);
  EXPECT_FALSE(capture.log.ReplayingCaptureLog);
  EXPECT_EQ(capture.module1.PendingLine, "");
  EXPECT_TRUE(capture.reporter.boxes.empty());
}

// The second Capture reads the first one's log, so replaying it must rebuild, cell for cell, the
// table the live capture built, without any box.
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

// A missing log gives one box naming the path, and the box text, the pending fragment and the
// empty table stay as they were, with no file created.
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
