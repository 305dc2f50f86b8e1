#include "analysis/SummariseRun.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>

#include "tests/RunAsNobody.h"
#include "tests/core/TempFolder.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;

const std::string kSample = std::string(QUILLON_SAMPLES) + "/run-log.csv";

// A run log with a car, a 1/4 time and the given heading, units and data lines.
std::string RunLog(const std::string& table) {
  return "Date:,06-12-2004,,Time:,19:45:10,,DynoFile:,\r\nCar:,blue wagon,,,BaseTiming:,12\r\n"
         "1/4:,13.04,,,|,second gear slipped\r\n\r\n" +
         table;
}

TEST(SummariseRunTest, TheSampleRunGivesItsNotesAndPeaks) {
  const RunSummary run = SummariseRun(kSample, CheckLimits{});
  EXPECT_TRUE(run.isRunLog);
  EXPECT_EQ(run.reason, "");
  EXPECT_EQ(run.fileName, "run-log.csv");
  EXPECT_EQ(run.date, "06-12-2004");
  EXPECT_EQ(run.time, "19:45:10");
  EXPECT_EQ(run.car, "red 87 coupe");
  EXPECT_EQ(run.calibration, "race 2");
  EXPECT_EQ(run.targetBoost, "21");
  EXPECT_EQ(run.sixtyFoot, "1.84");
  EXPECT_EQ(run.quarter, "13.04");
  EXPECT_EQ(run.quarterMph, "104.8");
  EXPECT_EQ(run.freeText, "cool air, good track\nlifted just past the finish\n\n\n\n\n\n\n");
  // Worked out from the file by hand: the largest and smallest cells of those columns.
  EXPECT_EQ(run.peaks, (RunPeaks{22.5, 6099, 3.0, 50.3, 0.07, 0.91}));
}

// The checks run as the file is read, against the limits the scan hands over: the worst finding
// whole, then what the others mean, in the notes' code page.
TEST(SummariseRunTest, ChecksThePassAgainstTheGivenLimits) {
  const RunSummary run = SummariseRun(kSample, CheckLimits{});
  EXPECT_EQ(run.checkCount, 4);  // knock on cylinders 3, 1 and 4, lean under boost
  EXPECT_TRUE(
      run.checkTexts.starts_with("KNK#3 3.0\xB0 retard at frame 0 (frames -1 to 1): heavy "
                                 "knock on cylinder 3"))
      << run.checkTexts;
  EXPECT_TRUE(run.checkTexts.ends_with(
      " at once\nAlso: heavy knock on cylinder 1; heavy knock on cylinder 4; lean under boost "
      "(7.4 psi)"))
      << run.checkTexts;

  CheckLimits loose;
  loose.knockRetardDegrees = 5;
  loose.leanO2Volts = 0;
  const RunSummary within = SummariseRun(kSample, loose);
  EXPECT_EQ(within.checkCount, 0);
  EXPECT_EQ(within.checkTexts, "");
  EXPECT_EQ(within.peaks, run.peaks);  // the rest of the summary is the same
}

TEST(SummariseRunTest, PeaksFollowTheHeadingsTheFileUses) {
  const struct {
    const char* name;
    std::string table;
    RunPeaks peaks;
  } cases[] = {
      // Knock retard of any cylinder, a fifth one too; KNK? (YES) is no retard.
      {"knock",
       "FRAME,KNK?,KNK#1,KNK#2,KNK#5\r\n,,DEG,DEG,DEG\r\n1,YES,0.5,1.5,0\r\n2,NO,0,0,4.5\r\n",
       {std::nullopt, std::nullopt, 4.5, std::nullopt, std::nullopt, std::nullopt}},
      // Columns in another order; empty and text cells are no value; O2 gives both ends.
      {"reordered",
       "FRAME,O2,RPM\r\n,V,\r\n1,0.45,5000\r\n2,,N/A\r\n3,0.12,6100\r\n4,0.88,\r\n",
       {std::nullopt, 6100, std::nullopt, std::nullopt, 0.12, 0.88}},
      // A row wider than the first is shown, saved and counted like the rest.
      {"beyond the first row's columns",
       "FRAME,RPM,O2\r\n,,V\r\n1,5000\r\n2,5500,0.3\r\n",
       {std::nullopt, 5500, std::nullopt, std::nullopt, 0.3, 0.3}},
      {"no rows", "FRAME,RPM,BOOST\r\n,,PSI\r\n", {}},
  };
  TempFolder folder;
  for (const auto& c : cases) {
    WriteBytes(folder / "run.csv", RunLog(c.table));
    const RunSummary run = SummariseRun(folder / "run.csv", CheckLimits{});
    EXPECT_TRUE(run.isRunLog) << c.name;
    EXPECT_EQ(run.peaks, c.peaks) << c.name;
    EXPECT_EQ(run.car, "blue wagon") << c.name;
    EXPECT_EQ(run.freeText, "\n\n\n\n\n\n\nsecond gear slipped\n") << c.name;
  }
}

