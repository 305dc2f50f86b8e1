#include "core/RunLogFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "core/AppTitle.h"
#include "core/RunNotes.h"
#include "core/RunTable.h"
#include "tests/RecordingReporter.h"
#include "tests/RestrictFalseAlarm.h"
#include "tests/core/TempFolder.h"

namespace quillon {
namespace {

const std::string kWorkedExample = std::string(QUILLON_TEST_DATA) + "/worked-example.csv";

class RunLogFileTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearArrays(table, reporter); }

  // Opens a run log as the Open command does: a reset table, then the read.
  void Open(const std::string& path, RunNotes& into, RunTable& intoTable) {
    ClearArrays(intoTable, reporter);
    ReadFile(path, into, intoTable, reporter);
  }

  // Reads bytes written to a file of the temp folder into the test's own notes and table.
  void OpenBytes(const std::string& bytes) {
    WriteBytes(folder / "in.csv", bytes);
    Open(folder / "in.csv", notes, table);
  }

  // The boxes that the reader itself showed (not those of the derived columns).
  std::vector<std::string> ReadFileBoxes() const {
    std::vector<std::string> texts;
    for (const auto& box : reporter.boxes)
      if (box.text.starts_with("ReadFile")) texts.push_back(box.title + ": " + box.text);
    return texts;
  }

  void ExpectSameCells(const RunTable& expected, const RunTable& actual) {
    ASSERT_EQ(actual.RowCount, expected.RowCount);
    ASSERT_EQ(actual.ColumnCount, expected.ColumnCount);
    ASSERT_EQ(actual.DataColumnCount, expected.DataColumnCount);
    for (int c = 1; c <= expected.ColumnCount; ++c) {
      EXPECT_EQ(actual.Columns(c).Header, expected.Columns(c).Header) << "entry " << c;
      EXPECT_EQ(actual.Columns(c).Units, expected.Columns(c).Units) << "entry " << c;
    }
    for (int r = 1; r <= expected.RowCount; ++r)
      for (int c = 1; c <= expected.DataColumnCount; ++c)
        EXPECT_EQ(actual.Cells(c, r), expected.Cells(c, r)) << "cell " << c << "," << r;
  }

  TempFolder folder;
  RunTable table;
  RunNotes notes;
  RecordingReporter reporter;
};

void FillWorkedExample(RunNotes& notes, RunTable& table) {
  notes.Date = "05-16-2004";
  notes.Time = "14:02:33";
  notes.DynoFile = "run12";
  notes.Car = "white coupe";
  notes.BaseTiming = "12";
  notes.Tires = "slicks";
  notes.QtrDial = "13.20";
  notes.QtrReactionTime = "0.512";
  notes.Qtr60ft = "1.95";
  notes.Qtr330ft = "5.60";
  notes.Qtr8th = "8.45";
  notes.Qtr8thMPH = "84.1";
  notes.Qtr1000ft = "11.10";
  notes.QtrTime = "13.18";
  notes.QtrMPH = "104.6";
  notes.Line1 = "cool evening air";
  const std::vector<std::vector<std::string>> rows = {
      {"-30", "2400", "38", "2.9", "14.7", "NO", "0", "0", "0", "0", "0.82", "18", "3.5", "7", "98",
       "185", "4.10", "30.0", ""},
      {"-29", "3000", "41", "3.6", "19.6", "NO", "0", "0", "0", "0", "0.85", "16", "6.0", "15",
       "99", "185", "4.30", "40.0", ""},
  };
  for (const auto& row : rows) {
    table.AppendRow(row[0]);
    for (size_t c = 1; c < row.size(); ++c)
      table.Cells(static_cast<int>(c) + 1, table.RowCount) = row[c];
  }
}

TEST_F(RunLogFileTest, WorkedExampleIsWrittenByteForByteAndReadBackWhole) {
  FillWorkedExample(notes, table);
  ASSERT_TRUE(SaveFile(folder / "run.csv", notes, table, reporter));
  EXPECT_EQ(ReadBytes(folder / "run.csv"), ReadBytes(kWorkedExample));

  RunNotes readNotes;
  RunTable readTable;
  Open(kWorkedExample, readNotes, readTable);
  EXPECT_TRUE(reporter.boxes.empty());
  EXPECT_EQ(readNotes, notes);
  // The empty last cell (VAC) comes back, so the rows keep all 19 columns.
  ExpectSameCells(table, readTable);
}

