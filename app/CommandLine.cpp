/*
 * Turns the program's arguments into one CommandLine: help, version, a usage error with its
 * message, or a run with an optional run log path. Qt's parser does the reading, on the arguments
 * decoded by FromPath, with a program name put in front as it expects a full argument list.
 */
#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QStringList>
#include <filesystem>

#include "core/Version.h"
#include "platform/qt/QtText.h"

namespace quillon {

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Captures engine data printed by a diagnostic scanner over a serial port, "
                     "shows it as a run table and saves it with the run's notes as a run log."));
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Show this help and exit."));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   QStringLiteral("Show the version and exit."));
  parser.addOption(help);
  parser.addOption(version);
  parser.addPositionalArgument(QStringLiteral("FILE.csv"),
                               QStringLiteral("A run log to open at start, as Open would."),
                               QStringLiteral("[FILE.csv]"));

  QStringList arguments{QStringLiteral("quillon")};
  for (const std::string& arg : args) arguments << FromPath(arg);
  CommandLine result;
  if (!parser.parse(arguments)) {
    result.action = CommandLine::Action::kUsageError;
    result.text = "quillon: " + parser.errorText().toStdString() + " (see quillon --help)";
    return result;
  }
  if (parser.isSet(help)) {
    result.action = CommandLine::Action::kHelp;
    // Without an application object yet, the parser cannot name the program in its usage line.
    const QString text = parser.helpText();
    // helpText's first line is its own usage line; everything from the first newline on is kept
    // after ours.
    result.text = "Usage: quillon [options] [FILE.csv]" +
                  text.mid(text.indexOf(QLatin1Char('\n'))).toStdString();
    return result;
  }
  if (parser.isSet(version)) {
    result.action = CommandLine::Action::kVersion;
    result.text = std::string("quillon ") + kVersionText;
    return result;
  }
  const QStringList files = parser.positionalArguments();
  // More than one positional argument is an error rather than opening only the first.
  if (files.size() > 1) {
    result.action = CommandLine::Action::kUsageError;
    result.text = "quillon: give at most one run log (see quillon --help)";
    return result;
  }
  if (files.size() == 1) {
    // The bytes as given, not a decoded and re-encoded name: a Latin-1 file name must survive.
    std::string path;
    // Comparing decoded forms finds the raw argument behind the positional one; if several decode
    // alike, the last wins.
    for (const std::string& arg : args)
      if (FromPath(arg) == files.front()) path = arg;
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    // If the absolute path cannot be made, the path is kept as given.
    result.runLog = error ? path : absolute.string();
  }
  return result;
}

}  // namespace quillon
