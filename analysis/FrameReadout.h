#pragma once

#include <string>
#include <vector>

namespace quillon {

class RunTable;
struct ChartModel;

// What the cursor shows for one drawn column at one frame: the cell texts of both runs there
// (empty where a run has no row at that frame) and, when both are numbers, the compared run's
// value minus the current one, signed ("+0.13", "-50", "0").
struct ReadoutLine {
  std::string label;
  std::string current;
  std::string compare;
  std::string difference;
};

// One line per drawn column, pane by pane. compare is the run the model was built with, or null.
std::vector<ReadoutLine> ReadoutAt(const ChartModel& model, const RunTable& current,
                                   const RunTable* compare, double frame);

// compareText minus currentText, with as many decimals as the more precise of the two; empty
// unless both are numbers.
std::string DifferenceText(const std::string& currentText, const std::string& compareText);

}  // namespace quillon