// A table reused for the next file must not lend it the cells of the one before.
TEST(SummariseRunTest, ALongRunReadFirstLeavesNothingInTheNext) {
  TempFolder folder;
  WriteBytes(folder / "long.csv", RunLog("FRAME,RPM\r\n,\r\n1,7000\r\n2,7100\r\n3,7200\r\n"));
  WriteBytes(folder / "short.csv", RunLog("FRAME,RPM,O2\r\n,,\r\n1,4000,0.5\r\n2,,\r\n"));
  EXPECT_EQ(SummariseRun(folder / "long.csv", CheckLimits{}).peaks.rpm, 7200);
  const RunSummary next = SummariseRun(folder / "short.csv", CheckLimits{});
  EXPECT_EQ(next.peaks.rpm, 4000);
  EXPECT_EQ(next.peaks.o2High, 0.5);
  // A wider file before: its O2 cells, past the computed columns, must not show through the
  // next file's shorter rows.
  std::string heads = "FRAME", units, zeros = "1";
  for (int column = 2; column <= 15; ++column) {
    heads += ",C" + std::to_string(column);
    units += ',';
    zeros += ",0";
  }
  heads += ",O2\r\n";
  units += ",\r\n";
  WriteBytes(folder / "wide.csv", RunLog(heads + units + zeros + ",0.9\r\n" + zeros + ",0.8\r\n"));
  WriteBytes(folder / "narrow.csv", RunLog(heads + units + zeros + "\r\n" + zeros + ",0.2\r\n"));
  EXPECT_EQ(SummariseRun(folder / "wide.csv", CheckLimits{}).peaks.o2High, 0.9);
  EXPECT_EQ(SummariseRun(folder / "narrow.csv", CheckLimits{}).peaks.o2High, 0.2);
}

