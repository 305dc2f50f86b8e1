#pragma once

#include <QAbstractItemModel>
#include <QStringList>
#include <QTableView>

namespace quillon {

// The headings a grid widget shows, "<none>" where a column has no heading.
inline QStringList GridHeadingsShown(const QTableView& grid) {
  QStringList headings;
  for (int c = 0; c < grid.model()->columnCount(); ++c) {
    const QVariant heading = grid.model()->headerData(c, Qt::Horizontal, Qt::DisplayRole);
    headings << (heading.isValid() ? heading.toString() : QStringLiteral("<none>"));
  }
  return headings;
}

}  // namespace quillon
