/*
 * Fills a list with one checkable item per chart column, storing the column's index in the item's
 * user data, and turns each item change into Ticked with that index.
 */
#include "ui/chart/ColumnList.h"

#include "platform/qt/QtText.h"

namespace quillon {

ColumnList::ColumnList(QWidget* parent) : QListWidget(parent) {
  setObjectName(QStringLiteral("lstChartColumns"));
  connect(this, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    emit Ticked(static_cast<size_t>(item->data(Qt::UserRole).toULongLong()),
                item->checkState() == Qt::Checked);
  });
}

void ColumnList::Show(const std::vector<ChartColumn>& columns, const ColumnChoice& choice) {
  // Blocks signals while rebuilding, so the check states set here emit no Ticked.
  const QSignalBlocker quiet(this);
  clear();
  for (size_t k = 0; k < columns.size(); ++k) {
    auto* item = new QListWidgetItem(Latin1(columns[k].label), this);
    item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    item->setCheckState(IsShown(columns, k, choice) ? Qt::Checked : Qt::Unchecked);
    item->setData(Qt::UserRole, static_cast<qulonglong>(k));
  }
}

}  // namespace quillon
