/*
 * Makes a heading label and a four-column read-only table under the given parent, and rewrites
 * both for each cursor frame from ReadoutAt's lines. Columns 2 and 3 hold the compared run and the
 * difference, and ShowCompareColumns hides or shows them.
 */
#include "ui/chart/CursorReadout.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <string>
#include <vector>

#include "analysis/ChartModel.h"
#include "analysis/FrameReadout.h"
#include "platform/qt/QtText.h"

namespace quillon {

CursorReadout::CursorReadout(QWidget& parent)
    : table_(new QTableWidget(0, 4, &parent)), heading_(new QLabel(&parent)) {
  table_->setObjectName(QStringLiteral("tblReadout"));
  heading_->setObjectName(QStringLiteral("lblReadout"));
  table_->setHorizontalHeaderLabels({QStringLiteral("Column"), QStringLiteral("This run"),
                                     QStringLiteral("Compare"), QStringLiteral("Difference")});
  table_->verticalHeader()->hide();
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionMode(QAbstractItemView::NoSelection);
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 4);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

void CursorReadout::ShowCompareColumns(bool shown) {
  table_->setColumnHidden(2, !shown);
  table_->setColumnHidden(3, !shown);
}

void CursorReadout::Show(const ChartModel& model, const RunTable& current, const RunTable* compare,
                         std::optional<double> frame) {
  const QString axis =
      model.currentPlaces.byRowNumber ? QStringLiteral("Row") : QStringLiteral("Frame");
  heading_->setText(frame ? axis + QStringLiteral(" ") + QString::number(*frame)
                          : axis + QStringLiteral(": move the mouse over the panes"));
  std::vector<ReadoutLine> lines;
  // Without a frame the lines stay empty, so the row count of zero clears the table.
  if (frame) lines = ReadoutAt(model, current, compare, *frame);
  table_->setRowCount(static_cast<int>(lines.size()));
  for (int row = 0; row < static_cast<int>(lines.size()); ++row) {
    const ReadoutLine& line = lines[static_cast<size_t>(row)];
    // Pointers in column order, matching the header labels set in the constructor.
    const std::string* texts[] = {&line.label, &line.current, &line.compare, &line.difference};
    for (int column = 0; column < 4; ++column) {
      QTableWidgetItem* item = table_->item(row, column);
      // Rows kept from an earlier call reuse their items, so only the text changes; new rows get
      // items here.
      if (item == nullptr) {
        item = new QTableWidgetItem;
        // Values in columns 1 to 3 are right-aligned, while the column label stays left.
        if (column > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table_->setItem(row, column, item);
      }
      item->setText(Latin1(*texts[column]));
    }
  }
}

}  // namespace quillon
