/*
 * Checks ProcessDataLine and GetLineType, which read one printout line at a time into the run
 * table. A frame line starts a new row holding its frame number in column 1. A parameter line is
 * split into a name from its first 22 characters, a value and units, and the value goes into the
 * column of exactly that name, a column being appended for a name not seen before. Failures show
 * error boxes, and the limits of 100 rows, 80 columns and 16-bit positions are tested at their
 * edges.
 */
#include "core/ProcessDataLine.h"

#include <gtest/gtest.h>

#include <string>

#include "core/RunTable.h"
#include "tests/RecordingReporter.h"
#include "tests/RestrictFalseAlarm.h"

namespace quillon {
namespace {

// A parameter line: the name padded to 22 characters, then the rest.
std::string Param(const std::string& name, const std::string& rest) {
  // The value starts at character 23, right after the padded name.
  return name + std::string(22 - name.size(), ' ') + rest;
}

class ProcessDataLineTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearArrays(table, reporter); }
  void Feed(const std::string& line) { ProcessDataLine(table, reporter, line); }
  RunTable table;
  RecordingReporter reporter;
};

// A parameter line before the first frame writes row 0, as MAP 29.9 shows, and the header, dash
// and PRESS F6 lines add nothing; of the names fed, only BATTERY VOLTS is not among the starting
// 19 columns, so it becomes column 20.
TEST_F(ProcessDataLineTest, WorkedExample) {
  for (const std::string& line : {
           std::string("CHRYSLER  SCANNER EVENT 1"),
           std::string("------------------------"),
           Param("MAP", "29.9 IHG"),
           std::string("FRAME -30"),
           Param("ENGINE RPM", "4800 RPM"),
           Param("MAP", "40.2 IHG"),
           Param("INJ PULSE WIDTH", "6.0 MS"),
           Param("KNOCK ACTIVE", "NO"),
           Param("BATTERY VOLTS", "13.9 V"),
           std::string("PRESS F6 TO CONTINUE"),
           std::string("FRAME -29"),
           Param("ENGINE RPM", "2400 RPM"),
           Param("ENGINE COOLANT TEMP", "185 DEG F"),
           Param("BATTERY VOLTS", "13.8 V"),
       })
    Feed(line);

  EXPECT_TRUE(reporter.boxes.empty());
  EXPECT_EQ(table.RowCount, 2);
  EXPECT_EQ(table.ColumnCount, 20);
  EXPECT_EQ(table.DataColumnCount, 20);
  EXPECT_EQ(table.Cells(18, 0), "29.9");
  EXPECT_EQ(table.Cells(1, 1), "-30");
  EXPECT_EQ(table.Cells(2, 1), "4800");
  EXPECT_EQ(table.Cells(18, 1), "40.2");
  EXPECT_EQ(table.Cells(13, 1), "6.0");
  EXPECT_EQ(table.Cells(6, 1), "NO");
  EXPECT_EQ(table.Cells(20, 1), "13.9");
  EXPECT_EQ(table.Cells(1, 2), "-29");
  EXPECT_EQ(table.Cells(2, 2), "2400");
  EXPECT_EQ(table.Cells(16, 2), "185");
  EXPECT_EQ(table.Cells(20, 2), "13.8");
  const ColumnDef& battery = table.Columns(20);
  EXPECT_EQ(battery.Name, "BATTERY VOLTS");
  EXPECT_EQ(battery.Header, "BATTERY VOLTS");
  EXPECT_EQ(battery.Alias(0), "BATTERY VOLTS");
  EXPECT_EQ(battery.AliasCount, 1);
  EXPECT_EQ(battery.Units, "V");
  EXPECT_EQ(table.Columns(16).Units, "DEG F");  // a matched line never changes the units
  // One cell in row 0, six in row 1 and four in row 2 make 11, so nothing else in the table was
  // written, column 0 included.
  int filled = 0;
  for (int column = 0; column <= 80; ++column)
    for (int row = 0; row <= 100; ++row) filled += !table.Cells(column, row).empty();
  EXPECT_EQ(filled, 11);
}

TEST_F(ProcessDataLineTest, SkippedLinesChangeNothing) {
  for (const std::string& line : {std::string(""), std::string("-FRAME 12"),
                                  std::string("CHRYSLER"), std::string("PRESS F6 TO PRINT")}) {
    Feed(line);
  }
  // An empty line, one starting with a dash, the header line and a PRESS F6 line leave 0 rows and
  // the 19 starting columns.
  EXPECT_EQ(table.RowCount, 0);
  EXPECT_EQ(table.ColumnCount, 19);
  EXPECT_TRUE(reporter.boxes.empty());
  // Another letter case is not the header line: it is parsed as a parameter line.
  Feed(Param("Chrysler", "X"));
  EXPECT_EQ(table.ColumnCount, 20);
}

