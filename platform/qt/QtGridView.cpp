#include "platform/qt/QtGridView.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QSignalBlocker>

#include "platform/GridHeadings.h"
#include "platform/qt/CellPainter.h"
#include "platform/qt/GridCells.h"
#include "platform/qt/SansSerifFont.h"
#include "platform/qt/TextAdvances.h"
#include "platform/qt/WarningTint.h"

namespace quillon {
namespace {

constexpr int kDesignRows = 1;
constexpr int kDesignColumns = 5;
constexpr double kFontPoints = 8.25;

// Light grey lines and heading background, darker grey heading borders. The headings set
// their text colour too: a dark theme's light text on that grey would be unreadable.
constexpr QRgb kGridLine = qRgb(192, 192, 192);
constexpr QRgb kHeadingBorder = qRgb(128, 128, 128);
constexpr int kHeadingPaddingX = 4;
constexpr int kHeadingPaddingY = 1;

// The application's style with the grid's line colour.
class GridStyle : public QProxyStyle {
 public:
  GridStyle() : QProxyStyle(QApplication::style()->name()) {}

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    if (hint == SH_Table_GridLineColor) return static_cast<int>(kGridLine);
    return QProxyStyle::styleHint(hint, option, widget, returned);
  }
};

class FrozenColumnView : public QTableView {
 public:
  using QAbstractItemView::executeDelayedItemsLayout;
  using QTableView::QTableView;
};

// The heading row: flat grey headings with a border on the right and at the foot, drawn here
// rather than by a style sheet, which would stand between the style and every cell and scroll
// bar of the grid. Qt sizes a header's height from the text of every heading, again each time
// the columns change; the headings share one font on one line, so one line is measured.
class HeadingRow : public QHeaderView {
 public:
  explicit HeadingRow(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

  QSize sizeHint() const override {
    if (height_ < 0) height_ = SizeOf(QStringLiteral("FRAME")).height();
    return {length(), height_};
  }

 protected:
  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) height_ = -1;
    QHeaderView::changeEvent(event);
  }

  QSize sectionSizeFromContents(int column) const override { return SizeOf(Heading(column)); }

  void paintSection(QPainter* painter, const QRect& rect, int column) const override {
    painter->fillRect(rect, QColor(kGridLine));
    painter->setPen(QColor(kHeadingBorder));
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    const QRect label = rect.adjusted(kHeadingPaddingX, kHeadingPaddingY, -1 - kHeadingPaddingX,
                                      -1 - kHeadingPaddingY);
    painter->setPen(Qt::black);
    painter->setFont(font());
    painter->drawText(label, static_cast<int>(defaultAlignment()),
                      fontMetrics().elidedText(Heading(column), textElideMode(), label.width()));
  }

 private:
  QString Heading(int column) const {
    return model() != nullptr ? model()->headerData(column, orientation()).toString() : QString();
  }

  // The text with the style's header margin on each side, then the padding and the borders.
  QSize SizeOf(const QString& heading) const {
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    const QSize text = fontMetrics().size(0, heading);
    const int width = (heading.isNull() ? 0 : margin) + text.width() + margin;
    const int height = margin + text.height() + margin;
    const QSize box(2 * kHeadingPaddingX + 1, 2 * kHeadingPaddingY + 1);
    return QSize(width + box.width(), std::max(height, text.height() + box.height()));
  }

  mutable int height_ = -1;
};

void SetUpLook(QTableView& view, const QFont& font, const QFont& headingFont,
               bool coveredFirstColumn) {
  auto* style = new GridStyle;
  style->setParent(&view);
  view.setStyle(style);
  view.setHorizontalHeader(new HeadingRow(&view));
  view.setFont(font);
  view.horizontalHeader()->setFont(headingFont);
  view.setShowGrid(true);
  view.setGridStyle(Qt::SolidLine);
  view.setEditTriggers(QAbstractItemView::NoEditTriggers);
  view.setSelectionMode(QAbstractItemView::ExtendedSelection);
  view.setSelectionBehavior(QAbstractItemView::SelectItems);
  view.setItemDelegate(new CellPainter(&view, coveredFirstColumn));
  view.verticalHeader()->hide();
  // The hidden row header keeps the application's font: its least row height, from that font,
  // is what the rows have always had.
  view.verticalHeader()->setFont(QApplication::font());
  view.verticalHeader()->setDefaultSectionSize(view.fontMetrics().height() + 4);
}

}  // namespace

