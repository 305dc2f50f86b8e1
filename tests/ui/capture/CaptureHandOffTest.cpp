// The Capture button and the completion poll: the main window hands a reset run table to the
// capture window and takes the filled one back when that window has closed.
#include <QHeaderView>
#include <QPushButton>

#include "core/CalculateColumns.h"
#include "tests/RecordingReporter.h"
#include "tests/ui/capture/CaptureWindowFixture.h"
#include "ui/main/frmMain.h"

namespace quillon {
namespace {

// One frame as the scanner prints it, with every line ended by CR LF; the number and RPM vary so
// that rows can be told apart.
std::string FrameWithPulse(int number, int rpm) {
  return "FRAME " + std::to_string(number) + "\r\nENGINE RPM            " + std::to_string(rpm) +
         " RPM\r\nMAP                   40.2 IHG\r\nINJ PULSE WIDTH       6.0 MS\r\n";
}

// Adds a main window built on the fixture's context, so it shares the table, state, port and
// message boxes the tests check.
class CaptureHandOffTest : public CaptureWindowTest {
 public:
  // The capture window is created by the click as a child of the main window and is found by its
  // type.
  frmTerminal& Capture() {
    Find<QPushButton>(main, "cmdCapture").click();
    auto* terminal = main.findChild<frmTerminal*>();
    if (terminal == nullptr) throw std::runtime_error("no capture window");
    return *terminal;
  }
  QtGridView& Grid() { return Find<QtGridView>(main, "ubGrid1"); }
  bool SaveEnabled() { return Find<QPushButton>(main, "cmdSave").isEnabled(); }
  // The timer being active means the main window is still waiting for the capture to finish.
  bool Polling() { return Find<QTimer>(main, "CaptureCompleteTimer").isActive(); }

  frmMain main{context};
};

TEST_F(CaptureHandOffTest, ClosingTheCaptureWindowHandsTheRunToTheGridAtTheNextPoll) {
  table.RowCount = 7;  // an earlier run: Capture starts from the standard columns
  table.Cells(1, 3) = "old";
  frmTerminal& terminal = Capture();
  // Capture empties the table before the capture window opens.
  EXPECT_EQ(table.RowCount, 0);
  EXPECT_EQ(table.Cells(1, 3), "");
  EXPECT_FALSE(state.CaptureComplete);
  EXPECT_TRUE(Polling());
  EXPECT_TRUE(terminal.isVisible());
  EXPECT_EQ(terminal.windowModality(), Qt::ApplicationModal);

  port->Receive(FrameWithPulse(-30, 4800) + FrameWithPulse(-29, 5200));
  // A poll while the window is still open must leave the grid, Save and the timer as they were.
  main.CaptureCompleteTimer_Timer();
  EXPECT_TRUE(Polling()) << "nothing happens before the window has closed";
  EXPECT_FALSE(SaveEnabled());
  EXPECT_EQ(Grid().rowCount(), 1);

  terminal.close();
  EXPECT_TRUE(state.CaptureComplete);
  // The expected grid is the closed capture's table passed through CalculateColumns, with a
  // recording reporter so its reports stay out of boxes.
  RunTable expected = table;
  RecordingReporter quiet;
  CalculateColumns(expected, quiet);
  main.CaptureCompleteTimer_Timer();

  EXPECT_FALSE(Polling());
  EXPECT_TRUE(state.UnsavedData);
  EXPECT_TRUE(SaveEnabled());
  ASSERT_EQ(Grid().rowCount(), 2);
  for (int r = 1; r <= 2; ++r) {
    for (int c = 1; c <= expected.DataColumnCount; ++c) {
      // The grid counts rows and columns from 0, while the table counts them from 1.
      EXPECT_EQ(Grid().Text(r - 1, c - 1).toStdString(), expected.Cells(c, r))
          << "row " << r << " column " << c;
    }
  }
  EXPECT_NE(expected.Cells(RunTable::kBoostColumn, 1), "") << "the derived columns were computed";
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(CaptureHandOffTest, AnEmptyCaptureStillFillsTheGridWithTheHeadingsAndEnablesSave) {
  Capture().close();
  main.CaptureCompleteTimer_Timer();
  EXPECT_EQ(Grid().rowCount(), 0);
  // Even with no rows, the grid gets all 19 standard headings.
  EXPECT_EQ(Grid().columnCount(), 19);
  EXPECT_EQ(Grid().Heading(0), "FRAME");
  EXPECT_TRUE(SaveEnabled());
  EXPECT_TRUE(state.UnsavedData);
}

// A replay that runs past the table's 100 rows: the 100 rows are shown and saved whole.
TEST_F(CaptureHandOffTest, AReplayPastAFullTableShowsAndSavesTheHundredRows) {
  std::string raw;
  // 101 frames, one more than the table holds.
  for (int frame = 1; frame <= 101; ++frame) raw += FrameWithPulse(frame, 3000 + frame);
  WriteRawLog(raw);
  frmTerminal& terminal = Capture();
  // A double-click replays the raw log written above into the table.
  terminal.txtTerm_DblClick();
  terminal.close();
  main.CaptureCompleteTimer_Timer();

  EXPECT_EQ(Grid().rowCount(), 100);
  EXPECT_EQ(Grid().Text(99, 0), "100");
  const std::string saved = QFile::encodeName(folder.filePath("run.csv")).toStdString();
  dialogs.Choose(saved);
  Find<QPushButton>(main, "cmdSave").click();
  EXPECT_FALSE(state.UnsavedData) << "the save succeeded";

  std::ifstream file(saved, std::ios::binary);
  std::string line;
  std::vector<std::string> lines;
  while (std::getline(file, line)) lines.push_back(line);
  // 25 note lines, the heading and units lines, and all 100 rows; the 101st frame is not saved.
  ASSERT_EQ(lines.size(), 25u + 2u + 100u);
  EXPECT_EQ(lines.back().substr(0, 4), "100,");
  for (const auto& box : boxes.boxes) EXPECT_EQ(box.text.rfind("SaveFile", 0), std::string::npos);
}

}  // namespace
}  // namespace quillon