// The weather stands in the two lines before the header; with every other line as written, the
// file saves back byte for byte, and a run without weather keeps those lines empty.
TEST_F(RunLogFileTest, WeatherLinesRoundTripByteForByte) {
  const std::string weather =
      "Weather:,85,,Humidity:,50,,Baro:,29.00,,BaroIs:,station\r\n"
      "Track:,Maple Grove,,Elevation:,600,,Lane:,left,,TrackTemp:,110\r\n";
  std::string bytes = ReadBytes(kWorkedExample);
  const std::string blankLines = "\r\n\r\n";
  bytes.replace(bytes.find(blankLines + "FRAME"), blankLines.size(), weather);
  OpenBytes(bytes);
  EXPECT_EQ(notes.AirTemp, "85");
  EXPECT_EQ(notes.Humidity, "50");
  EXPECT_EQ(notes.Baro, "29.00");
  EXPECT_EQ(notes.BaroIs, "station");
  EXPECT_EQ(notes.Track, "Maple Grove");
  EXPECT_EQ(notes.Elevation, "600");
  EXPECT_EQ(notes.Lane, "left");
  EXPECT_EQ(notes.TrackTemp, "110");
  EXPECT_EQ(notes.Line1, "cool evening air");
  ASSERT_TRUE(SaveFile(folder / "run.csv", notes, table, reporter));
  EXPECT_EQ(ReadBytes(folder / "run.csv"), bytes);

  // Only the line holding a note is written out; the other stays empty.
  for (auto field : RunNotes::kWeatherFields) notes.*field = "";
  notes.Lane = "right";
  ASSERT_TRUE(SaveFile(folder / "lane.csv", notes, table, reporter));
  EXPECT_NE(ReadBytes(folder / "lane.csv")
                .find("\r\n\r\nTrack:,,,Elevation:,,,Lane:,right,,TrackTemp:,\r\nFRAME"),
            std::string::npos);
  EXPECT_TRUE(ReadFileBoxes().empty());
}

// Weather lines as other writers or hands leave them: fields missing, added or in another order,
// the lines swapped or before the time slip, words the program does not use. What is there is
// read; no other note moves.
TEST_F(RunLogFileTest, UnusualWeatherLinesShiftNoOtherNote) {
  OpenBytes(
      "Track:,Byron,,TrackTemp:,95,,Surface:,prepped,,Elevation:,700\r\n"
      "Date:,05-16-2004,,Time:,14:02:33,,DynoFile:,run12\r\n"
      "Weather:,,,Baro:,Humidity:,,BaroIs:,sea level,,Humidity:\r\n"
      "1/4:,13.18,,,|,last line\r\n"
      "Weather:\r\n"
      "FRAME,RPM\r\n"
      ",\r\n");
  EXPECT_EQ(notes.Track, "Byron");
  EXPECT_EQ(notes.TrackTemp, "95");  // before Elevation, found all the same
  EXPECT_EQ(notes.Elevation, "700");
  EXPECT_EQ(notes.Lane, "");
  EXPECT_EQ(notes.Time, "14:02:33");
  EXPECT_EQ(notes.QtrTime, "13.18");
  EXPECT_EQ(notes.Line8, "last line");
  // The last Weather line wins, empty as it is.
  EXPECT_EQ(notes.AirTemp, "");
  EXPECT_EQ(notes.Baro, "");
  EXPECT_EQ(notes.BaroIs, "");
  EXPECT_EQ(table.ColumnCount, 2);

  OpenBytes("Weather:,70,,Baro:,Humidity:,,BaroIs:,sea level,,Humidity:\r\nFRAME\r\n\r\n");
  EXPECT_EQ(notes.AirTemp, "70");
  EXPECT_EQ(notes.Humidity, "");  // the first "Humidity:" field is Baro's value
  EXPECT_EQ(notes.Baro, "Humidity:");
  EXPECT_EQ(notes.BaroIs, "sea level");  // kept as written; nothing is computed from it
}

