#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/tools/LogbookRuns.h"
#include "tests/tools/RunLogbook.h"

namespace quillon {
namespace {

// The program on a small season of run logs; a skipped line for its broken link.
class LogbookTest : public ::testing::Test {
 protected:
  LogbookRuns runs;
  const std::string skippedLine = "quillon-logbook: 1 entry under \"" + runs.Path() +
                                  "\" could not be looked at (a folder that cannot be read, a "
                                  "broken link, or a .csv that is no plain file); the rest is "
                                  "listed.\n";
};

constexpr const char* kHeadings =
    "Date,Time,Car,Calibration,Target Boost,R/T,60',330',1/8,1/8 MPH,1000',1/4,1/4 MPH,DA "
    "(ft),CF,1/4 corr,1/4 MPH corr,1/8 corr,Peak BOOST,Peak RPM,Max KNK#,Peak INJ DC,Min O2,Max "
    "O2,Checks,File\r\n";

// Oldest first; b and d ran at the same moment and keep their path order; c has no date and
// broken.csv is no run log: they come last, its row holding only the file name. d knocked: its
// Checks cell counts the finding and names it, its degree sign in the notes' code page.
constexpr const char* kRows =
    "05-16-2004,14:02:33,red coupe,race 2,,,,,,,,11.500,118.00,2996,1.0439,11.336,119.70,,14.7,"
    "5800,,16.9,,,,a.csv\r\n"
    "07-03-2004,20:11:00,CAF\xC9 wagon,race 2,,,,,,,,12.93,,39,0.9555,13.128,,,14.7,6100,,17.8,,,,"
    "b.csv\r\n"
    "07-03-2004,20:11:00,blue,race 2,,,,,,,,12.50,,,,,,,14.7,6000,2.5,17.5,,,"
    "1: KNK#1 2.5\xB0 retard at frame 1: knock on cylinder 1,d.csv\r\n"
    ",,red coupe,race 2,,,,,,,,13.48,,,,,,,14.7,5200,,15.2,,,,c.csv\r\n"
    ",,,,,,,,,,,,,,,,,,,,,,,,,broken.csv\r\n";

TEST_F(LogbookTest, ListsEveryFileAsTheWindowsExportWritesIt) {
  const LogbookRun result = RunLogbook({runs.Path()});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, std::string(kHeadings) + kRows);
  EXPECT_EQ(result.err, skippedLine);
}

TEST_F(LogbookTest, TheStandardChangesOnlyTheCorrectedColumns) {
  std::string expected = std::string(kHeadings) + kRows;
  for (const auto& [sae, corrected] :
       {std::pair{"2996,1.0439,11.336,119.70", "2996,1.0788,11.213,121.02"},
        std::pair{"39,0.9555,13.128", "39,1.0008,12.927"}})
    expected.replace(expected.find(sae), std::string(sae).size(), corrected);
  EXPECT_EQ(RunLogbook({"--standard", "std", runs.Path()}).out, expected);
  EXPECT_EQ(RunLogbook({"--standard=sae", runs.Path()}).out, std::string(kHeadings) + kRows);
}

TEST_F(LogbookTest, TheFilterShowsTheRowsTheWindowsFilterBoxShows) {
  const struct {
    const char* text;
    std::vector<std::string> files;
  } cases[] = {
      {"RED", {"a.csv", "c.csv"}},
      {"caf\xC3\xA9", {"b.csv"}},  // é typed in UTF-8 finds É of the Latin-1 note
      {"  SLICKS ", {"a.csv"}},    // a free-text line
      {"broken", {"broken.csv"}},  // the file name of a file that is no run log
      {"Knock", {"d.csv"}},        // the text of a finding
      {"2.5\xC2\xB0", {"d.csv"}},  // ° typed in UTF-8 finds the finding's degree sign
      {"nothing like it", {}},
      {"", {"a.csv", "b.csv", "d.csv", "c.csv", "broken.csv"}},
  };
  for (const auto& c : cases) {
    const LogbookRun result = RunLogbook({"--filter", c.text, runs.Path()});
    EXPECT_EQ(result.status, 0) << c.text;
    std::vector<std::string> files;
    std::string rows = result.out.substr(result.out.find("\r\n") + 2);
    for (size_t end; (end = rows.find("\r\n")) != std::string::npos; rows.erase(0, end + 2))
      files.push_back(rows.substr(rows.rfind(',', end) + 1, end - rows.rfind(',', end) - 1));
    EXPECT_EQ(files, c.files) << c.text;
    EXPECT_TRUE(result.out.starts_with(kHeadings));
  }
}

// The worked case: 85 °F, station 29.00 inHg and 50 % are 2,996 ft.
TEST_F(LogbookTest, PredictsTheDialInFromTheFilteredRuns) {
  LogbookRun result = RunLogbook({"--filter", "red", "--predict", "85,29.00,50", runs.Path()});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out,
            "Air now: 2,996 ft density altitude (NWS).\n"
            "1/4: 11.500 s (1 run, too few or all in the same air to fit: the newest run moved by "
            "1 % per 1,000 ft).\n"
            "1/8: no run with this figure and its weather.\n"
            "1/4 MPH: 118.00 mph (1 run, too few or all in the same air to fit: the newest run "
            "moved by 1 % per 1,000 ft).\n");
  EXPECT_EQ(result.err, skippedLine);

