/*
 * Checks ParseLogbookCommandLine, which turns the quillon-logbook arguments into a LogbookCommand
 * holding an action, the runs folder, the correction standard, a filter text and, for --predict,
 * the current weather. Options may come before or after the folder, in both the --name value and
 * --name=value forms. --help and --version answer when they are reached before any error. Every
 * wrong command line gives kUsageError with a single line that starts with the program name.
 */
#include "tools/LogbookCommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Version.h"

namespace quillon {
namespace {

using Action = LogbookCommand::Action;

// Without --standard the standard is kSaeJ1349 and without --filter the filter is empty. The
// action is kCsv unless --predict is given. After --, an argument starting with a dash is taken as
// the folder.
TEST(ParseLogbookCommandLine, TakesTheOptionsInAnyOrderWithTheirDefaults) {
  const struct {
    std::vector<std::string> args;
    Action action;
    std::string folder;
    CorrectionStandard standard;
    std::string filter;
  } cases[] = {
      {{"runs"}, Action::kCsv, "runs", CorrectionStandard::kSaeJ1349, ""},
      {{"--standard", "std", "runs"}, Action::kCsv, "runs", CorrectionStandard::kStdJ607, ""},
      {{"runs", "--standard=SAE", "--filter", "red coupe"},
       Action::kCsv,
       "runs",
       CorrectionStandard::kSaeJ1349,
       "red coupe"},
      // A value is taken as it is, also when it looks like an option.
      {{"--filter", "--standard", "runs"},
       Action::kCsv,
       "runs",
       CorrectionStandard::kSaeJ1349,
       "--standard"},
      {{"--filter=", "runs"}, Action::kCsv, "runs", CorrectionStandard::kSaeJ1349, ""},
      {{"--", "-runs"}, Action::kCsv, "-runs", CorrectionStandard::kSaeJ1349, ""},
      {{"--predict", "85,29.00,50", "runs", "--standard", "std"},
       Action::kPredict,
       "runs",
       CorrectionStandard::kStdJ607,
       ""},
  };
  for (const auto& c : cases) {
    const LogbookCommand command = ParseLogbookCommandLine(c.args);
    const std::string args = ::testing::PrintToString(c.args);
    EXPECT_EQ(command.action, c.action) << args << command.text;
    EXPECT_EQ(command.folder, c.folder) << args;
    EXPECT_EQ(command.standard, c.standard) << args;
    EXPECT_EQ(command.filter, c.filter) << args;
  }
}

TEST(ParseLogbookCommandLine, ReadsTheWeatherToPredictIn) {
  // The three required fields are the temperature in °F, the barometer in inHg and the humidity in
  // %. Without a fourth field the barometer counts as a station reading, so baroCorrected is
  // false.
  LogbookCommand command = ParseLogbookCommandLine({"--predict", "85,29.00,50", "runs"});
  EXPECT_EQ(command.weatherNow.temperatureF, 85);
  EXPECT_EQ(command.weatherNow.baroInHg, 29.0);
  EXPECT_EQ(command.weatherNow.humidityPercent, 50);
  EXPECT_FALSE(command.weatherNow.baroCorrected);

  // The = form lets a value begin with a dash: -10.5 is the temperature, corrected sets
  // baroCorrected, and the fifth field, -200, is the elevation in feet.
  command = ParseLogbookCommandLine({"runs", "--predict=-10.5,29.92,0,corrected,-200"});
  ASSERT_EQ(command.action, Action::kPredict) << command.text;
  EXPECT_EQ(command.weatherNow.temperatureF, -10.5);
  EXPECT_EQ(command.weatherNow.humidityPercent, 0);
  EXPECT_TRUE(command.weatherNow.baroCorrected);
  EXPECT_EQ(command.weatherNow.elevationFt, -200);
}

TEST(ParseLogbookCommandLine, HelpAndVersionAnswerWhenReached) {
  // Help is answered wherever it is reached, even after the folder or before a bad option; an
  // invalid --standard met before --help is reported instead, as the last check shows.
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"--help"}, {"runs", "-h"}, {"--help", "--bad"}}) {
    const LogbookCommand command = ParseLogbookCommandLine(args);
    EXPECT_EQ(command.action, Action::kHelp);
    EXPECT_TRUE(command.text.starts_with("usage: quillon-logbook [--standard sae|std]"));
  }
  const LogbookCommand version = ParseLogbookCommandLine({"runs", "--version"});
  EXPECT_EQ(version.action, Action::kVersion);
  // The version text is the program name followed by kVersionText.
  EXPECT_EQ(version.text, std::string("quillon-logbook ") + kVersionText);
  EXPECT_EQ(ParseLogbookCommandLine({"--standard", "din", "--help"}).action, Action::kUsageError);
}

