#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "analysis/Checks.h"
#include "core/RunLogFile.h"
#include "core/RunNotes.h"
#include "core/RunTable.h"
#include "platform/fake/FakeGridView.h"
#include "platform/settings/LimitsSection.h"
#include "tests/RecordingReporter.h"
#include "tests/ui/main/MainWindowFixture.h"
#include "ui/main/CheckFlags.h"

namespace quillon {
namespace {

const std::string kSample = std::string(QUILLON_SAMPLES) + "/run-log.csv";

// The table row of a frame, 0 when none.
int RowOfFrame(const RunTable& table, const std::string& frame) {
  for (const CheckedRow& row : RowsToCheck(table).rows)
    if (row.frameText == frame) return row.row;
  return 0;
}

class GridChecksTest : public ::testing::Test {
 protected:
  GridChecksTest() { ReadFile(kSample, notes, table, reporter); }

  RecordingReporter reporter;
  RunNotes notes;
  RunTable table;
};

// The sample knocks on cylinders 1, 3 and 4 around frame 0 and runs lean under boost: every frame
// of every finding reaches the grid, on its column, with its finding's text, worst first.
TEST_F(GridChecksTest, HandsTheGridEveryCellOfEveryFinding) {
  ASSERT_TRUE(reporter.boxes.empty());
  FakeGridView grid;
  FlagChecks(table, notes, CheckLimits{}, grid);

  const CheckReport report = CheckRun(table, notes, CheckLimits{});
  ASSERT_GE(report.findings.size(), 2u);
  std::vector<std::string> expected;
  size_t count = 0;
  for (const Finding& finding : report.findings) count += finding.rows.size();
  expected.push_back("SetCellFlags " + std::to_string(count));
  for (const Finding& finding : report.findings)
    for (const int row : finding.rows)
      expected.push_back("SetCellFlag " + std::to_string(row) + ' ' +
                         std::to_string(finding.column) + ' ' + finding.text);
  EXPECT_EQ(grid.calls, expected);

  // Spot-check against the table itself: cylinder 3 knocked in frames -1 to 1.
  const Finding& worst = report.findings.front();
  EXPECT_EQ(worst.heading, "KNK#3");
  const int knock3 = worst.column;
  const std::string& text = worst.text;
  for (const char* frame : {"-1", "0", "1"}) {
    const std::string line = "SetCellFlag " + std::to_string(RowOfFrame(table, frame)) + ' ' +
                             std::to_string(knock3) + ' ' + text;
    EXPECT_NE(std::find(grid.calls.begin(), grid.calls.end(), line), grid.calls.end()) << frame;
  }
}

TEST_F(GridChecksTest, LimitsNothingBreaksFlagNoCell) {
  CheckLimits loose;
  loose.knockRetardDegrees = 90;
  loose.leanO2Volts = 0;
  loose.dutyCyclePercent = 1000;
  loose.overBoostPsi = 1000;
  loose.chargeTempF = 1000;
  loose.coolantF = 1000;
  FakeGridView grid;
  FlagChecks(table, notes, loose, grid);
  EXPECT_EQ(grid.calls, std::vector<std::string>{"SetCellFlags 0"});
}

// The run table column of a cylinder that knocked under the default limits, 0 when none did.
int KnockColumnOf(const RunTable& table, int cylinder) {
  const std::string heading = "KNK#" + std::to_string(cylinder);
  for (const Finding& finding : CheckRun(table, RunNotes{}, CheckLimits{}).findings)
    if (finding.heading == heading) return finding.column;
  return 0;
}

// The window checks every run it shows against the limits stored in the settings, as they are
// when the grid is filled.
class MainWindowChecksTest : public MainWindowTest {
 protected:
  // The knock cylinder 3 had at frame 0, as the grid marks it.
  int KnockColumn(int cylinder) const { return KnockColumnOf(table, cylinder); }

  QString OpenAndReadKnockFlag(double knockLimit) {
    CheckLimits limits;
    limits.knockRetardDegrees = knockLimit;
    LimitsSection(settings).SetLimits(limits);
    Open(kSample);
    const auto& grid = Find<QtGridView>("ubGrid1");
    const int knock3 = KnockColumn(3) - 1;
    const int frame0 = RowOfFrame(table, "0") - 1;
    EXPECT_GE(knock3, 0);
    EXPECT_GE(frame0, 0);
    EXPECT_TRUE(grid.Flag(frame0, 0).isNull());  // FRAME broke nothing
    return grid.Flag(frame0, knock3);
  }
};

TEST_F(MainWindowChecksTest, OpenMarksTheCellsThatBrokeTheStoredLimits) {
  const QString flag = OpenAndReadKnockFlag(0);
  EXPECT_TRUE(flag.startsWith(QStringLiteral("KNK#3 3.0° retard at frame 0")))
      << flag.toStdString();
}

TEST_F(MainWindowChecksTest, AKnockWithinTheStoredLimitIsNotMarked) {
  const QString flag = OpenAndReadKnockFlag(5);  // 3° is within 5°
  EXPECT_TRUE(flag.isNull()) << flag.toStdString();
}

}  // namespace
}  // namespace quillon