TEST_F(RunLogFileTest, EveryTextSurvivesARoundTrip) {
  std::string everyByte;
  for (int b = 0; b < 256; ++b)
    if (b != '\r' && b != '\n') everyByte.push_back(static_cast<char>(b));
  // Commas and quotes, note keys and line keys as note texts, blanks: none may shift a field.
  const std::vector<std::string> texts = {
      "a,b",     "say \"hi\"", "\"",      ",",    "\"\"",      "Time:",       "|",
      "BaseFP:", "Dial:",      "FRAME,1", "",     " padded ",  "\"open",      "x\" y",
      ",lead",   "trail,",     everyByte, "Car:", "DynoFile:", "BaseTiming:", "1/4MPH:",
  };
  size_t next = 0;
  auto text = [&] { return texts[next++ % texts.size()]; };
  for (auto field : RunNotes::kFields) notes.*field = text();
  for (auto field : RunNotes::kWeatherFields) notes.*field = text();
  table.AppendColumn("BATTERY VOLTS", "V,\"dc\"", "13.9");
  table.Columns(20).Header = "BATT, \"V\"";
  for (int row = 1; row <= 3; ++row) {
    table.AppendRow(text());
    for (int c = 2; c <= table.DataColumnCount; ++c) table.Cells(c, row) = text();
    table.Cells(RunTable::kRpmColumn, row) = "";  // derived columns: duty cycle "N/A",
    table.Cells(RunTable::kDutyCycleColumn, row) = "N/A";
    table.Cells(RunTable::kVacuumColumn, row) = "v,";  // boost left as it stands
  }
  table.Cells(table.DataColumnCount, 3) = "";  // a row ending in an empty cell

  ASSERT_TRUE(SaveFile(folder / "run.csv", notes, table, reporter));
  const std::string bytes = ReadBytes(folder / "run.csv");
  // Only texts with a comma or a leading quote are quoted, inner quotes doubled.
  EXPECT_EQ(bytes.substr(0, bytes.find("\r\n")),
            "Date:,\"a,b\",,Time:,say \"hi\",,DynoFile:,\"\"\"\"");
  EXPECT_NE(bytes.find("\r\nHead:,Time:,,,CamTiming:,\"\"\"open\"\r\n"), std::string::npos);

  RunNotes readNotes;
  RunTable readTable;
  Open(folder / "run.csv", readNotes, readTable);
  EXPECT_TRUE(reporter.boxes.empty());
  EXPECT_EQ(readNotes, notes);
  ExpectSameCells(table, readTable);
}

TEST_F(RunLogFileTest, AFullTableSavesWholeAfterTheParsersBoundsFailure) {
  QUILLON_RESTRICT_FALSE_ALARM_BEGIN
  for (int c = 1; c <= RunTable::kMaxColumn; ++c) {
    table.Columns(c).Header = c == 1 ? "FRAME" : "H" + std::to_string(c);
    table.Columns(c).Units = "U" + std::to_string(c);
    for (int r = 1; r <= RunTable::kMaxRow; ++r)
      table.Cells(c, r) = std::to_string(c) + "/" + std::to_string(r);
  }
  for (int r = 1; r <= RunTable::kMaxRow; ++r) {
    table.Cells(RunTable::kRpmColumn, r) = "0";
    table.Cells(RunTable::kDutyCycleColumn, r) = "N/A";
  }
  QUILLON_RESTRICT_FALSE_ALARM_END
  // As the parser leaves them after a 101st frame line and an 81st new name.
  table.RowCount = 101;
  table.ColumnCount = 81;
  table.DataColumnCount = 80;

  ASSERT_TRUE(SaveFile(folder / "full.csv", notes, table, reporter));
  EXPECT_TRUE(reporter.boxes.empty());
  RunNotes readNotes;
  RunTable readTable;
  Open(folder / "full.csv", readNotes, readTable);
  EXPECT_TRUE(reporter.boxes.empty());
  table.RowCount = 100;
  table.ColumnCount = 80;
  ExpectSameCells(table, readTable);
}

