/*
 * Checks ParseCommandLine, which turns the arguments into an action plus either a run log path or
 * a text to print. A single file argument becomes an absolute path under the working directory
 * with its bytes unchanged. Help or version anywhere outranks the other arguments. An unknown
 * option or a second file gives a one-line usage error that starts with the program name.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/Version.h"

namespace quillon {
namespace {

using Action = CommandLine::Action;

// The expected form of a relative name: the current directory joined with it.
std::string InWorkingDir(const std::string& name) {
  return (std::filesystem::current_path() / name).string();
}

TEST(ParseCommandLine, ARunLogToOpenBecomesAnAbsolutePathWithItsBytesKept) {
  const struct {
    std::vector<std::string> args;
    std::string runLog;
  } cases[] = {
      {{}, ""},
      {{"run.csv"}, InWorkingDir("run.csv")},
      {{"/data/runs/run 12.csv"}, "/data/runs/run 12.csv"},
      {{"--", "-30.csv"}, InWorkingDir("-30.csv")},
      // A Latin-1 name in a UTF-8 system: decoding and encoding again would lose the byte.
      {{"caf\xe9.csv"}, InWorkingDir("caf\xe9.csv")},
  };
  // After "--", an argument starting with a dash is taken as a file name, not an option.
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const CommandLine line = ParseCommandLine(c.args);
    // Opening a log and opening nothing are both the run action; an empty runLog means no file was
    // given.
    EXPECT_EQ(line.action, Action::kRun);
    EXPECT_EQ(line.runLog, c.runLog);
  }
}

TEST(ParseCommandLine, HelpAndVersionWinOverEverythingElse) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--help"}, {"-h"}, {"run.csv", "--help"}}) {
    const CommandLine line = ParseCommandLine(args);
    EXPECT_EQ(line.action, Action::kHelp);
    EXPECT_TRUE(line.text.starts_with("Usage: quillon [options] [FILE.csv]\n")) << line.text;
    EXPECT_NE(line.text.find("--version"), std::string::npos) << line.text;
  }
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--version"}, {"-v"}, {"run.csv", "--version"}}) {
    const CommandLine line = ParseCommandLine(args);
    EXPECT_EQ(line.action, Action::kVersion);
    EXPECT_EQ(line.text, std::string("quillon ") + kVersionText);
  }
}

TEST(ParseCommandLine, AWrongCommandLineIsOneLineNamingTheFault) {
  const struct {
    std::vector<std::string> args;
    std::string named;
  } cases[] = {
      {{"--verbose"}, "verbose"},
      {{"run.csv", "--verbose"}, "verbose"},
      {{"-x"}, "x"},
      {{"a.csv", "b.csv"}, "at most one run log"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const CommandLine line = ParseCommandLine(c.args);
    EXPECT_EQ(line.action, Action::kUsageError);
    // The text must name the fault: the option without its dashes, or the rule that was broken.
    EXPECT_NE(line.text.find(c.named), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find('\n'), std::string::npos) << line.text;
    EXPECT_TRUE(line.text.starts_with("quillon: ")) << line.text;
  }
}

}  // namespace
}  // namespace quillon
