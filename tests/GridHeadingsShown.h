#pragma once

#include <QStringList>
#include <QTableWidget>

namespace quillon {

// The headings a grid widget shows, "<none>" where a column has no heading item.
inline QStringList GridHeadingsShown(const QTableWidget& grid) {
  QStringList headings;
  for (int c = 0; c < grid.columnCount(); ++c) {
    const QTableWidgetItem* item = grid.horizontalHeaderItem(c);
    headings << (item != nullptr ? item->text() : QStringLiteral("<none>"));
  }
  return headings;
}

}  // namespace quillon
