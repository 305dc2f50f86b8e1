#include "analysis/LogbookSearch.h"

#include <gtest/gtest.h>

#include <string>

#include "analysis/SummariseRun.h"

namespace quillon {
namespace {

// Notes as the run log holds them (Latin-1 bytes), the file name as the file system has it.
RunSummary Row(std::string car, std::string fileName) {
  RunSummary run;
  run.isRunLog = true;
  run.car = std::move(car);
  run.calibration = "Race 2";
  run.fileName = std::move(fileName);
  run.path = "/runs/" + run.fileName;
  run.freeText = "new SLICKS\n\n\n\n\n\n\n\ngro\xDF wet, 12 \xB5s";
  run.targetBoost = "21";
  run.date = "06-12-2004";
  return run;
}

TEST(LogbookSearch, FindsTheTextInAnyLetterCaseInCarCalibrationNotesAndFileName) {
  const RunSummary run = Row("CAF\xC9 Coupe", "\xC3\x96lwechsel \xCE\xA3 run.csv");
  const RunSummary latin1Name = Row("\x8Akoda", "caf\xE9 run.csv");
  const struct {
    const RunSummary& run;
    const char* typed;  // UTF-8, as typed in the filter box or on the command line
    bool found;
  } cases[] = {
      {run, "", true},
      {run, " \t", true},
      {run, "coupe", true},
      {run, "caf\xC3\xA9", true},  // é finds É of the Latin-1 car
      {run, "CAF\xC3\x89 COUPE", true},
      {run, "race 2", true},           // the calibration
      {run, "slicks", true},           // the first free-text line
      {run, "GRO\xC3\x9F WET", true},  // and the last; ß stays ß
      {run, "gross", false},
      {run, "\xCE\xBCs", true},                    // Greek μ finds the micro sign µ
      {run, "\xC3\xB6lwechsel", true},             // ö finds Ö of the UTF-8 file name
      {run, "\xCF\x83 RUN", true},                 // σ finds Σ
      {run, "  coupe\xC2\xA0\xE3\x80\x80", true},  // white space around it is not looked for
      {run, "caf\xC3\xA9  coupe", false},          // within it, it is
      {run, "21", false},                          // the target boost is not looked through
      {run, "2004", false},                        // nor the date
      {run, "coupe\nrace", true},                  // the fields follow each other a line each
      {latin1Name, " run.csv", true},
      {latin1Name, "caf\xC3\xA9", false},  // é of a Latin-1 name reads as U+FFFD
      {latin1Name, "caf\xEF\xBF\xBD", true},
      {latin1Name, "koda", true},
      {latin1Name, "\xC5\xA1koda", true},   // 0x8A is Š in the notes' code page: š finds it
      {latin1Name, "\xC2\x8Akoda", false},  // not the control character of Latin-1
  };
  for (const auto& c : cases)
    EXPECT_EQ(LogbookMatches(LogbookHaystack(c.run), LogbookNeedle(c.typed)), c.found)
        << ::testing::PrintToString(std::string(c.typed)) << " in "
        << ::testing::PrintToString(c.run.fileName);
}

// The findings' texts are looked through too, each on its line, in the notes' code page.
TEST(LogbookSearch, FindsRunsByTheTextsOfTheirFindings) {
  RunSummary knocked = Row("blue", "knocked.csv");
  knocked.checkCount = 2;
  knocked.checkTexts =
      "KNK#1 2.5\xB0 retard at frame 1: knock on cylinder 1\n"
      "INJ DC 92 % at frame 18 (frames 16\x96"
      "19): injectors near their limit";
  const RunSummary quiet = Row("blue", "quiet.csv");
  const struct {
    const char* typed;
    bool inKnocked;
  } cases[] = {
      {"knock", true},
      {"KNOCK ON CYLINDER 1", true},
      {"injectors near", true},      // the second finding
      {"2.5\xC2\xB0 retard", true},  // ° typed in UTF-8
      {"16\xE2\x80\x93"
       "19",
       true},                     // the en dash of the frame span
      {"cylinder 1\nINJ", true},  // a line each
      {"cylinder 1INJ", false},
      {"lean", false},
  };
  for (const auto& c : cases) {
    const std::string needle = LogbookNeedle(c.typed);
    EXPECT_EQ(LogbookMatches(LogbookHaystack(knocked), needle), c.inKnocked) << c.typed;
    EXPECT_FALSE(LogbookMatches(LogbookHaystack(quiet), needle)) << c.typed;
  }
}

TEST(LogbookSearch, TheNeedleIsTheTrimmedTextFolded) {
  EXPECT_EQ(LogbookNeedle("\t Red COUPE \xE2\x80\xAF"), "red coupe");
  EXPECT_EQ(LogbookNeedle("\xC2\xA0\xC2\x85"), "");
  EXPECT_EQ(LogbookNeedle("\xC3\x89t\xC3\xA9"), "\xC3\xA9t\xC3\xA9");
  EXPECT_EQ(LogbookNeedle("\xE9t\xE9"), "\xEF\xBF\xBDt\xEF\xBF\xBD");  // no UTF-8: as Qt reads it
}

}  // namespace
}  // namespace quillon
