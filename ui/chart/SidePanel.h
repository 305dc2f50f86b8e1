#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "ui/chart/CursorReadout.h"

class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace quillon {

class ColumnList;
struct CheckReport;
struct RunNotes;

// What the Chart page shows beside the panes, at a fixed width: the columns to tick, the cursor
// readout, the checks of the run and the notes that differ from the compared run's.
class SidePanel : public QWidget {
  Q_OBJECT

 public:
  explicit SidePanel(QWidget* parent = nullptr);

  ColumnList& Columns() { return *columns_; }
  CursorReadout& Readout() { return readout_; }
  // compare: the compared run's notes, null when no run is compared.
  void ShowNotesDifference(const RunNotes& current, const RunNotes* compare);
  // The findings worst first, then what the checks could not use (greyed), beneath them the
  // problems of the stored limits.
  void ShowChecks(const CheckReport& report, const std::vector<std::string>& limitProblems);
  QPushButton& LimitsButton() { return *cmdLimits; }

 signals:
  // A finding was clicked or chosen with Enter: the frame where it was worst.
  void FindingChosen(double worstFrame);

 private:
  ColumnList* columns_;
  CursorReadout readout_;
  void ChooseFinding(const QListWidgetItem* item);

  QListWidget* lstChecks;
  QPushButton* cmdLimits;
  QListWidget* notesDifference_;
};

}  // namespace quillon
