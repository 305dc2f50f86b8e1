#pragma once

#include <optional>

class QLabel;
class QTableWidget;
class QWidget;

namespace quillon {

class RunTable;
struct ChartModel;

// The readout beside the panes: a heading naming the frame under the cursor and a table of
// every drawn column's cell there, in this run and, when a run is compared, in that run with
// the difference.
class CursorReadout {
 public:
  // Makes the heading and the table as children of parent, which lays them out.
  explicit CursorReadout(QWidget& parent);

  QLabel& Heading() const { return *heading_; }
  QTableWidget& Table() const { return *table_; }

  void ShowCompareColumns(bool shown);
  // The cells at frame; without a frame, no lines and a hint in the heading. compare is the run
  // the model was built with, or null.
  void Show(const ChartModel& model, const RunTable& current, const RunTable* compare,
            std::optional<double> frame);

 private:
  QTableWidget* table_;
  QLabel* heading_;
};

}  // namespace quillon