TEST(ParseLogbookCommandLine, AWrongCommandLineIsOneLineSayingWhatIsWrong) {
  const struct {
    std::vector<std::string> args;
    std::string line;
  } cases[] = {
      {{}, "give the folder of run logs to list; see quillon-logbook --help."},
      {{""}, "the folder given is an empty name; give the folder of run logs to list."},
      {{"a", "b"}, "give one folder, not \"a\" and \"b\"."},
      {{"--standard", "din", "runs"}, "--standard takes sae or std, not \"din\"."},
      {{"--standard=", "runs"}, "--standard takes sae or std, not \"\"."},
      {{"runs", "--standard"}, "--standard takes sae or std."},
      {{"--standard", "sae", "--standard=std", "runs"}, "--standard is given twice."},
      {{"--colour", "runs"}, "there is no option \"--colour\"; see quillon-logbook --help."},
      {{"-s", "std", "runs"}, "there is no option \"-s\"; see quillon-logbook --help."},
      {{"runs", "--filter"}, "--filter takes the text to look for."},
      {{"runs", "--predict"},
       "--predict takes TEMP_F,BARO_INHG,HUMIDITY[,station|corrected[,ELEVATION_FT]]."},
      {{"--predict", "85,29", "runs"},
       "--predict takes TEMP_F,BARO_INHG,HUMIDITY[,station|corrected[,ELEVATION_FT]], not "
       "\"85,29\"."},
      {{"--predict", "85,29,50,station,600,left", "runs"},
       "--predict takes TEMP_F,BARO_INHG,HUMIDITY[,station|corrected[,ELEVATION_FT]], not "
       "\"85,29,50,station,600,left\"."},
      // The weather notes' own sentences.
      {{"--predict", "hot,29,50", "runs"},
       "--predict \"hot,29,50\": The air temperature is a number in °F."},
      {{"--predict", "85,35,500", "runs"},
       "--predict \"85,35,500\": The humidity must be between 0 and 100 %. The barometer must be "
       "between 20 and 32 inHg."},
      {{"--predict", "85,29.92,50,corrected", "runs"},
       "--predict \"85,29.92,50,corrected\": A corrected barometer needs the track's elevation to "
       "give the air at the track."},
      {{"--predict", "85,29.92,50,corrected,16000", "runs"},
       "--predict \"85,29.92,50,corrected,16000\": The elevation must be between −1500 and 15000 "
       "ft."},
      {{"--predict", "85,29.92,50,sea", "runs"},
       "--predict \"85,29.92,50,sea\": Say whether the barometer is a station or a corrected "
       "reading."},
      {{"--predict", ",29.92,", "runs"},
       "--predict \",29.92,\": Give the air temperature in °F and the humidity in %."},
  };
  // Each error is one line. A folder is reported as missing, empty or doubled, and an option's
  // value is quoted when one was given. A --predict problem either shows the expected form or adds
  // the weather checks' own sentences, with several joined on one line.
  for (const auto& c : cases) {
    const LogbookCommand command = ParseLogbookCommandLine(c.args);
    // Every case must be a usage error, never a help or csv action that merely carries the line.
    EXPECT_EQ(command.action, Action::kUsageError) << ::testing::PrintToString(c.args);
    EXPECT_EQ(command.text, "quillon-logbook: " + c.line);
  }
}

}  // namespace
}  // namespace quillon