// The frame number is the three characters after "FRAME ", taken as they stand, so "FRAME 3 PRESS
// F6 TO GO" gives "3 P"; a bare FRAME still adds a row with an empty number.
TEST_F(ProcessDataLineTest, FrameLines) {
  const std::pair<const char*, const char*> cases[] = {
      {"FRAME -30", "-30"},
      {"FRAME -30X", "-30"},
      {"FRAME", ""},
      {"FRAME 7", "7"},
      {"  EVENT FRAME 12 OF 60", "12 "},
      {"FRAME 3 PRESS F6 TO GO", "3 P"},
  };
  for (const auto& [line, number] : cases) {
    Feed(line);
    EXPECT_EQ(table.Cells(1, table.RowCount), number) << line;
  }
  EXPECT_EQ(table.RowCount, 6);
  Feed(Param("frame", "1"));  // small letters: a parameter line, not a frame line
  EXPECT_EQ(table.RowCount, 6);
}

// Traced: the name is the first 22 characters without trailing blanks; blanks before the value are
// skipped, the value ends at the next blank and the units are everything after it, untrimmed, so
// "12.5  DEG " gives " DEG ". A longer name is cut, its tail becoming the value; after "FAULT
// CODES:" the value starts at character 15, trailing blanks dropped.
TEST_F(ProcessDataLineTest, GetLineTypeSplitsParameterLines) {
  struct Case {
    std::string line, name, value, units;
  };
  const Case cases[] = {
      {Param("CHARGE TEMP", "12.5  DEG "), "CHARGE TEMP", "12.5", " DEG "},
      {Param("ENGINE RPM", "   4800 RPM"), "ENGINE RPM", "4800", "RPM"},
      {Param("KNOCK ACTIVE", ""), "KNOCK ACTIVE", "", ""},
      {std::string(24, ' '), "", "", ""},
      {"THROTTLE POSITION SENSOR 1.2 V", "THROTTLE POSITION SENS", "OR", "1.2 V"},
      {"FAULT CODES:  P0300", "FAULT CODES:", "P0300", ""},
      {"FAULT CODES:XYP0300", "FAULT CODES:", "P0300", ""},  // characters 13 and 14 skipped
      {"FAULT CODES:  P0300  ", "FAULT CODES:", "P0300", ""},
      {"FAULT CODES:", "FAULT CODES:", "", ""},
      {"FAULT CODES: ", "FAULT CODES:", "", ""},
  };
  for (const Case& c : cases) {
    std::string name, value, units;
    EXPECT_EQ(GetLineType(reporter, c.line, name, value, units), kParameterLine) << c.line;
    EXPECT_EQ(name, c.name) << c.line;
    EXPECT_EQ(value, c.value) << c.line;
    EXPECT_EQ(units, c.units) << c.line;
  }
  EXPECT_TRUE(reporter.boxes.empty());
}

TEST_F(ProcessDataLineTest, NamesAreCutAtTwentyTwoAndMatchedExactly) {
  Feed("FRAME 1");
  // RPM fills column 2, as ENGINE RPM did, while " RPM", BOOST and INJ DUTY CYCLE become columns
  // 20, 21 and 22 and column 5 stays empty.
  Feed(Param("RPM", "3000 RPM"));
  EXPECT_EQ(table.Cells(2, 1), "3000");
  Feed(Param(" RPM", "3100 RPM"));  // leading blank: a new column
  Feed(Param("BOOST", "12 PSI"));   // computed columns are never matched
  Feed(Param("INJ DUTY CYCLE", "40 %"));
  EXPECT_EQ(table.ColumnCount, 22);
  EXPECT_EQ(table.Columns(20).Name, " RPM");
  EXPECT_EQ(table.Columns(21).Name, "BOOST");
  EXPECT_EQ(table.Cells(5, 1), "");
  EXPECT_EQ(table.Cells(21, 1), "12");
}

// A blank name is matched like any other: frame 1 appends column 20 with an empty header and the
// blank-named line of frame 2 fills it with 5; FAULT CODES: becomes column 21 with no units.
TEST_F(ProcessDataLineTest, LaterLinesFillColumnsAppendedByEarlierOnes) {
  Feed("FRAME 1");
  Feed(std::string(22, ' '));  // empty name and value
  Feed("FAULT CODES:  P0300");
  Feed("FRAME 2");
  Feed(std::string(22, ' ') + "5");
  Feed("FAULT CODES:  P0171");
  EXPECT_EQ(table.ColumnCount, 21);
  EXPECT_EQ(table.Columns(20).Header, "");
  EXPECT_EQ(table.Columns(21).Header, "FAULT CODES:");
  EXPECT_EQ(table.Columns(21).Units, "");
  EXPECT_EQ(table.Cells(20, 2), "5");
  EXPECT_EQ(table.Cells(21, 1), "P0300");
  EXPECT_EQ(table.Cells(21, 2), "P0171");
}

