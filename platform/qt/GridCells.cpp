/*
 * Keeps a grid's cell texts in one row-by-row vector, along with its headings and flagged cells,
 * and tells views what changed. A single cell is reported at once, or everything in one signal at
 * Release when cells changed between Hold and Release. Define resets the whole model, so views
 * drop any index they held.
 */
#include "platform/qt/GridCells.h"

#include <QBrush>

namespace quillon {

void GridCells::Define(int rows, int columns, QStringList headings) {
  beginResetModel();
  rows_ = std::max(rows, 0);
  columns_ = std::max(columns, 0);
  // Every cell restarts empty; with 3 columns, cell (1, 2) sits at 1 * 3 + 2 = 5.
  texts_.assign(static_cast<size_t>(rows_) * static_cast<size_t>(columns_), std::string());
  // Extra headings are dropped and missing ones padded with empty strings, leaving exactly one per
  // column.
  headings.resize(columns_);
  headings_ = std::move(headings);
  flags_.clear();
  // held_ is kept, so a fill held before Define stays held.
  changedWhileHeld_ = false;
  endResetModel();
}

void GridCells::SetText(int row, int column, const std::string& text) {
  if (row < 0 || row >= rows_ || column < 0 || column >= columns_) return;
  texts_[static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(column)] =
      text;
  // While held, the cell only marks that Release must signal.
  if (held_) {
    changedWhileHeld_ = true;
  } else {
    emit dataChanged(index(row, column), index(row, column), {Qt::DisplayRole});
  }
}

const std::string& GridCells::Text(int row, int column) const {
  return texts_[static_cast<size_t>(row) * static_cast<size_t>(columns_) +
                static_cast<size_t>(column)];
}

void GridCells::SetFlags(std::unordered_map<int, QString> flagsByCell) {
  flags_ = std::move(flagsByCell);
  // Flags change the background, tool tip and accessible description, so one signal covering every
  // cell names those roles only.
  if (rows_ > 0 && columns_ > 0 && !held_) {
    emit dataChanged(index(0, 0), index(rows_ - 1, columns_ - 1),
                     {Qt::BackgroundRole, Qt::ToolTipRole, Qt::AccessibleDescriptionRole});
  }
}

QString GridCells::Flag(int row, int column) const {
  const auto found = flags_.find(CellKey(row, column));
  // A null QString means no flag, so data can tell it apart from a flag with an empty sentence.
  return found != flags_.end() ? found->second : QString();
}

void GridCells::SetWarningBackground(const QColor& colour) {
  warning_ = colour;
  if (!flags_.empty()) {
    emit dataChanged(index(0, 0), index(rows_ - 1, columns_ - 1), {Qt::BackgroundRole});
  }
}

void GridCells::Hold() { held_ = true; }

void GridCells::Release() {
  held_ = false;
  // A hold with no cell changes ends without a signal.
  if (!changedWhileHeld_) return;
  changedWhileHeld_ = false;
  emit dataChanged(index(0, 0), index(rows_ - 1, columns_ - 1), {Qt::DisplayRole});
}

int GridCells::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int GridCells::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : columns_;
}

QVariant GridCells::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
  if (role == Qt::BackgroundRole || role == Qt::ToolTipRole ||
      role == Qt::AccessibleDescriptionRole) {
    // With no flags, the hash lookup is skipped for every cell asked.
    if (flags_.empty()) return {};
    const QString flag = Flag(index.row(), index.column());
    if (flag.isNull()) return {};
    if (role == Qt::BackgroundRole) return QBrush(warning_);
    return flag;
  }
  if (role != Qt::DisplayRole) return {};
  const std::string& text = Text(index.row(), index.column());
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QVariant GridCells::headerData(int section, Qt::Orientation orientation, int role) const {
  // Headings come from the run; a column without one stays blank rather than numbered.
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole) return headings_.value(section);
  return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags GridCells::flags(const QModelIndex& index) const {
  // Cells can be selected but never edited.
  return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

}  // namespace quillon