TEST_F(RunLogFileTest, MoreThanTheTableHoldsIsReadAsFarAsItGoesWithOneBox) {
  auto line = [](int fields, const std::string& first, const std::string& rest) {
    std::string text = first;
    QUILLON_RESTRICT_FALSE_ALARM_BEGIN
    for (int k = 2; k <= fields; ++k) text += "," + (k == 19 ? "" : rest + std::to_string(k));
    QUILLON_RESTRICT_FALSE_ALARM_END
    return text + "\r\n";
  };
  std::string file = "Date:,today\r\n" + line(82, "FRAME", "H") + line(81, "", "U");
  for (int r = 1; r <= 102; ++r) file += line(r == 1 ? 81 : 80, std::to_string(r), "");
  OpenBytes(file);

  const std::string path = folder / "in.csv";
  EXPECT_EQ(ReadFileBoxes(),
            std::vector<std::string>{ApplicationTitle() + ": ReadFile:  " + path +
                                     " holds more than a run log can take; only the first 100 "
                                     "rows and 80 columns were read."});
  EXPECT_EQ(notes.Date, "today");
  EXPECT_EQ(table.ColumnCount, 80);
  EXPECT_EQ(table.Columns(80).Header, "H80");
  EXPECT_EQ(table.Columns(80).Units, "U80");
  EXPECT_EQ(table.RowCount, 100);
  EXPECT_EQ(table.DataColumnCount, 80);
  EXPECT_EQ(table.Cells(80, 1), "80");
  EXPECT_EQ(table.Cells(1, 100), "100");
  // The derived columns are computed as after any read: 18 IHG of manifold pressure.
  EXPECT_EQ(table.Cells(RunTable::kBoostColumn, 100), "8.8");
}

TEST_F(RunLogFileTest, AnyLineEndReadsTheSame) {
  const std::string crlf = ReadBytes(kWorkedExample);
  auto replaced = [&](const std::vector<std::string>& ends) {
    std::string text;
    size_t start = 0, n = 0;
    for (size_t end; (end = crlf.find("\r\n", start)) != std::string::npos; start = end + 2)
      text += crlf.substr(start, end - start) + ends[n++ % ends.size()];
    return text;
  };
  RunNotes expectedNotes;
  RunTable expectedTable;
  Open(kWorkedExample, expectedNotes, expectedTable);

  const std::vector<std::string> variants = {
      replaced({"\n"}), replaced({"\r"}), replaced({"\r\n", "\n", "\r"}),
      crlf.substr(0, crlf.size() - 2),  // the last line without a line end still counts
  };
  for (const std::string& variant : variants) {
    SCOPED_TRACE(::testing::PrintToString(variant.substr(0, 60)));
    notes = RunNotes{};
    OpenBytes(variant);
    EXPECT_EQ(notes, expectedNotes);
    ExpectSameCells(expectedTable, table);
  }
  EXPECT_TRUE(reporter.boxes.empty());
}

TEST_F(RunLogFileTest, AFileThatCannotBeReadShowsNotFoundAndChangesNothingElse) {
  for (const std::string& path : {folder / "missing.csv", folder.Path().string()}) {
    SCOPED_TRACE(path);
    reporter.boxes.clear();
    ClearArrays(table, reporter);
    table.AppendRow("-30");
    notes.Car = "kept";
    ReadFile(path, notes, table, reporter);
    ASSERT_EQ(reporter.boxes.size(), 1u);
    EXPECT_EQ(reporter.boxes[0].title, ApplicationTitle());
    EXPECT_EQ(reporter.boxes[0].text, "ReadFile:  " + path + " not found.Quillon:  File Not Found");
    EXPECT_EQ(table.RowCount, 0);
    EXPECT_EQ(table.DataColumnCount, 0);
    EXPECT_EQ(table.ColumnCount, 19);
    EXPECT_EQ(table.Cells(1, 1), "-30");
    EXPECT_EQ(notes.Car, "kept");
  }
}

