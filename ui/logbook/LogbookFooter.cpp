/*
 * Shows the three total rows under the logbook grid, in a view of its own whose columns follow the
 * grid's. The constructor builds a fixed model with row labels in the Date column and ties column
 * widths and horizontal scrolling to the grid. Show fills every other column with its mean, best
 * and standard deviation. FollowColumns then matches widths and hidden columns in both tables,
 * widening the grid where a total needs more room.
 */
#include "ui/logbook/LogbookFooter.h"

#include <QHeaderView>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardItemModel>
#include <algorithm>
#include <optional>

#include "analysis/SummariseRun.h"

namespace quillon {
namespace {

enum FooterRow { kMeanRow, kBestRow, kStdDevRow, kFooterRows };

// Three decimals at most (the density altitude in whole feet, the CF to four), without
// trailing zeros: "13.537", "14.2", "2109".
QString Figure(const std::optional<double>& value, int column) {
  if (!value) return {};
  const int decimals = column == kLogDensityAltitude ? 0 : column == kLogCorrectionFactor ? 4 : 3;
  QString text = QString::number(*value, 'f', decimals);
  // Trailing zeros are trimmed only when there are decimals: in the whole feet of density
  // altitude, the zeros of "2100" are digits, not padding. With decimals, "13.5370" becomes
  // "13.537" and "2.000" becomes "2".
  if (decimals > 0) text.remove(QRegularExpression(QStringLiteral("\\.?0+$")));
  return text;
}

}  // namespace

LogbookFooter::LogbookFooter(QTableView& runs, QWidget* parent)
    : QTableView(parent),
      runs_(runs),
      totals_(new QStandardItemModel(kFooterRows, kLogColumnCount, this)) {
  setObjectName(QStringLiteral("grdTotals"));
  setModel(totals_);
  horizontalHeader()->hide();
  verticalHeader()->hide();
  // There are no scroll bars of its own: the grid's horizontal bar drives this one, and the fixed
  // height holds every row.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::NoSelection);
  setFocusPolicy(Qt::NoFocus);
  totals_->setItem(kMeanRow, kLogDate, new QStandardItem(QStringLiteral("Mean")));
  totals_->setItem(kBestRow, kLogDate, new QStandardItem(QStringLiteral("Best")));
  totals_->setItem(kStdDevRow, kLogDate, new QStandardItem(QStringLiteral("Std dev")));
  totals_->item(kStdDevRow, kLogDate)
      ->setToolTip(QStringLiteral("Sample standard deviation (n − 1) of the time slip figures"));
  connect(runs.horizontalHeader(), &QHeaderView::sectionResized, this,
          [this](int column, int, int width) { setColumnWidth(column, width); });
  connect(runs.horizontalScrollBar(), &QScrollBar::valueChanged, horizontalScrollBar(),
          &QScrollBar::setValue);
}

void LogbookFooter::SetRowHeight(int height) {
  verticalHeader()->setDefaultSectionSize(height);
  // Three rows of 20 pixels make a fixed height of 64, so the footer never grows with the window.
  setFixedHeight(kFooterRows * height + 4);
}

void LogbookFooter::Show(const std::array<ColumnStats, kLogColumnCount>& stats,
                         CorrectionStandard standard) {
  for (int column = 0; column < kLogColumnCount; ++column) {
    // The Date column keeps the row labels set in the constructor.
    if (column == kLogDate) continue;
    const ColumnStats& s = stats[static_cast<size_t>(column)];
    const QString texts[kFooterRows] = {
        Figure(s.mean, column),
        // As the best row writes it: "1.70" stays "1.70".
        s.bestRun ? QString::fromStdString(LogbookText(*s.bestRun, column, standard)) : QString(),
        Figure(s.stdDev, column),
    };
    for (int row = 0; row < kFooterRows; ++row) {
      auto* item = new QStandardItem(texts[row]);
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // setItem replaces and frees the item left there by the previous Show.
      totals_->setItem(row, column, item);
    }
  }
  // New texts can need wider columns.
  FollowColumns();
}

void LogbookFooter::FollowColumns() {
  for (int column = 0; column < kLogColumnCount; ++column) {
    const bool hidden = runs_.isColumnHidden(column);
    setColumnHidden(column, hidden);
    if (hidden) continue;
    int width = runs_.columnWidth(column);
    for (int row = 0; row < kFooterRows; ++row) {
      if (const QStandardItem* item = totals_->item(row, column))
        width = std::max(width, fontMetrics().horizontalAdvance(item->text()) + 12);
    }
    // Only a wider total changes the grid, and the grid's resize signal also reaches this table
    // through the constructor's connection.
    if (width != runs_.columnWidth(column)) runs_.setColumnWidth(column, width);
    setColumnWidth(column, width);
  }
}

}  // namespace quillon