TEST(SummariseRunTest, WhatIsNoRunLogIsListedWithTheReason) {
  TempFolder folder;
  const std::map<std::string, std::string> files{
      {"empty.csv", ""},
      {"binary.csv", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xd8", 18)},
      {"notes only.csv", "Date:,06-12-2004,,Time:,19:45:10\r\nCar:,red\r\n"},
      {"lower case.csv", "frame,rpm\r\n,\r\n1,5000\r\n"},
  };
  for (const auto& [name, bytes] : files) WriteBytes(folder / name, bytes);
  const std::map<std::string, std::string> reasons{
      {"empty.csv", "Empty file"},
      {"binary.csv", "Not a run log: no FRAME heading line"},
      {"notes only.csv", "Not a run log: no FRAME heading line"},
      {"lower case.csv", "Not a run log: no FRAME heading line"},
  };
  for (const auto& [name, reason] : reasons) {
    const RunSummary run = SummariseRun(folder / name, CheckLimits{});
    EXPECT_FALSE(run.isRunLog) << name;
    EXPECT_FALSE(run.gone) << name;
    EXPECT_EQ(run.reason, reason) << name;
    EXPECT_EQ(run.car, "") << name;  // a greyed row shows no half-read notes
  }
}

TEST(SummariseRunTest, FilesThatCannotBeReadSayWhyWithoutBlocking) {
  TempFolder folder;
  ASSERT_EQ(mkfifo((folder / "pipe.csv").c_str(), 0600), 0);  // opening it would wait forever
  const RunSummary pipe = SummariseRun(folder / "pipe.csv", CheckLimits{});
  EXPECT_EQ(pipe.reason, "Not a plain file");

  fs::create_directory(folder / "folder.csv");
  EXPECT_EQ(SummariseRun(folder / "folder.csv", CheckLimits{}).reason, "Not a plain file");

  const RunSummary gone = SummariseRun(folder / "gone.csv", CheckLimits{});
  EXPECT_TRUE(gone.gone);
  EXPECT_FALSE(gone.isRunLog);

  // A sparse file: large on paper, and never read.
  WriteBytes(folder / "huge.csv", "FRAME\r\n");
  fs::resize_file(folder / "huge.csv", kLargestRunLog + 1);
  EXPECT_EQ(SummariseRun(folder / "huge.csv", CheckLimits{}).reason,
            "Too large for a run log (" + std::to_string(kLargestRunLog + 1) + " bytes)");

  const std::string locked = folder / "locked.csv";
  WriteBytes(locked, RunLog("FRAME,RPM\r\n,\r\n1,5000\r\n"));
  fs::permissions(locked, fs::perms::none);
  EXPECT_TRUE(PassesAsUnprivilegedUser([&] {
    const RunSummary run = SummariseRun(locked, CheckLimits{});
    return !run.isRunLog && !run.gone &&
           run.reason ==
               "ReadFile:  " + locked + " not found.Quillon:  File Not Found (Permission denied)";
  }));
}

TEST(SummariseRunTest, ARunLongerThanATableIsListedWithTheReadersWord) {
  std::string rows = "FRAME,RPM\r\n,\r\n";
  for (int r = 1; r <= 101; ++r)
    rows += std::to_string(r) + "," + std::to_string(3000 + r) + "\r\n";
  TempFolder folder;
  WriteBytes(folder / "long.csv", RunLog(rows));
  const RunSummary run = SummariseRun(folder / "long.csv", CheckLimits{});
  EXPECT_TRUE(run.isRunLog);
  EXPECT_EQ(run.peaks.rpm, 3100);  // the 101st row was not read
  EXPECT_NE(run.reason.find("only the first 100 rows"), std::string::npos) << run.reason;
}

// The weather lines give the air of the pass once, at reading; a note the air cannot use
// leaves it unknown and keeps the notes as written.
TEST(SummariseRunTest, TheWeatherGivesTheAirOfThePass) {
  TempFolder folder;
  const std::string table = "FRAME,RPM\r\n,\r\n1,6000\r\n";
  WriteBytes(folder / "air.csv",
             RunLog("Weather:,85,,Humidity:,50,,Baro:,29.00,,BaroIs:,station\r\n"
                    "Track:,Maple Grove,,Elevation:,600,,Lane:,left,,TrackTemp:,110\r\n" +
                    table));
  const RunSummary run = SummariseRun(folder / "air.csv", CheckLimits{});
  EXPECT_EQ(run.track, "Maple Grove");
  EXPECT_EQ(run.lane, "left");
  ASSERT_TRUE(run.densityAltitudeFt);
  EXPECT_NEAR(*run.densityAltitudeFt, 2996, 5);
  EXPECT_NEAR(run.CorrectionFactorFor(CorrectionStandard::kSaeJ1349).value_or(0), 1.0439, 5e-4);
  EXPECT_NEAR(run.CorrectionFactorFor(CorrectionStandard::kStdJ607).value_or(0), 1.0788, 5e-4);

  WriteBytes(folder / "hot.csv",
             RunLog("Weather:,185,,Humidity:,50,,Baro:,29.00,,BaroIs:,station\r\n" + table));
  const RunSummary hot = SummariseRun(folder / "hot.csv", CheckLimits{});
  EXPECT_EQ(hot.airTemp, "185");
  EXPECT_FALSE(hot.densityAltitudeFt);
  EXPECT_FALSE(hot.CorrectionFactorFor(CorrectionStandard::kSaeJ1349));
}

}  // namespace
}  // namespace quillon
