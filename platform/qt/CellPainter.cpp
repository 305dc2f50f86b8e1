#include "CellPainter.h"

#include <QApplication>
#include <QPainter>
#include <utility>

namespace quillon {

void CellPainter::paint(QPainter* painter, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const {
  QStyleOptionViewItem cell = option;
  initStyleOption(&cell, index);
  const QString text = std::exchange(cell.text, QString());
  cell.features &= ~QStyleOptionViewItem::HasDisplay;
  const QWidget* view = cell.widget;
  const QStyle* style = view != nullptr ? view->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, view);  // background, focus
  if (text.isEmpty()) return;

  // The colours and text area Qt's item view style uses.
  QPalette::ColorGroup group =
      cell.state.testFlag(QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
  if (group == QPalette::Normal && !cell.state.testFlag(QStyle::State_Active)) {
    group = QPalette::Inactive;
  }
  const QPalette::ColorRole ink =
      cell.state.testFlag(QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
  const QRect room = cell.rect.adjusted(margin, 0, -margin, 0);
  const QString shown = cell.fontMetrics.horizontalAdvance(text) > room.width()
                            ? cell.fontMetrics.elidedText(text, cell.textElideMode, room.width())
                            : text;
  painter->save();
  painter->setPen(cell.palette.color(group, ink));
  painter->setFont(cell.font);
  painter->drawText(room, static_cast<int>(cell.displayAlignment) | Qt::TextSingleLine, shown);
  painter->restore();
}

}  // namespace quillon