// Each note is the whole field after its own key, so texts equal to keys shift nothing.
TEST_F(RunLogFileTest, NotesAreReadByWholeFields) {
  notes.Head = "kept";  // no Head: line in the file
  notes.EGT = "old";
  Open(std::string(QUILLON_TEST_DATA) + "/shifted-notes.csv", notes, table);
  EXPECT_EQ(notes.Date, "Time:");  // not overwritten by the lower-case "date:" line
  EXPECT_EQ(notes.Time, "14:02:33");
  EXPECT_EQ(notes.DynoFile, "BaseFP:");
  EXPECT_EQ(notes.Car, "BaseTiming:");
  EXPECT_EQ(notes.BaseTiming, "12");
  EXPECT_EQ(notes.Engine, "BaseFP:");
  EXPECT_EQ(notes.BaseFuelPressure, "55");
  EXPECT_EQ(notes.Head, "kept");
  // A key not found as a whole field: empty, and the next key is searched from the same place.
  EXPECT_EQ(notes.Transmission, "");
  EXPECT_EQ(notes.Calibration, "cal7");
  EXPECT_EQ(notes.EGT, "");           // a key with nothing after it
  EXPECT_EQ(notes.Tires, "radials");  // the last line of a key wins
  EXPECT_EQ(notes.QtrDial, "|");
  EXPECT_EQ(notes.Line1, "cool evening air");
  EXPECT_EQ(notes.QtrReactionTime, "0.512");
  EXPECT_EQ(notes.Line2, "said \"go\", then went");
  EXPECT_EQ(notes.Qtr60ft, "1.95");
  EXPECT_EQ(notes.Line3, "");  // its "|" is missing
  EXPECT_EQ(table.RowCount, 0);
  EXPECT_EQ(table.DataColumnCount, 0);
  EXPECT_EQ(table.ColumnCount, 19);
  EXPECT_EQ(table.Columns(19).Header, "VAC");
  EXPECT_TRUE(reporter.boxes.empty());
}

TEST_F(RunLogFileTest, TheTablePartStartsAfterTheHeaderAndUnitsLines) {
  OpenBytes(
      "Car:,coupe\r\n"
      "FRAME,RPM,SPEED\r\n"
      "\r\n"              // the units line, though empty: no units change
      "1,2,\r\n"          // a final comma: an empty last field, so three columns
      "   \r\n"           // blanks are a row with one cell
      "\r\n"              // skipped
      "FRAME,x\r\n"       // a row, not a second header
      "Car:,y,z,w,v\r\n"  // a row, not a note line; the widest row sets the data columns
  );
  EXPECT_EQ(notes.Car, "coupe");
  EXPECT_EQ(table.ColumnCount, 3);
  EXPECT_EQ(table.Columns(3).Header, "SPEED");
  EXPECT_EQ(table.Columns(3).Units, "MPH");
  EXPECT_EQ(table.Columns(4).Header, "MAP");  // entries after the header's keep the reset's
  EXPECT_EQ(table.RowCount, 4);
  EXPECT_EQ(table.DataColumnCount, 5);
  EXPECT_EQ(table.Cells(1, 2), "   ");
  EXPECT_EQ(table.Cells(2, 2), "");
  EXPECT_EQ(table.Cells(1, 3), "FRAME");
  EXPECT_EQ(table.Cells(2, 4), "y");
  EXPECT_EQ(table.Cells(5, 4), "v");
  EXPECT_TRUE(ReadFileBoxes().empty());
}

TEST_F(RunLogFileTest, AHeaderLineAtTheEndLeavesTheUnitsAsTheResetLeftThem) {
  OpenBytes("Tires:,slicks\r\nFRAME,RPM,SPEED,NEW\r\n");
  EXPECT_EQ(notes.Tires, "slicks");
  EXPECT_EQ(table.ColumnCount, 4);
  EXPECT_EQ(table.Columns(4).Header, "NEW");
  EXPECT_EQ(table.Columns(3).Units, "MPH");
  EXPECT_EQ(table.Columns(4).Units, "V");
  EXPECT_EQ(table.RowCount, 0);
  EXPECT_EQ(table.DataColumnCount, 0);
  EXPECT_TRUE(reporter.boxes.empty());
}