QtGridView::QtGridView(QWidget* parent) : QTableView(parent), cells_(new GridCells(this)) {
  SetUpLook(*this, SansSerifFont(kFontPoints), SansSerifFont(kFontPoints, true), true);
  setTabKeyNavigation(true);
  setModel(cells_);
  // Whole-pixel scrolling lets the cells slide under the frozen column instead of jumping it.
  setHorizontalScrollMode(ScrollPerPixel);

  connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column) {
    if (column == 0) PlaceFrozenColumn();
  });
  // Until the grid first scrolls right its own first column is in view, drawn as the frozen
  // column would draw it; a second view costs a fifth of the main window's start-up.
  connect(horizontalScrollBar(), &QAbstractSlider::valueChanged, this, [this](int across) {
    if (across > 0) MakeFrozenColumn();
  });

  cells_->Define(kDesignRows, kDesignColumns, {});  // blank headings, not Qt's column numbers
  cells_->SetWarningBackground(WarningBackground(palette().color(QPalette::Text)));
}

const QTableView& QtGridView::FrozenColumn() const {
  const_cast<QtGridView*>(this)->MakeFrozenColumn();
  return *frozen_;
}

void QtGridView::MakeFrozenColumn() {
  if (frozen_ != nullptr) return;
  frozen_ = new FrozenColumnView(this);
  SetUpLook(*frozen_, font(), horizontalHeader()->font(), false);
  frozen_->setObjectName(QStringLiteral("FrozenColumn"));
  frozen_->setModel(cells_);
  frozen_->setSelectionModel(selectionModel());  // one selection, one current cell
  frozen_->setFocusPolicy(Qt::NoFocus);
  frozen_->setFrameShape(QFrame::NoFrame);
  frozen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  frozen_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  frozen_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  frozen_->horizontalHeader()->setVisible(horizontalHeader()->isVisible());
  FreezeFirstColumn();  // shown: it scrolls to the current cell, so it is tied to the grid after
  static_cast<FrozenColumnView*>(frozen_)->executeDelayedItemsLayout();
  frozen_->verticalScrollBar()->setValue(verticalScrollBar()->value());
  connect(frozen_->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
          &QAbstractSlider::setValue);
  connect(verticalScrollBar(), &QAbstractSlider::valueChanged, frozen_->verticalScrollBar(),
          &QAbstractSlider::setValue);
  frozen_->raise();  // over the grid's own heading row
}

void QtGridView::Reset() {
  cells_->Define(0, 0, {});
  FreezeFirstColumn();
}

void QtGridView::Define(int16_t rows, int16_t columns, bool showHeadings, bool fitColumns,
                        const std::string& headerText) {
  fitColumns_ = fitColumns;
  QStringList headings;
  for (const std::string& heading : SplitHeaderText(headerText)) {
    headings << QString::fromLatin1(heading);
  }
  // A header text shorter than the columns leaves the rest blank; a longer one is cut.
  cells_->Define(rows, columns, std::move(headings));
  horizontalHeader()->setVisible(showHeadings);
  if (frozen_ != nullptr) frozen_->horizontalHeader()->setVisible(showHeadings);
  FreezeFirstColumn();
}

void QtGridView::SetRedraw(bool redraw) {
  if (!redraw) {
    cells_->Hold();
    setUpdatesEnabled(false);
    return;
  }
  cells_->Release();
  if (fitColumns_) FitColumns();
  // Laid out now, so that the first repaint is the only one.
  updateGeometries();
  executeDelayedItemsLayout();
  if (frozen_ != nullptr) static_cast<FrozenColumnView*>(frozen_)->executeDelayedItemsLayout();
  setUpdatesEnabled(true);
}

void QtGridView::SetCellText(int32_t row, int32_t column, const std::string& text) {
  if (row < 1 || row > rowCount() || column < 1 || column > columnCount()) return;
  cells_->SetText(row - 1, column - 1, text);
}

void QtGridView::SetCellFlags(std::vector<CellFlag> flags) {
  std::unordered_map<int, QString> byCell;
  for (CellFlag& flag : flags) {
    if (flag.row < 1 || flag.row > rowCount() || flag.column < 1 || flag.column > columnCount())
      continue;
    QString& text = byCell[cells_->CellKey(flag.row - 1, flag.column - 1)];
    // A cell that broke two limits names both, one line each.
    if (!text.isEmpty()) text += QLatin1Char('\n');
    text += QString::fromStdString(flag.text);
  }
  cells_->SetFlags(std::move(byCell));
}

QString QtGridView::Flag(int row, int column) const { return cells_->Flag(row, column); }

void QtGridView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::PaletteChange) {
    cells_->SetWarningBackground(WarningBackground(palette().color(QPalette::Text)));
  }
  QTableView::changeEvent(event);
}