  // Both runs with weather: too few to fit, so b, the newer, moves from 39 ft to 2,996 ft.
  result = RunLogbook({"--predict", "85,29.00,50", runs.Path()});
  EXPECT_EQ(result.status, 0);
  EXPECT_NE(result.out.find("\n1/4: 13.312 s (2 runs, too few"), std::string::npos) << result.out;

  // A corrected barometer is taken back to the track, 600 ft up: 29.00 inHg there.
  result = RunLogbook({"--predict", "85,29.64,50,corrected,600", runs.Path()});
  EXPECT_EQ(result.status, 0);
  EXPECT_TRUE(result.out.starts_with("Air now: 2,993 ft density altitude (NWS).\n")) << result.out;
}

TEST_F(LogbookTest, AWrongCommandLineIsStatus2WithOneLine) {
  const struct {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"--standard", "din", runs.Path()}, "--standard takes sae or std, not \"din\".\n"},
      {{"--predict", "85,29.92,50,corrected", runs.Path()},
       "--predict \"85,29.92,50,corrected\": A corrected barometer needs the track's elevation to "
       "give the air at the track.\n"},
      {{}, "give the folder of run logs to list; see quillon-logbook --help.\n"},
  };
  for (const auto& c : cases) {
    const LogbookRun result = RunLogbook(c.args);
    EXPECT_EQ(result.status, 2) << result.err;
    EXPECT_EQ(result.err, "quillon-logbook: " + c.err);
    EXPECT_EQ(result.out, "");
  }
}

TEST_F(LogbookTest, AFolderThatCannotBeReadIsStatus1NamingIt) {
  const struct {
    std::string folder, why;
  } cases[] = {
      {runs / "no such folder", "No such file or directory"},
      {runs / "broken.csv", "Not a directory"},
  };
  for (const auto& c : cases) {
    const LogbookRun result = RunLogbook({c.folder});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "quillon-logbook: cannot read the folder \"" + c.folder + "\": " + c.why +
                              ". Check the name and that you may read the folder.\n");
    EXPECT_EQ(result.out, "");
  }
}

TEST_F(LogbookTest, HelpAndVersionGoToStandardOutput) {
  LogbookRun result = RunLogbook({"--help"});
  EXPECT_EQ(result.status, 0);
  EXPECT_TRUE(result.out.starts_with("usage: quillon-logbook")) << result.out;
  EXPECT_EQ(result.err, "");
  result = RunLogbook({"--version"});
  EXPECT_EQ(result.status, 0);
  EXPECT_TRUE(result.out.starts_with("quillon-logbook 2.")) << result.out;
}

}  // namespace
}  // namespace quillon
