/*
 * Turns quillon-logbook's arguments into one LogbookCommand. A single pass over args fills in the
 * folder, the standard, the filter and the --predict weather. The first problem found ends the
 * pass with a kUsageError command that holds a one-line message. --predict's value is split at
 * commas into RunNotes fields and judged by CheckWeather, the same check the weather notes get.
 * Help and version return at once with their text, whatever arguments follow them.
 */
#include "tools/LogbookCommandLine.h"

#include <optional>
#include <string_view>

#include "analysis/WeatherNotes.h"
#include "core/RunNotes.h"
#include "core/Version.h"

namespace quillon {
namespace {

// Printed whole for --help. It lists the three value options that ParseLogbookCommandLine
// recognises.
constexpr const char* kUsage =
    "usage: quillon-logbook [--standard sae|std] [--filter TEXT] FOLDER\n"
    "       quillon-logbook [--filter TEXT] --predict TEMP_F,BARO_INHG,HUMIDITY"
    "[,station|corrected[,ELEVATION_FT]] FOLDER\n"
    "       quillon-logbook --help | --version\n"
    "Prints the logbook of every run log in FOLDER and its subfolders as CSV, as the logbook\n"
    "window's Export writes it: the oldest run first, files that are no run log last.\n"
    "Its Checks column holds the limits each pass broke, checked against the default limits:\n"
    "the ones you set in the program are kept through Qt, which this tool does without.\n"
    "\n"
    "  --standard sae|std  correct times to SAE J1349 (sae, the default) or STD (J607) air\n"
    "  --filter TEXT       only the runs whose car, calibration, free-text notes, file name or\n"
    "                      findings of the checks hold TEXT, in any letter case\n"
    "  --predict WEATHER   instead of the CSV, the dial-in predicted for this weather from the\n"
    "                      runs (the filtered ones with --filter): air temperature in °F,\n"
    "                      barometer in inHg, humidity in %; the barometer is read at the track\n"
    "                      (station) unless corrected to sea level, which needs the track's\n"
    "                      elevation in ft, e.g. 85,29.92,50,corrected,600\n"
    "\n"
    "Exit status: 0 done, 1 FOLDER cannot be read (or the output not written), 2 wrong command\n"
    "line.\n";

// The form that --predict's refusals show. The second usage line spells it out separately, so the
// two must change together.
constexpr const char* kPredictForm = "TEMP_F,BARO_INHG,HUMIDITY[,station|corrected[,ELEVATION_FT]]";

// Appended: GCC 12 warns wrongly (-Wrestrict) about "\"" + text.
std::string Quoted(std::string_view text) {
  std::string quoted;
  // Room for the text and its two quotes, so the appends do not reallocate.
  quoted.reserve(text.size() + 2);
  quoted.append(1, '"').append(text).append(1, '"');
  return quoted;
}

LogbookCommand Refused(const std::string& why) {
  LogbookCommand command;
  command.action = LogbookCommand::Action::kUsageError;
  // Every refusal starts with the program name, as the other messages RunLogbook prints do.
  command.text = "quillon-logbook: " + why;
  return command;
}

std::optional<CorrectionStandard> StandardNamed(std::string_view name) {
  // Only all-lower or all-upper names are accepted, so "Sae" is refused.
  if (name == "sae" || name == "SAE") return CorrectionStandard::kSaeJ1349;
  if (name == "std" || name == "STD") return CorrectionStandard::kStdJ607;
  return std::nullopt;
}

std::vector<std::string> SplitAtCommas(std::string_view text) {
  std::vector<std::string> parts;
  // Always yields one part more than there are commas. "a,,b" gives "a", "" and "b", and "" gives
  // one empty part, so an empty field still reaches CheckWeather.
  for (size_t start = 0;;) {
    const size_t comma = text.find(',', start);
    // At the last part comma is npos, so the length is a huge count and substr takes the rest of
    // the text.
    parts.emplace_back(text.substr(start, comma - start));
    if (comma == std::string_view::npos) return parts;
    start = comma + 1;
  }
}

// Names a missing field for the "Give ..." message. Anything but AirTemp and Baro is named as the
// humidity.
const char* NameOf(std::string RunNotes::*field) {
  if (field == &RunNotes::AirTemp) return "the air temperature in °F";
  if (field == &RunNotes::Baro) return "the barometer in inHg";
  return "the humidity in %";
}

// The weather of --predict, read as the weather notes are; the reason when it does not read.
std::string ReadWeather(std::string_view value, Weather& weather) {
  const std::vector<std::string> parts = SplitAtCommas(value);
  // Three to five parts, as in "85,29.92,50" or "85,29.92,50,corrected,600". "85,29.92" or six
  // parts are refused before any field is checked.
  if (parts.size() < 3 || parts.size() > 5)
    return std::string("--predict takes ") + kPredictForm + ", not " + Quoted(value) + ".";
  RunNotes notes;
  notes.AirTemp = parts[0];
  notes.Baro = parts[1];
  notes.Humidity = parts[2];
  if (parts.size() > 3) notes.BaroIs = parts[3];
  if (parts.size() > 4) notes.Elevation = parts[4];
  const WeatherCheck check = CheckWeather(notes);
  // Reasons are taken in order of precedence: field problems first, then missing fields, then a
  // check that yields no weather. Only the first kind found is reported.
  std::string why;
  for (const WeatherProblem& problem : check.problems)
    why += (why.empty() ? "" : " ") + problem.why;
  if (why.empty() && !check.missing.empty()) {
    why = "Give ";
    for (size_t i = 0; i < check.missing.size(); ++i)
      why += std::string(i == 0 ? "" : " and ") + NameOf(check.missing[i]);
    why += ".";
  }
  if (why.empty() && !check.weather) why = std::string("Give ") + kPredictForm + ".";
  if (!why.empty()) return "--predict " + Quoted(value) + ": " + why;
  // weather is written only on success; a refusal leaves it as it was.
  weather = *check.weather;
  return {};
}

}  // namespace

LogbookCommand ParseLogbookCommandLine(const std::vector<std::string>& args) {
  LogbookCommand command;
  // Each option may appear once. The flags catch a repeat whatever its spelling, as in --filter x
  // --filter=y.
  bool standardGiven = false, filterGiven = false, predictGiven = false, optionsEnded = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // A lone "-" and anything after "--" count as the folder, so a folder named "-x" is given as
    // "-- -x".
    if (optionsEnded || !arg.starts_with("-") || arg == "-") {
      if (!command.folder.empty())
        return Refused("give one folder, not " + Quoted(command.folder) + " and " + Quoted(arg) +
                       ".");
      if (arg.empty())
        return Refused("the folder given is an empty name; give the folder of run logs to list.");
      command.folder = arg;
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    if (arg == "--help" || arg == "-h") {
      command.action = LogbookCommand::Action::kHelp;
      command.text = kUsage;
      return command;
    }
    if (arg == "--version") {
      command.action = LogbookCommand::Action::kVersion;
      command.text = std::string("quillon-logbook ") + kVersionText;
      return command;
    }
    // "--name value" or "--name=value".
    const size_t equals = arg.find('=');
    // With no '=', equals is npos and name is the whole argument. "--filter=a=b" gives the name
    // "--filter" and the value "a=b".
    const std::string name = arg.substr(0, equals);
    bool* given = name == "--standard"  ? &standardGiven
                  : name == "--filter"  ? &filterGiven
                  : name == "--predict" ? &predictGiven
                                        : nullptr;
    if (given == nullptr)
      return Refused("there is no option " + Quoted(name) + "; see quillon-logbook --help.");
    if (*given) return Refused(name + " is given twice.");
    *given = true;
    // Without '=', the next argument is taken as the value whatever it looks like, so "--filter
    // --predict" filters on "--predict".
    std::optional<std::string> value;
    if (equals != std::string::npos)
      value = arg.substr(equals + 1);
    else if (i + 1 < args.size())
      value = args[++i];

    if (name == "--standard") {
      const std::optional<CorrectionStandard> standard =
          value ? StandardNamed(*value) : std::nullopt;
      if (!standard)
        return Refused(value ? "--standard takes sae or std, not " + Quoted(*value) + "."
                             : "--standard takes sae or std.");
      command.standard = *standard;
    } else if (name == "--filter") {
      if (!value) return Refused("--filter takes the text to look for.");
      command.filter = *value;
    } else {
      if (!value) return Refused(std::string("--predict takes ") + kPredictForm + ".");
      const std::string why = ReadWeather(*value, command.weatherNow);
      if (!why.empty()) return Refused(why);
      // Only --predict changes the action, so otherwise the default kCsv stands.
      command.action = LogbookCommand::Action::kPredict;
    }
  }
  // Checked after the loop because the folder may come before or after any option.
  if (command.folder.empty())
    return Refused("give the folder of run logs to list; see quillon-logbook --help.");
  return command;
}

}  // namespace quillon
