/*
 * Stands between the logbook model and its grid. Typed text is folded once into a needle, and each
 * source row's haystack is folded and matched against it. Sorting compares the model's cached
 * numbers or its text ranks rather than display strings. The best values handed in by MarkBest are
 * drawn bold on a shaded background in the marked columns. Every row it hands back to callers is
 * first mapped through to the source model.
 */
#include "ui/logbook/LogbookFilter.h"

#include <QBrush>
#include <QColor>
#include <QFont>

#include "analysis/LogbookSearch.h"
#include "ui/logbook/LogbookModel.h"

namespace quillon {

LogbookFilter::LogbookFilter(LogbookModel& model, QObject* parent)
    : QSortFilterProxyModel(parent), model_(model) {
  setSourceModel(&model);
}

void LogbookFilter::SetText(const QString& text) {
  std::string needle = LogbookNeedle(text.toStdString());
  // Text that folds to the same needle leaves the filter as it is, sparing a pass over every row.
  if (needle == needle_) return;
  needle_ = std::move(needle);
  invalidateRowsFilter();
}

bool LogbookFilter::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
  // Folded afresh for each row rather than kept: a season's haystacks would cost more memory
  // than folding them takes time.
  return needle_.empty() || LogbookMatches(LogbookHaystack(model_.Run(sourceRow)), needle_);
}

// Numbers by value, texts by letters whatever their case; a cell without a value sorts after
// every value, whichever way round.
bool LogbookFilter::lessThan(const QModelIndex& left, const QModelIndex& right) const {
  const int column = left.column();
  if (column == kLogCar || column == kLogCalibration || column == kLogFile) {
    const int a = model_.TextPlace(left.row(), column);
    const int b = model_.TextPlace(right.row(), column);
    // Equal ranks fall back to source row order, so rows with equal texts keep a steady order
    // between sorts.
    return a != b ? a < b : left.row() < right.row();
  }
  const std::optional<double> a = model_.Value(left.row(), column);
  const std::optional<double> b = model_.Value(right.row(), column);
  const bool ascending = sortOrder() == Qt::AscendingOrder;
  if (a && b) return *a != *b ? *a < *b : left.row() < right.row();
  // When only one cell has a value and the order is ascending, the valued cell is less, so the
  // empty one goes last. When descending, Qt reverses the answer, so answering whether the right
  // cell has a value again leaves the empty one last.
  if (a || b) return ascending ? a.has_value() : b.has_value();
  return left.row() < right.row();
}

std::vector<const RunSummary*> LogbookFilter::ShownRuns() const {
  std::vector<const RunSummary*> runs;
  runs.reserve(static_cast<size_t>(rowCount()));
  // Each proxy row is mapped to its source row, so the vector follows the sort and the filter
  // exactly as shown.
  for (int row = 0; row < rowCount(); ++row)
    runs.push_back(&model_.Run(mapToSource(index(row, 0)).row()));
  return runs;
}

void LogbookFilter::MarkBest(const std::array<std::optional<double>, kLogColumnCount>& best) {
  if (best == best_) return;
  best_ = best;
  // Only the font and background roles change, over every shown cell; an empty view needs no
  // signal.
  if (rowCount() > 0)
    emit dataChanged(index(0, 0), index(rowCount() - 1, kLogColumnCount - 1),
                     {Qt::FontRole, Qt::BackgroundRole});
}

QVariant LogbookFilter::data(const QModelIndex& index, int role) const {
  if ((role == Qt::FontRole || role == Qt::BackgroundRole) && index.isValid() &&
      Marked(index.column())) {
    const std::optional<double>& best = best_[static_cast<size_t>(index.column())];
    const int row = mapToSource(index).row();
    if (best && model_.Run(row).isRunLog && model_.Value(row, index.column()) == best) {
      if (role == Qt::BackgroundRole) return QBrush(QColor(0xc8, 0xf0, 0xc8));
      QFont bold;
      bold.setBold(true);
      return bold;
    }
  }
  return QSortFilterProxyModel::data(index, role);
}

}  // namespace quillon
