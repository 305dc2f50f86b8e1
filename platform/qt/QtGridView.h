#pragma once

#include <QTableView>

#include "platform/GridView.h"

namespace quillon {

class GridCells;

// The run table grid: a read-only table whose horizontal header is the heading row. The first
// column (FRAME) stays in view when the grid scrolls right: a second view over the same cells,
// showing that column only, lies over the left edge. Tab and Shift+Tab walk the cells and leave
// the grid past its last or first cell; Ctrl+Tab leaves it from anywhere. Starts in its design
// shape, one empty row of five columns.
class QtGridView : public QTableView, public GridView {
  Q_OBJECT

 public:
  explicit QtGridView(QWidget* parent = nullptr);

  void Reset() override;
  void Define(int16_t rows, int16_t columns, bool showHeadings, bool fitColumns,
              const std::string& headerText) override;
  void SetRedraw(bool redraw) override;
  void SetCellText(int32_t row, int32_t column, const std::string& text) override;
  // A flagged cell shows the flag's text as its tool tip and accessible description, on
  // WarningBackground of the palette's text colour, so the mark is not colour alone.
  void SetCellFlags(std::vector<CellFlag> flags) override;

  // What the grid shows, rows and columns from 0.
  int rowCount() const;
  int columnCount() const;
  QString Text(int row, int column) const;
  QString Heading(int column) const;
  // A cell's flag text, null when it broke no limit.
  QString Flag(int row, int column) const;
  // The view that keeps the first column in view; made when the grid first scrolls right.
  const QTableView& FrozenColumn() const;

  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

 protected:
  void updateGeometries() override;
  bool focusNextPrevChild(bool next) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void FitColumns();
  void MakeFrozenColumn();
  void FreezeFirstColumn();
  void PlaceFrozenColumn();

  GridCells* cells_;
  QTableView* frozen_ = nullptr;
  bool fitColumns_ = false;
};

}  // namespace quillon
