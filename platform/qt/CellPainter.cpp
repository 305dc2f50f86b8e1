#include "CellPainter.h"

#include <QApplication>
#include <QPainter>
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

}  // namespace

// Most cells are far narrower than their column; only those near its width are measured
// exactly. The slack covers kerning, which the sum of advances leaves out.
bool CellPainter::SurelyFits(const QString& text, const QFont& font, int room) const {
  if (!advances_ || !(advancesFont_ == font)) {
    advances_.emplace(font);
    advancesFont_ = font;
  }
  const qreal slack = 2 + 0.5 * static_cast<qreal>(text.size());
  return advances_->Of(text) + slack <= room;
}

void CellPainter::paint(QPainter* painter, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const {
  QStyleOptionViewItem cell = option;
  initStyleOption(&cell, index);
  const QString text = std::exchange(cell.text, QString());
  cell.features &= ~QStyleOptionViewItem::HasDisplay;
  const QWidget* view = cell.widget;
  const QStyle* style = view != nullptr ? view->style() : QApplication::style();
  if (StyleDrawsMore(cell))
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
  // Measured unrounded, as Qt's own text layout does: a text over by a fraction of a pixel is
  // elided there too.
  const QString shown = SurelyFits(text, cell.font, room.width()) ||
                                QFontMetricsF(cell.font).horizontalAdvance(text) <= room.width()
                            ? text
                            : cell.fontMetrics.elidedText(text, cell.textElideMode, room.width());
  // The view's painter usually has the cell's font already; setting it again costs a font
  // lookup per cell.
  const QPen pen = painter->pen();
  const QFont font = painter->font();
  const bool otherFont = !(font == cell.font);
  painter->setPen(cell.palette.color(group, ink));
  if (otherFont) painter->setFont(cell.font);
  painter->drawText(room, static_cast<int>(cell.displayAlignment) | Qt::TextSingleLine, shown);
  if (otherFont) painter->setFont(font);
  painter->setPen(pen);
}

}  // namespace quillon
