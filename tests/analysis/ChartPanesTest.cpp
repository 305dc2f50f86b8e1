/*
 * Tests how chart panes are chosen from a run table's chart columns. It covers the default panes
 * for the sample log and for small tables, the user's ticks and unticks kept in a ColumnChoice
 * through Toggle, and the text form of that choice. PaneLabels turns the index groups from
 * ChoosePanes back into labels, so the expected panes can be written as plain strings.
 * SampleRunLog reads the bundled sample file and requires that the reporter recorded nothing while
 * reading.
 */
#include "analysis/ChartPanes.h"

#include <gtest/gtest.h>

#include "analysis/ChartColumns.h"
#include "core/RunLogFile.h"
#include "core/RunNotes.h"
#include "core/RunTable.h"
#include "tests/RecordingReporter.h"
#include "tests/analysis/SmallTable.h"

namespace quillon {
namespace {

// Each pane as its column labels joined by "+".
std::vector<std::string> PaneLabels(const std::vector<ChartColumn>& columns,
                                    const ColumnChoice& choice) {
  std::vector<std::string> panes;
  for (const auto& pane : ChoosePanes(columns, choice)) {
    std::string text;
    // "+" goes only between labels: a pane of two indices labelled "BOOST (PSI)" and "MAP (IHG)"
    // gives "BOOST (PSI)+MAP (IHG)", and a one-column pane has no "+".
    for (size_t k : pane) text += (text.empty() ? "" : "+") + columns[k].label;
    panes.push_back(text);
  }
  return panes;
}

RunTable SampleRunLog() {
  RunTable table;
  RunNotes notes;
  RecordingReporter boxes;
  ClearArrays(table, boxes);
  ReadFile(QUILLON_SAMPLES "/run-log.csv", notes, table, boxes);
  // The pane expectations below rest on a read during which the reporter recorded no box.
  EXPECT_TRUE(boxes.boxes.empty());
  return table;
}

TEST(ChoosePanesTest, DefaultPanesOfTheSampleRunLog) {
  const RunTable table = SampleRunLog();
  // An empty ColumnChoice means the user changed nothing, so these are the default panes; the four
  // knock columns share one pane with ADV.
  EXPECT_EQ(PaneLabels(ChartColumns(table), {}),
            (std::vector<std::string>{"RPM", "BOOST (PSI)+MAP (IHG)", "INJ DC (%)+INJ PW (MS)",
                                      "KNK#1 (DEG)+KNK#2 (DEG)+KNK#3 (DEG)+KNK#4 (DEG)+ADV (DEG)",
                                      "O2 (V)", "SPEED (MPH)"}));
}

TEST(ChoosePanesTest, DefaultsTakeWhatTheRunHas) {
  const struct {
    const char* name;
    std::vector<std::string> headings, units;
    std::vector<std::string> panes;
  } cases[] = {
      {"nothing of the defaults", {"FRAME", "EGT"}, {"", "F"}, {}},
      {"MAP alone in volts still goes beside BOOST",
       {"FRAME", "MAP", "BOOST"},
       {"", "V", "PSI"},
       {"BOOST (PSI)+MAP (V)"}},
      {"the MAP in inches of mercury wins over the one in volts",
       {"FRAME", "MAP", "BOOST", "MAP"},
       {"", "V", "PSI", "IHG"},
       {"BOOST (PSI)+MAP (IHG)"}},
      {"half a pane",
       {"FRAME", "KNK#3", "SPEED", "INJ PW"},
       {"", "DEG", "MPH", "MS"},
       {"INJ PW (MS)", "KNK#3 (DEG)", "SPEED (MPH)"}},
  };
  for (const auto& c : cases) {
    // Every cell is "1", so each column holds a number and is offered as a chart column. The
    // expected panes show that a default appears only for the headings present, and that of two
    // MAP columns the one in IHG is taken.
    std::vector<std::string> cells(c.headings.size(), "1");
    const RunTable table = SmallTable(c.headings, c.units, {cells});
    EXPECT_EQ(PaneLabels(ChartColumns(table), {}), c.panes) << c.name;
  }
}

TEST(ChoosePanesTest, TickingAddsAPaneOfItsOwnAndUntickingRemoves) {
  const RunTable table =
      SmallTable({"FRAME", "RPM", "BOOST", "MAP", "CHG TMP", "VAC"},
                 {"", "", "PSI", "IHG", "DEG F", "IHG"}, {{"1", "2400", "5", "40", "90", "2"}});
  const auto columns = ChartColumns(table);
  auto index = [&](const std::string& label) {
    for (size_t k = 0; k < columns.size(); ++k)
      if (columns[k].label == label) return k;
    // Throwing makes a mistyped label fail the test instead of picking a wrong index.
    throw std::runtime_error("no column " + label);
  };

  // Toggle returns a new choice built from the one passed in, so each call takes the previous
  // result. Ticked columns get a pane of their own at the end, in the order they were ticked.
  // Unticking BOOST takes it out of its default pane and leaves MAP alone there.
  ColumnChoice choice = Toggle(columns, index("VAC (IHG)"), true, {});
  choice = Toggle(columns, index("CHG TMP (DEG F)"), true, choice);
  choice = Toggle(columns, index("BOOST (PSI)"), false, choice);
  EXPECT_EQ(PaneLabels(columns, choice),
            (std::vector<std::string>{"RPM", "MAP (IHG)", "CHG TMP (DEG F)", "VAC (IHG)"}));
  EXPECT_FALSE(IsShown(columns, index("BOOST (PSI)"), choice));
  EXPECT_TRUE(IsShown(columns, index("VAC (IHG)"), choice));

  // Unticking the last of a default pane drops the pane; ticking back restores the defaults.
  choice = Toggle(columns, index("MAP (IHG)"), false, choice);
  choice = Toggle(columns, index("VAC (IHG)"), false, choice);
  EXPECT_EQ(PaneLabels(columns, choice), (std::vector<std::string>{"RPM", "CHG TMP (DEG F)"}));
  choice = Toggle(columns, index("MAP (IHG)"), true, choice);
  choice = Toggle(columns, index("BOOST (PSI)"), true, choice);
  choice = Toggle(columns, index("CHG TMP (DEG F)"), false, choice);
  // Ticking the defaults back and unticking the added pane gives an empty choice, so a choice that
  // matches the defaults holds nothing.
  EXPECT_EQ(choice, ColumnChoice{});
}

TEST(ChoiceTextTest, RoundTripsAndSkipsWhatItDoesNotKnow) {
  const ColumnChoice choice{{"VAC (IHG)", "BATTERY VOLTS (V)"}, {"RPM", "MAP (IHG)"}};
  EXPECT_EQ(ChoiceFromText(ChoiceText(choice)), choice);
  EXPECT_EQ(ChoiceFromText(""), ColumnChoice{});
  // Entries are separated by tabs, with "+" for a ticked label and "-" for an unticked one. Empty
  // entries, "junk" without a sign, and a bare sign are all dropped.
  EXPECT_EQ(ChoiceFromText("+O2 (V)\t\tjunk\t-\t+\t-SPEED (MPH)"),
            (ColumnChoice{{"O2 (V)"}, {"SPEED (MPH)"}}));
}

}  // namespace
}  // namespace quillon