int QtGridView::rowCount() const { return cells_->rowCount(); }

int QtGridView::columnCount() const { return cells_->columnCount(); }

QString QtGridView::Text(int row, int column) const {
  return cells_->data(cells_->index(row, column), Qt::DisplayRole).toString();
}

QString QtGridView::Heading(int column) const {
  return cells_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

// Each column as wide as its heading or its widest text, whichever is wider, as Qt's own
// fitting gives, without laying out every cell's text: the widest text is found from character
// advances and only that one is measured.
void QtGridView::FitColumns() {
  QHeaderView& header = *horizontalHeader();
  // The views learn the new widths at once below, instead of each queueing a repaint per column.
  const QSignalBlocker quiet(header);
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  TextAdvances advances(option.font);
  const int gridLine = showGrid() ? 1 : 0;
  for (int column = 0; column < columnCount(); ++column) {
    int widestRow = -1;
    qreal widest = -1;
    for (int row = 0; row < rowCount(); ++row) {
      const qreal width = advances.Of(cells_->Text(row, column));
      if (width > widest) {
        widest = width;
        widestRow = row;
      }
    }
    int width = header.sectionSizeHint(column);
    if (widestRow >= 0) {
      const QModelIndex cell = cells_->index(widestRow, column);
      width =
          std::max(width, itemDelegateForIndex(cell)->sizeHint(option, cell).width() + gridLine);
    }
    header.resizeSection(
        column, std::clamp(width, header.minimumSectionSize(), header.maximumSectionSize()));
  }
}

// The frozen view shows the first column only; after a new shape its other columns are hidden
// again.
void QtGridView::FreezeFirstColumn() {
  if (frozen_ == nullptr) return;
  const QSignalBlocker quiet(frozen_->horizontalHeader());  // no queued repaint per column
  for (int column = 1; column < columnCount(); ++column) frozen_->setColumnHidden(column, true);
  PlaceFrozenColumn();
}

void QtGridView::PlaceFrozenColumn() {
  if (frozen_ == nullptr) return;
  if (columnCount() == 0) {
    frozen_->hide();
    return;
  }
  if (frozen_->columnWidth(0) != columnWidth(0)) {
    // Repainted here rather than on a queued repaint of its own after each fill.
    const QSignalBlocker quiet(frozen_->horizontalHeader());
    frozen_->setColumnWidth(0, columnWidth(0));
    frozen_->viewport()->update();
  }
  const int headingHeight = horizontalHeader()->isVisible() ? horizontalHeader()->height() : 0;
  frozen_->horizontalHeader()->setFixedHeight(horizontalHeader()->height());
  frozen_->setGeometry(frameWidth(), frameWidth(), columnWidth(0),
                       viewport()->height() + headingHeight);
  frozen_->show();
}

void QtGridView::updateGeometries() {
  QTableView::updateGeometries();
  PlaceFrozenColumn();
}

bool QtGridView::focusNextPrevChild(bool next) {
  const QModelIndex current = currentIndex();
  const bool pastTheEnd =
      rowCount() == 0 || columnCount() == 0 ||
      (current.isValid() &&
       (next ? current.row() == rowCount() - 1 && current.column() == columnCount() - 1
             : current.row() == 0 && current.column() == 0));
  // Qt would wrap round to the other end and never let the keyboard out.
  if (pastTheEnd) return QWidget::focusNextPrevChild(next);
  return QTableView::focusNextPrevChild(next);
}

void QtGridView::keyPressEvent(QKeyEvent* event) {
  const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
  if (tab && event->modifiers().testFlag(Qt::ControlModifier)) {
    const bool back =
        event->key() == Qt::Key_Backtab || event->modifiers().testFlag(Qt::ShiftModifier);
    QWidget::focusNextPrevChild(!back);
    event->accept();
    return;
  }
  QTableView::keyPressEvent(event);
}

// A cell brought into view must not end up under the frozen column; the first column itself is
// always in view, so reaching it scrolls only up or down.
void QtGridView::scrollTo(const QModelIndex& index, ScrollHint hint) {
  const int across = horizontalScrollBar()->value();
  QTableView::scrollTo(index, hint);
  if (!index.isValid()) return;
  if (index.column() == 0) {
    horizontalScrollBar()->setValue(across);
    return;
  }
  const int covered = columnWidth(0) - visualRect(index).left();
  if (covered > 0) horizontalScrollBar()->setValue(horizontalScrollBar()->value() - covered);
}

}  // namespace quillon
