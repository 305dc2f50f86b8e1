/*
 * Checks CalculateColumns, which writes each row's boost and duty cycle cells from its MAP,
 * vacuum, RPM and pulse-width cells. The fixture clears the table before each test and appends
 * input rows through Row; each test then runs a pass and reads back the cells and the reporter's
 * boxes. The cases cover number formatting, cells that cannot be read, overflow, row 0, running
 * twice and a row count past 100.
 */
#include "core/CalculateColumns.h"

#include <gtest/gtest.h>

#include "core/RunTable.h"
#include "tests/RecordingReporter.h"

namespace quillon {
namespace {

// Short names for the column indexes RunTable defines, so the cases read as tables.
constexpr int kRpm = RunTable::kRpmColumn, kBoost = RunTable::kBoostColumn,
              kPw = RunTable::kPulseWidthColumn, kDc = RunTable::kDutyCycleColumn,
              kMap = RunTable::kMapColumn, kVac = RunTable::kVacuumColumn;

class CalculateColumnsTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearArrays(table, reporter); }

  // Appends a row with the given inputs.
  int Row(const char* map, const char* vac, const char* rpm, const char* pw) {
    // Labels the new row with its number, so the first row is 1; the four input cells of that row
    // are filled and its index returned.
    table.AppendRow(std::to_string(table.RowCount + 1));
    table.Cells(kMap, table.RowCount) = map;
    table.Cells(kVac, table.RowCount) = vac;
    table.Cells(kRpm, table.RowCount) = rpm;
    table.Cells(kPw, table.RowCount) = pw;
    return table.RowCount;
  }

  RunTable table;
  RecordingReporter reporter;
};

// Worked pairs: MAP 40.2 gives boost 19.7 and 30.5 gives 15, printed without a trailing .0; 4800
// RPM with 6.0 ms gives duty cycle 24, and 1000 RPM with 1.5 ms gives 1.2.
TEST_F(CalculateColumnsTest, ComputesBoostAndDutyCycle) {
  struct Case {
    const char *map, *rpm, *pw, *boost, *dutyCycle;
  };
  const Case cases[] = {
      {"40.2", "4800", "6.0", "19.7", "24"},
      {"30.5", "1000", "1.5", "15", "1.2"},
      {"1", "600", "0.3", "0.5", "0.2"},
      {" 29.9 ", "0", "", "14.7", "N/A"},  // speed 0: pulse width is never read
      {"0", "0.0", "x", "0", "N/A"},
      {"0", " 0 ", "", "0", "N/A"},
      {"0", "", "", "0", "N/A"},  // no speed at all
  };
  for (const Case& c : cases) Row(c.map, "", c.rpm, c.pw);
  CalculateColumns(table, reporter);
  EXPECT_TRUE(reporter.boxes.empty());
  for (int row = 1; row <= table.RowCount; ++row) {
    const Case& c = cases[row - 1];
    EXPECT_EQ(table.Cells(kBoost, row), c.boost) << "row " << row;
    EXPECT_EQ(table.Cells(kDc, row), c.dutyCycle) << "row " << row;
  }
}

// With a vacuum reading the boost cell keeps what it held, and a MAP cell that is not a number
// raises no error.
TEST_F(CalculateColumnsTest, AVacuumReadingKeepsTheBoostCell) {
  const int row = Row("not a number", "12.0", "0", "");
  table.Cells(kBoost, row) = "read from file";
  CalculateColumns(table, reporter);
  EXPECT_EQ(table.Cells(kBoost, row), "read from file");
  EXPECT_TRUE(reporter.boxes.empty());
}

