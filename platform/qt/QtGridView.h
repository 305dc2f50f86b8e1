#pragma once

#include <QTableWidget>

#include "GridView.h"

namespace quillon {

// The run table grid: a read-only QTableWidget whose horizontal header is the heading row.
// Starts in its design shape, one empty row of five columns.
class QtGridView : public QTableWidget, public GridView {
  Q_OBJECT

 public:
  explicit QtGridView(QWidget* parent = nullptr);

  void Reset() override;
  void Define(int16_t rows, int16_t columns, bool showHeadings, bool fitColumns,
              const std::string& headerText) override;
  void SetRedraw(bool redraw) override;
  void SetCellText(int32_t row, int32_t column, const std::string& text) override;

 private:
  bool fitColumns_ = false;
};

}  // namespace quillon
