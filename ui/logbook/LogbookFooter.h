#pragma once

#include <QTableView>
#include <array>

#include "analysis/ShownRowStats.h"

class QStandardItemModel;

namespace quillon {

// The rows under the logbook's grid: mean, best and standard deviation of the rows shown, column
// for column. Its columns are as wide as the grid's, hidden with them and scrolled with them; it
// never sorts.
class LogbookFooter : public QTableView {
  Q_OBJECT

 public:
  LogbookFooter(QTableView& runs, QWidget* parent);

  // Rows as high as the grid's.
  void SetRowHeight(int height);

  void Show(const std::array<ColumnStats, kLogColumnCount>& stats, CorrectionStandard standard);

  // Each column as wide as the wider of its rows and its totals, in both tables, and hidden
  // where the grid's is.
  void FollowColumns();

 private:
  QTableView& runs_;
  QStandardItemModel* totals_;
};

}  // namespace quillon
