#pragma once

#include <QStyledItemDelegate>

namespace quillon {

// Draws a grid cell as Qt's own delegate does, with one text layout instead of Qt's five or so
// (every cell rectangle the style asks for lays the text out again): the style draws the cell
// without its text, then the text is laid out once in the text area Qt would give it, and laid
// out again elided only when a column was narrowed below it.
class CellPainter : public QStyledItemDelegate {
  Q_OBJECT

 public:
  // With coveredFirstColumn the first column is drawn as the frozen column over it draws it:
  // that view never has the keyboard focus, so the cell shows no focus frame.
  CellPainter(QObject* parent, bool coveredFirstColumn)
      : QStyledItemDelegate(parent), coveredFirstColumn_(coveredFirstColumn) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

 private:
  bool coveredFirstColumn_;
};

}  // namespace quillon
