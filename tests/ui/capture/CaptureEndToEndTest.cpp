// A whole capture over a real serial line: the scanner simulator prints the sample printout on
// a pseudo-terminal, the program's own serial port reads it in the capture window, and the main
// window takes the run back. Runs offscreen; the simulator paces the bytes at 19200 baud.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <QPushButton>
#include <QTest>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppContext.h"
#include "capture/CaptureLog.h"
#include "core/AppTitle.h"
#include "platform/qt/QtSerialPort.h"
#include "tests/ui/capture/CaptureWindowFixture.h"
#include "ui/main/frmMain.h"
#include "ui/parts/LinkedParts.h"

extern char** environ;

namespace quillon {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

const std::string kPrintout = std::string(QUILLON_SAMPLES) + "/run-printout.txt";

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts(1);
  for (const char c : text) {
    if (c == separator)
      parts.emplace_back();
    else
      parts.back() += c;
  }
  return parts;
}

// The raw capture log a capture of text must leave: every line ended by a carriage return,
// without line feeds, written with CR LF.
std::string RawLogOf(const std::string& text) {
  std::string log;
  std::string line;
  for (const char c : text) {
    if (c == '\r') {
      log += line + "\r\n";
      line.clear();
    } else if (c != '\n') {
      line += c;
    }
  }
  return log;
}

// Keeps the event loop running until done() holds or the time is up.
bool WaitUntil(const std::function<bool()>& done, milliseconds limit) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    QTest::qWait(20);
  }
  return true;
}

class CaptureEndToEndTest : public ::testing::Test {
 public:
  void SetUp() override {
    context.laterParts = LinkedParts;
    fs::create_directories(dir_);
    settings.SaveSetting(ApplicationTitle(), "Ports", "Com1", link_);
    settings.SaveSetting(ApplicationTitle(), "Properties", "Settings", "19200,n,8,1");
  }
  void TearDown() override {
    StopSimulator();
    fs::remove_all(dir_);
  }

  // The simulator makes the pseudo-terminal and links its port side to link_.
  void StartSimulator(const std::string& baud = "19200") {
    std::vector<std::string> args = {
        QUILLON_SCANNER_SIM, "--baud", baud, "--linger", "30", "--pty", link_, kPrintout};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    ASSERT_EQ(::posix_spawn(&simulator_, argv[0], nullptr, nullptr, argv.data(), environ), 0);
    ASSERT_TRUE(WaitUntil([&] { return fs::is_symlink(link_); }, milliseconds(5000)));
  }
  void StopSimulator() {
    if (simulator_ <= 0) return;
    ::kill(simulator_, SIGKILL);
    ::waitpid(simulator_, nullptr, 0);
    simulator_ = -1;
  }

  frmTerminal& Capture() {
    mainWindow.show();
    Find<QPushButton>("cmdCapture").click();
    auto* terminal = mainWindow.findChild<frmTerminal*>();
    if (terminal == nullptr) throw std::runtime_error("no capture window");
    return *terminal;
  }
  template <typename Control>
  Control& Find(const char* name) {
    auto* control = mainWindow.findChild<Control*>(QString::fromLatin1(name));
    if (control == nullptr) throw std::runtime_error(std::string("no control ") + name);
    return *control;
  }
  QtGridView& Grid() { return Find<QtGridView>("ubGrid1"); }
  bool SaveEnabled() { return Find<QPushButton>("cmdSave").isEnabled(); }

  // Closes the capture window and waits for the main window's poll to take the run.
  void FinishCapture(frmTerminal& terminal) {
    terminal.close();
    ASSERT_TRUE(WaitUntil([&] { return SaveEnabled(); }, milliseconds(3000)));
  }
  std::string Save() {
    const std::string path = dir_ + "/saved.csv";
    dialogs.Choose(path);
    Find<QPushButton>("cmdSave").click();
    return ReadBytes(path);
  }
  std::string Converted() {
    const std::string path = dir_ + "/converted.csv";
    const std::string command =
        std::string("'") + QUILLON_CONVERT + "' '" + kPrintout + "' '" + path + "' >/dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
    return ReadBytes(path);
  }

  const std::string dir_ =
      (fs::temp_directory_path() / ("quillon-capture-" + std::to_string(::getpid()))).string();
  const std::string link_ = dir_ + "/scanner";
  pid_t simulator_ = -1;

  RunTable table;
  RunNotes notes;
  Module1 state;
  ScriptedBoxes boxes;
  FakeFileDialogs dialogs;
  FakeClock clock;
  MemorySettingsStore settings;
  CaptureLog captureLog;
  AppContext context{table,
                     notes,
                     state,
                     boxes,
                     dialogs,
                     clock,
                     settings,
                     captureLog,
                     dir_ + "/QuillonV2.dat",
                     [this] { return std::make_unique<QtSerialPort>(settings); }};
  frmMain mainWindow{context};
};