// Each file was found by fuzzing the reader and writer: saved and reopened, it lost its run.
TEST_F(RunLogFileTest, OpenSaveOpenGivesBackTheSameRun) {
  struct Case {
    const char* file;
    int rows, columns, dataColumns;
    int column, row;  // a cell that the old save lost
    const char* cell;
  };
  const std::vector<Case> cases = {
      // Quoted on save, the header line no longer started with FRAME: all read as notes.
      {"first-heading-quote.csv", 2, 2, 2, 2, 2, "3000"},
      // A one-column row with an empty cell was saved as an empty line and skipped.
      {"one-column-empty-cell.csv", 3, 1, 1, 1, 3, "3"},
      // The VAC cell beyond the first row's 18 was not saved; boost turned from -5.0 to 4.9.
      {"longer-later-row.csv", 2, 19, 19, RunTable::kBoostColumn, 2, "-5.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    RunNotes firstNotes;
    RunTable first;
    Open(std::string(QUILLON_TEST_DATA) + "/" + c.file, firstNotes, first);
    EXPECT_EQ(first.RowCount, c.rows);
    EXPECT_EQ(first.ColumnCount, c.columns);
    EXPECT_EQ(first.DataColumnCount, c.dataColumns);
    EXPECT_EQ(first.Cells(c.column, c.row), c.cell);

    ASSERT_TRUE(SaveFile(folder / "once.csv", firstNotes, first, reporter));
    RunNotes secondNotes;
    RunTable second;
    Open(folder / "once.csv", secondNotes, second);
    EXPECT_EQ(secondNotes, firstNotes);
    ExpectSameCells(first, second);
    ASSERT_TRUE(SaveFile(folder / "twice.csv", secondNotes, second, reporter));
    EXPECT_EQ(ReadBytes(folder / "twice.csv"), ReadBytes(folder / "once.csv"));
  }
  EXPECT_TRUE(ReadFileBoxes().empty());
}

// A pasted line break that reached a note, a heading or a cell must not split its line: the
// rest would be read as other lines, a piece starting "FRAME" as the header.
TEST_F(RunLogFileTest, ALineBreakInsideAFieldIsWrittenAsABlank) {
  notes.Car = "white\r\ncoupe";
  notes.Line1 = "first\nFRAME,second";
  notes.Line2 = "after";
  table.Columns(2).Header = "R\rPM";
  table.AppendRow("-30");
  table.Cells(3, 1) = "3\n8";

  ASSERT_TRUE(SaveFile(folder / "run.csv", notes, table, reporter));
  const std::string bytes = ReadBytes(folder / "run.csv");
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 28);  // 25 note lines, 3 table lines
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\r'), 28);

  RunNotes readNotes;
  RunTable readTable;
  Open(folder / "run.csv", readNotes, readTable);
  EXPECT_EQ(readNotes.Car, "white  coupe");
  EXPECT_EQ(readNotes.Line1, "first FRAME,second");
  EXPECT_EQ(readNotes.Line2, "after");
  EXPECT_EQ(readTable.Columns(2).Header, "R PM");
  EXPECT_EQ(readTable.Columns(3).Header, "SPEED");
  EXPECT_EQ(readTable.RowCount, 1);
  EXPECT_EQ(readTable.Cells(3, 1), "3 8");
}

// Peak resident memory of this process from the call on (the kernel's high-water mark reset).
class PeakMemory {
 public:
  PeakMemory() : usable_(std::ofstream("/proc/self/clear_refs") << "5") {}
  bool Usable() const { return usable_; }
  static long Kilobytes(const char* key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
      if (line.starts_with(key)) return std::stol(line.substr(std::string(key).size()));
    return -1;
  }

 private:
  bool usable_;
};

// Ten million commas once took half a gigabyte: every field was split before the 80-field cut.
TEST_F(RunLogFileTest, AHostileLineIsReadOnlyAsFarAsTheTableHolds) {
  const std::string commas(10'000'000, ',');
  WriteBytes(folder / "commas.csv",
             "Date:" + commas + "\r\nFRAME" + commas + "\r\nunits\r\n" + commas + "\r\n");
  const long before = PeakMemory::Kilobytes("VmRSS:");
  PeakMemory peak;
  if (!peak.Usable() || before < 0) GTEST_SKIP() << "no peak memory reset on this system";
  Open(folder / "commas.csv", notes, table);
  const long grown = PeakMemory::Kilobytes("VmHWM:") - before;
  EXPECT_LT(grown, 200'000) << "kB";

  EXPECT_EQ(ReadFileBoxes().size(), 1u);  // more than the table holds
  EXPECT_EQ(table.ColumnCount, 80);
  EXPECT_EQ(table.Columns(2).Header, "");
  EXPECT_EQ(table.Columns(1).Units, "units");
  EXPECT_EQ(table.RowCount, 1);
  EXPECT_EQ(table.DataColumnCount, 80);
}

}  // namespace
}  // namespace quillon