// Unlike the zero-speed cases, an empty MAP without vacuum, a speed of N/A and an empty pulse
// width at 2000 RPM each fail; the failing cell keeps its old value while the row's other cell and
// later rows are still computed, e.g. 3000 RPM with 5 ms still gives 12.5.
TEST_F(CalculateColumnsTest, BadCellsKeepTheirValuesAndThePassGoesOn) {
  const int emptyMap = Row("", "", "3000", "5");
  const int badSpeed = Row("40.2", "", "N/A", "5");
  const int emptyPulse = Row("40.2", "", "2000", "");
  const int good = Row("30.5", "", "4800", "6.0");
  table.Cells(kBoost, emptyMap) = "old boost";
  table.Cells(kDc, badSpeed) = "old dc";
  table.Cells(kDc, emptyPulse) = "old dc";

  CalculateColumns(table, reporter);

  EXPECT_EQ(table.Cells(kBoost, emptyMap), "old boost");
  EXPECT_EQ(table.Cells(kDc, emptyMap), "12.5");
  EXPECT_EQ(table.Cells(kBoost, badSpeed), "19.7");
  EXPECT_EQ(table.Cells(kDc, badSpeed), "old dc");
  EXPECT_EQ(table.Cells(kBoost, emptyPulse), "19.7");
  EXPECT_EQ(table.Cells(kDc, emptyPulse), "old dc");
  EXPECT_EQ(table.Cells(kBoost, good), "15");
  EXPECT_EQ(table.Cells(kDc, good), "24");
  // One box for the whole pass, naming the first failure.
  ASSERT_EQ(reporter.boxes.size(), 1u);
  EXPECT_EQ(reporter.boxes[0].title, "QuillonError");
  EXPECT_EQ(reporter.boxes[0].text, "CalculateColumns, error: 13 Occurred.  Type mismatch");
}

TEST_F(CalculateColumnsTest, OverflowIsReported) {
  // Inputs of 1e300 and 1e-300 push the results past the double range, giving one Overflow box.
  Row("1e300", "", "1e-300", "1e300");
  CalculateColumns(table, reporter);
  EXPECT_EQ(reporter.Texts(),
            (std::vector<std::string>{"CalculateColumns, error: 6 Occurred.  Overflow"}));
}

TEST_F(CalculateColumnsTest, AnOverflowingRevolutionTimeIsReportedNotWrittenAsZero) {
  // A speed of 1e-310 makes the time per revolution overflow, so the duty cycle cell keeps its old
  // value instead of becoming 0.
  const int row = Row("1", "", "1e-310", "6.0");
  table.Cells(kDc, row) = "old dc";
  CalculateColumns(table, reporter);
  EXPECT_EQ(table.Cells(kDc, row), "old dc");
  EXPECT_EQ(reporter.Texts(),
            (std::vector<std::string>{"CalculateColumns, error: 6 Occurred.  Overflow"}));
}

TEST_F(CalculateColumnsTest, NoRowsTouchesNothingAndRowZeroIsNeverComputed) {
  // RowCount is 0, so no row is computed; the MAP placed in row 0 shows that row 0 is skipped as
  // well.
  table.Cells(kMap, 0) = "40.2";
  CalculateColumns(table, reporter);
  EXPECT_EQ(table.Cells(kBoost, 0), "");
  EXPECT_TRUE(reporter.boxes.empty());
}

TEST_F(CalculateColumnsTest, RunningTwiceGivesTheSameCells) {
  Row("40.2", "", "4800", "6.0");
  Row("31", "", "0", "");
  CalculateColumns(table, reporter);
  // A copy of the first results; the second pass must write the same boost and duty cycle cells
  // again.
  const RunTable once = table;
  CalculateColumns(table, reporter);
  for (int row = 1; row <= 2; ++row) {
    EXPECT_EQ(table.Cells(kBoost, row), once.Cells(kBoost, row));
    EXPECT_EQ(table.Cells(kDc, row), once.Cells(kDc, row));
  }
}

TEST_F(CalculateColumnsTest, ATableThatPassedAHundredRowsIsComputedUpToRowHundred) {
  for (int i = 0; i < 100; ++i) Row("40.2", "", "4800", "6.0");
  // RowCount 101 points past the last row; the pass must stop at row 100 without a box and still
  // compute that row.
  table.RowCount = 101;  // left by the parser's bounds failure
  CalculateColumns(table, reporter);
  EXPECT_TRUE(reporter.boxes.empty());
  EXPECT_EQ(table.Cells(kBoost, 100), "19.7");
}

}  // namespace
}  // namespace quillon