TEST_F(CaptureEndToEndTest, TheSamplePrintoutArrivesWholeAndSavesAsTheConverterWouldSaveIt) {
  const std::string printout = ReadBytes(kPrintout);
  const std::string expectedLog = RawLogOf(printout);
  StartSimulator();
  frmTerminal& terminal = Capture();
  ASSERT_TRUE(terminal.GreenLampInFront()) << ::testing::PrintToString(boxes.Texts());
  EXPECT_EQ(terminal.PanelText("Settings"), "Settings: 19200,n,8,1");

  // 32 KB at 19200 baud: about 17 s on the wire.
  ASSERT_TRUE(WaitUntil([&] { return ReadBytes(context.captureLogPath) == expectedLog; },
                        milliseconds(40000)))
      << "raw log holds " << ReadBytes(context.captureLogPath).size() << " of "
      << expectedLog.size() << " bytes";
  FinishCapture(terminal);

  EXPECT_EQ(ReadBytes(context.captureLogPath), expectedLog) << "exactly the lines sent";
  EXPECT_FALSE(captureLog.CaptureLogOpen);
  const std::string converted = Converted();
  const std::vector<std::string> lines = Split(converted, '\n');
  ASSERT_EQ(Grid().rowCount(), 60);
  for (int r = 0; r < 60; ++r) {
    // Run log lines 28 onwards are the rows, derived columns included.
    std::string row = lines[static_cast<size_t>(27 + r)];
    if (!row.empty() && row.back() == '\r') row.pop_back();
    const std::vector<std::string> cells = Split(row, ',');
    for (size_t c = 0; c < cells.size(); ++c) {
      ASSERT_EQ(Grid().Text(r, static_cast<int>(c)).toStdString(), cells[c])
          << "row " << r + 1 << " column " << c + 1;
    }
  }
  EXPECT_EQ(Save(), converted);
  EXPECT_TRUE(boxes.boxes.empty()) << ::testing::PrintToString(boxes.Texts());
}

TEST_F(CaptureEndToEndTest, AScannerThatGoesAwayMidCaptureIsReportedOnceAndItsRowsAreKept) {
  StartSimulator();
  frmTerminal& terminal = Capture();
  ASSERT_TRUE(WaitUntil([&] { return table.RowCount >= 5; }, milliseconds(10000)));
  StopSimulator();  // the line goes dead mid-frame
  ASSERT_TRUE(WaitUntil([&] { return !boxes.boxes.empty(); }, milliseconds(3000)));
  QTest::qWait(500);  // time for a flood of reports, if there were one

  using Kind = FakeMessageBoxes::Kind;
  EXPECT_EQ(
      boxes.boxes,
      (std::vector<FakeMessageBoxes::Box>{
          {Kind::Warning, "",
           "The scanner's port Com1 (" + link_ + ") went away \u2014 is the cable unplugged?"}}));
  EXPECT_FALSE(terminal.GreenLampInFront());
  EXPECT_EQ(terminal.PanelText("Settings"), "Settings: ");
  const int16_t rows = table.RowCount;
  EXPECT_LT(rows, 60);

  FinishCapture(terminal);
  EXPECT_EQ(Grid().rowCount(), rows);
  const std::vector<std::string> saved = Split(Save(), '\n');
  // 25 note lines, the header and the units, a line per row, and nothing after the last CR LF.
  EXPECT_EQ(saved.size(), 25u + 2u + static_cast<size_t>(rows) + 1u);
  // The port's report stays the only one about the line; a frame cut off in the middle may add
  // the derived columns' one report of a missing value.
  for (size_t i = 1; i < boxes.boxes.size(); ++i)
    EXPECT_EQ(boxes.boxes[i].text, "CalculateColumns, error: 13 Occurred.  Type mismatch");
  EXPECT_LE(boxes.boxes.size(), 2u) << ::testing::PrintToString(boxes.Texts());
}

// The adapter is plugged in again (the simulator starts afresh on the same path): the window
// opens it again by itself and the new printout follows the cut one in the same capture.
TEST_F(CaptureEndToEndTest, ARepluggedScannerIsReconnectedAndItsPrintoutFollows) {
  const std::string printout = ReadBytes(kPrintout);
  StartSimulator("115200");
  frmTerminal& terminal = Capture();
  ASSERT_TRUE(WaitUntil([&] { return table.RowCount >= 5; }, milliseconds(10000)));
  StopSimulator();
  ASSERT_TRUE(WaitUntil([&] { return !boxes.boxes.empty(); }, milliseconds(3000)));
  const int16_t rowsBefore = table.RowCount;
  const std::string logBefore = ReadBytes(context.captureLogPath);
  ASSERT_TRUE(logBefore.ends_with("\r\n")) << "the cut line is ended";

  StartSimulator("115200");
  ASSERT_TRUE(WaitUntil([&] { return terminal.PanelText("Status") == "Status: Reconnected"; },
                        milliseconds(5000)));
  EXPECT_TRUE(terminal.GreenLampInFront());
  const std::string expectedLog = logBefore + RawLogOf(printout);
  WaitUntil([&] { return ReadBytes(context.captureLogPath) == expectedLog; }, milliseconds(20000));
  EXPECT_EQ(table.RowCount, rowsBefore + 60);
  const std::string log = ReadBytes(context.captureLogPath);
  EXPECT_TRUE(log == expectedLog) << log.size() << " bytes instead of " << logBefore.size() << " + "
                                  << RawLogOf(printout).size() << "; from byte " << logBefore.size()
                                  << ": "
                                  << ::testing::PrintToString(log.substr(logBefore.size(), 200));
  EXPECT_EQ(boxes.boxes.size(), 1u) << ::testing::PrintToString(boxes.Texts());
}

}  // namespace
}  // namespace quillon
