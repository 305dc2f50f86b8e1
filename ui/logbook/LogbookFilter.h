#pragma once

#include <QSortFilterProxyModel>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "analysis/LogbookColumns.h"

namespace quillon {

class LogbookModel;
struct RunSummary;

// Sorting and the filter box in front of the logbook model, and the marks on the best 60', 1/8
// and 1/4 of the rows shown, as slipped and corrected.
class LogbookFilter : public QSortFilterProxyModel {
  Q_OBJECT

 public:
  explicit LogbookFilter(LogbookModel& model, QObject* parent = nullptr);

  // Rows whose car, calibration, free-text lines or file name hold text (any letter case).
  void SetText(const QString& text);

  // The runs shown, in the order shown.
  std::vector<const RunSummary*> ShownRuns() const;

  // Marks the cells of the marked columns that hold the best value; none clears the mark.
  void MarkBest(const std::array<std::optional<double>, kLogColumnCount>& best);
  static bool Marked(int column) {
    return column == kLog60ft || column == kLog8th || column == kLogQuarter ||
           column == kLog8thCorrected || column == kLogQuarterCorrected;
  }

  QVariant data(const QModelIndex& index, int role) const override;

 protected:
  bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
  bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

 private:
  LogbookModel& model_;
  std::string needle_;  // LogbookNeedle of the text typed
  std::array<std::optional<double>, kLogColumnCount> best_{};
};

}  // namespace quillon
