#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QStringList>
#include <string>
#include <unordered_map>
#include <vector>

namespace quillon {

// The texts a grid shows: one per cell and a heading per column, read-only. A fill sets every
// cell of a run, so it is held: the views hear of the cells once, when it is released, instead
// of once per cell. Cells keep the run's 8-bit text as it came (short texts need no allocation)
// and become Latin-1 QStrings only when a view asks for one, which is for the cells it draws.
class GridCells : public QAbstractTableModel {
  Q_OBJECT

 public:
  using QAbstractTableModel::QAbstractTableModel;

  // A new shape of empty cells; headings beyond the list given are blank.
  void Define(int rows, int columns, QStringList headings);
  // Rows and columns from 0; a cell outside the shape is ignored.
  void SetText(int row, int column, const std::string& text);
  const std::string& Text(int row, int column) const;
  // The cells that broke a limit, rows and columns from 0, each with its sentence: its tool tip
  // and accessible description, over the warning background. Replaces the flags before; Define
  // clears them.
  void SetFlags(std::unordered_map<int, QString> flagsByCell);
  QString Flag(int row, int column) const;
  int CellKey(int row, int column) const { return row * columns_ + column; }
  void SetWarningBackground(const QColor& colour);
  void Hold();
  void Release();

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  int rows_ = 0;
  int columns_ = 0;
  std::vector<std::string> texts_;  // row by row
  QStringList headings_;
  std::unordered_map<int, QString> flags_;  // by CellKey; few, so the fill stays as it was
  QColor warning_;
  bool held_ = false;
  bool changedWhileHeld_ = false;
};

}  // namespace quillon
