/*
 * Paints grid cells in two steps. The style draws only the cell's panel, mark and focus frame, and
 * is skipped when StyleDrawsMore finds none of them. The text is then laid out and drawn here in
 * the palette colour that the cell's state picks.
 */
#include "platform/qt/CellPainter.h"

#include <QApplication>
#include <QPainter>
#include <QTextLayout>
#include <utility>

namespace quillon {
namespace {

// Without these the style's cell is its text alone: no panel, mark, icon or focus frame.
bool StyleDrawsMore(const QStyleOptionViewItem& cell) {
  constexpr QStyle::State kMarked =
      QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver;
  constexpr QStyleOptionViewItem::ViewItemFeatures kExtras =
      QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration;
  return (cell.state & kMarked) || (cell.features & kExtras) ||
         cell.backgroundBrush.style() != Qt::NoBrush;
}

// One line of text laid out across width.
QTextLine LayOut(QTextLayout& layout, int width) {
  // A line can only be created between beginLayout and endLayout; with the manual wrap the caller
  // sets, it holds the whole text.
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLineWidth(width);
  layout.endLayout();
  return line;
}

}  // namespace

void CellPainter::paint(QPainter* painter, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const {
  QStyleOptionViewItem cell = option;
  initStyleOption(&cell, index);
  if (coveredFirstColumn_ && index.column() == 0) cell.state &= ~QStyle::State_HasFocus;
  // The text is taken out and HasDisplay cleared so the style's drawControl paints no text of its
  // own.
  const QString text = std::exchange(cell.text, QString());
  cell.features &= ~QStyleOptionViewItem::HasDisplay;
  const QWidget* view = cell.widget;
  const QStyle* style = view != nullptr ? view->style() : QApplication::style();
  if (StyleDrawsMore(cell))
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, view);  // background, focus
  // An empty cell needs nothing more once any panel is drawn.
  if (text.isEmpty()) return;

  // The colours, text area and text layout Qt's item view style uses.
  QPalette::ColorGroup group =
      cell.state.testFlag(QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
  // An enabled cell in a window without focus uses the inactive colours; a disabled cell keeps the
  // disabled ones.
  if (group == QPalette::Normal && !cell.state.testFlag(QStyle::State_Active)) {
    group = QPalette::Inactive;
  }
  const QPalette::ColorRole ink =
      cell.state.testFlag(QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
  const QRect room = cell.rect.adjusted(margin, 0, -margin, 0);
  QTextOption textOption;
  textOption.setWrapMode(QTextOption::ManualWrap);
  textOption.setTextDirection(cell.direction);
  textOption.setAlignment(QStyle::visualAlignment(cell.direction, cell.displayAlignment));
  QTextLayout layout(text, cell.font);
  layout.setTextOption(textOption);
  QTextLine line = LayOut(layout, room.width());
  // Only text wider than the room is elided and laid out a second time; text that fits keeps the
  // first layout.
  if (line.naturalTextWidth() > room.width()) {
    layout.setText(cell.fontMetrics.elidedText(text, cell.textElideMode, room.width()));
    line = LayOut(layout, room.width());
  }
  // The line's height and the cell's alignment fix the vertical place; the text option's alignment
  // already places the text horizontally within the line's width.
  const QSize size(room.width(), static_cast<int>(line.height()));
  const QRect place = QStyle::alignedRect(cell.direction, cell.displayAlignment, size, room);
  // The painter's pen is restored afterwards so later drawing by the view does not use the text
  // colour.
  const QPen pen = painter->pen();
  painter->setPen(cell.palette.color(group, ink));
  line.draw(painter, QPointF(room.left(), place.top()));
  painter->setPen(pen);
}

}  // namespace quillon
