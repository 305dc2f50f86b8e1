#include "QtGridView.h"

#include <QHeaderView>

#include "GridHeadings.h"
#include "SansSerifFont.h"

namespace quillon {
namespace {

constexpr int kDesignRows = 1;
constexpr int kDesignColumns = 5;
constexpr double kFontPoints = 8.25;

// Light grey (192, 192, 192) lines and heading background.
constexpr const char* kGridStyle =
    "QTableView { gridline-color: rgb(192, 192, 192); }"
    "QHeaderView::section { background-color: rgb(192, 192, 192);"
    " border: none; border-right: 1px solid rgb(128, 128, 128);"
    " border-bottom: 1px solid rgb(128, 128, 128); padding: 1px 4px; }";

}  // namespace

QtGridView::QtGridView(QWidget* parent) : QTableWidget(kDesignRows, kDesignColumns, parent) {
  setFont(SansSerifFont(kFontPoints));
  horizontalHeader()->setFont(SansSerifFont(kFontPoints, true));
  setStyleSheet(QString::fromLatin1(kGridStyle));
  setShowGrid(true);
  setGridStyle(Qt::SolidLine);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  verticalHeader()->hide();
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  // Headings of the design shape are blank, not Qt's column numbers.
  setHorizontalHeaderLabels(QStringList(kDesignColumns, QString()));
}

void QtGridView::Reset() {
  clear();
  setRowCount(0);
  setColumnCount(0);
}

void QtGridView::Define(int16_t rows, int16_t columns, bool showHeadings, bool fitColumns,
                        const std::string& headerText) {
  fitColumns_ = fitColumns;
  clearContents();  // the rows it defines are empty, whatever an earlier fill left
  setRowCount(std::max<int>(rows, 0));
  setColumnCount(std::max<int>(columns, 0));
  QStringList labels;
  for (const std::string& heading : SplitHeaderText(headerText)) {
    labels << QString::fromLatin1(heading);
  }
  // A header text shorter than the columns leaves the rest blank; a longer one is cut.
  labels.resize(columnCount());
  setHorizontalHeaderLabels(labels);
  horizontalHeader()->setVisible(showHeadings);
}

void QtGridView::SetRedraw(bool redraw) {
  if (redraw && fitColumns_) resizeColumnsToContents();
  setUpdatesEnabled(redraw);
}

void QtGridView::SetCellText(int32_t row, int32_t column, const std::string& text) {
  if (row < 1 || row > rowCount() || column < 1 || column > columnCount()) return;
  setItem(row - 1, column - 1, new QTableWidgetItem(QString::fromLatin1(text)));
}

}  // namespace quillon