// Five characters fail: GetLineType shows its box, the caller adds a second naming GetLineType
// under the application title, and no column is appended.
TEST_F(ProcessDataLineTest, ShortLineCostsTwoBoxesAndAddsNothing) {
  Feed("FRAME 1");
  Feed("HELLO");
  ASSERT_EQ(reporter.boxes.size(), 2u);
  EXPECT_EQ(reporter.boxes[0].title, "QuillonError");
  EXPECT_EQ(reporter.boxes[0].text,
            "GetLineType(frmTerminal), error: 5 Occurred.  Invalid procedure call or argument");
  EXPECT_EQ(reporter.boxes[1].title, "Torvane Quillon V2.0.11");
  EXPECT_EQ(reporter.boxes[1].text, "ReadFile:  Error returned from GetLineType");
  EXPECT_EQ(table.ColumnCount, 19);
}

TEST_F(ProcessDataLineTest, PositionsBeyondSixteenBitsOverflow) {
  // FRAME starts at character 32763, putting the frame number at 32769, past the 16-bit maximum of
  // 32767: an Overflow box, the caller's box, and no row.
  Feed(std::string(32762, 'x') + "FRAME 1");
  ASSERT_EQ(reporter.boxes.size(), 2u);
  EXPECT_EQ(reporter.boxes[0].text, "GetLineType(frmTerminal), error: 6 Occurred.  Overflow");
  EXPECT_EQ(table.RowCount, 0);
}

TEST_F(ProcessDataLineTest, PositionsUpToTheSixteenBitLimitAreFine) {
  // "FRAME" at 32761 puts the frame number at 32767; one further is the overflow above.
  const std::pair<std::string, int> cases[] = {
      {std::string(32760, 'x') + "FRAME 1", kFrameLine},
      {Param("NAME", std::string(32766, '9') + " U"), kParameterLine},  // first blank at 32767
      {Param("NAME", std::string(32767, '9') + " U"), kFailedLine},     // ... at 32768
  };
  // Called directly, GetLineType reports alone, so the one failing case gives exactly one box.
  for (const auto& [line, type] : cases) {
    std::string name, value, units;
    EXPECT_EQ(GetLineType(reporter, line, name, value, units), type) << line.size();
  }
  EXPECT_EQ(reporter.Texts(),
            std::vector<std::string>{"GetLineType(frmTerminal), error: 6 Occurred.  Overflow"});
}

TEST_F(ProcessDataLineTest, TheHundredAndFirstFrameFailsWithNine) {
  for (int frame = 1; frame <= 100; ++frame) Feed("FRAME " + std::to_string(frame));
  EXPECT_TRUE(reporter.boxes.empty());
  EXPECT_EQ(table.Cells(1, 100), "100");
  // After row 100 the 101st frame still raises RowCount to 101 but fails, and the parameter line
  // after it fails the same way; each gives one box.
  Feed("FRAME 101");
  Feed(Param("ENGINE RPM", "1 RPM"));
  EXPECT_EQ(table.RowCount, 101);
  const std::string expected =
      "ProcessDataLine(frmTerminal), error: 9 Occurred.  Subscript out of range";
  EXPECT_EQ(reporter.Texts(), (std::vector<std::string>{expected, expected}));
}

TEST_F(ProcessDataLineTest, TheEightyFirstNewNameFailsAndLaterUnknownNamesFailInFindColumn) {
  Feed("FRAME 1");
  QUILLON_RESTRICT_FALSE_ALARM_BEGIN
  QUILLON_RESTRICT_FALSE_ALARM_BEGIN
  for (int i = 20; i <= 80; ++i) Feed(Param("P" + std::to_string(i), "1"));
  QUILLON_RESTRICT_FALSE_ALARM_END
  QUILLON_RESTRICT_FALSE_ALARM_END
  EXPECT_TRUE(reporter.boxes.empty());
  // The first name past the limit: ColumnCount moves to 81 while DataColumnCount stays 80.
  Feed(Param("P81", "1"));
  EXPECT_EQ(table.ColumnCount, 81);
  EXPECT_EQ(table.DataColumnCount, 80);
  Feed(Param("P82", "1"));  // fails while FindColumn reads entry 81
  // A known name still fills its cell, and the two failing names give two boxes in all.
  Feed(Param("ENGINE RPM", "2000 RPM"));
  EXPECT_EQ(table.Cells(2, 1), "2000");
  EXPECT_EQ(reporter.boxes.size(), 2u);
}

}  // namespace
}  // namespace quillon
