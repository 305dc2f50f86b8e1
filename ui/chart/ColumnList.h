#pragma once

#include <QListWidget>
#include <cstddef>
#include <vector>

#include "analysis/ChartPanes.h"

namespace quillon {

// The columns beside the panes, a tick box each, ticked as the choice draws them. Only the
// racer's ticks are passed on, never those Show sets.
class ColumnList : public QListWidget {
  Q_OBJECT

 public:
  explicit ColumnList(QWidget* parent = nullptr);

  void Show(const std::vector<ChartColumn>& columns, const ColumnChoice& choice);

 signals:
  // The racer ticked (shown) or unticked columns[index] of the last Show.
  void Ticked(size_t index, bool shown);
};

}  // namespace quillon
