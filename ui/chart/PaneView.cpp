/*
 * Turns mouse work on one chart into frame signals and draws the cursor line. FrameAt maps a view
 * point into chart coordinates and scales it across the plot area onto the frame axis; PlaceCursor
 * does the inverse. A left press is remembered in pressedAt_, and its release is sent as ZoomTo or
 * Clicked. The line is placed again on every axis range, plot area or size change.
 */
#include "ui/chart/PaneView.h"

#include <QGraphicsLineItem>
#include <QMouseEvent>
#include <QRubberBand>
#include <QValueAxis>
#include <cmath>

#include "ui/chart/PaneShading.h"

namespace quillon {
namespace {

// Only horizontal distance counts: a release 4 pixels to the side of the press is a click however
// far the mouse went up or down.
constexpr int kDragPixels = 5;  // less than this between press and release is a click

// The first horizontal axis is taken as the frame axis; with none, or one that is not a value
// axis, callers answer 0 or hide the cursor.
QValueAxis* FrameAxis(QChart& chart) {
  const auto axes = chart.axes(Qt::Horizontal);
  return axes.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(axes.front());
}

}  // namespace

PaneView::PaneView(QChart* chart, QWidget* parent)
    : QChartView(chart, parent),
      cursor_(new QGraphicsLineItem),
      band_(new QRubberBand(QRubberBand::Rectangle, viewport())) {
  setRenderHint(QPainter::Antialiasing);
  setMouseTracking(true);
  setRubberBand(QChartView::NoRubberBand);
  QPen pen(QColor(60, 60, 60), 1);
  cursor_->setPen(pen);
  cursor_->setZValue(1000);
  cursor_->hide();
  chart->scene()->addItem(cursor_);
  if (QValueAxis* axis = FrameAxis(*chart))
    connect(axis, &QValueAxis::rangeChanged, this, &PaneView::PlaceCursor);
  connect(chart, &QChart::plotAreaChanged, this, &PaneView::PlaceCursor);
}

double PaneView::FrameAt(QPoint position) const {
  QChart* shown = chart();
  const QPointF scene = mapToScene(position);
  const QPointF inChart = shown->mapFromScene(scene);
  const QRectF area = shown->plotArea();
  QValueAxis* axis = FrameAxis(*shown);
  if (axis == nullptr || area.width() <= 0) return 0;
  // Example: axis 100 to 300, plot area left 50 and width 400; chart x 250 is halfway, so 100 +
  // 0.5 * 200 = 200.
  return axis->min() + (inChart.x() - area.left()) / area.width() * (axis->max() - axis->min());
}

void PaneView::SetShading(std::vector<FrameRange> bands) {
  // No shading is made until a band arrives; after that an empty list is passed on to clear it.
  if (shading_ == nullptr && bands.empty()) return;
  if (shading_ == nullptr) shading_ = new PaneShading(*chart());
  shading_->Set(std::move(bands));
}

std::vector<FrameRange> PaneView::ShadedBands() const {
  return shading_ != nullptr ? shading_->Bands() : std::vector<FrameRange>();
}

void PaneView::SetCursorFrame(std::optional<double> frame) {
  cursorFrame_ = frame;
  PlaceCursor();
}

void PaneView::PlaceCursor() {
  QChart* shown = chart();
  QValueAxis* axis = FrameAxis(*shown);
  const QRectF area = shown->plotArea();
  // A frame outside the shown range hides the line, so zooming away from the cursor removes it
  // rather than pinning it to an edge.
  if (!cursorFrame_ || axis == nullptr || axis->max() <= axis->min() ||
      *cursorFrame_ < axis->min() || *cursorFrame_ > axis->max()) {
    cursor_->hide();
    return;
  }
  const double x =
      area.left() + (*cursorFrame_ - axis->min()) / (axis->max() - axis->min()) * area.width();
  // The plot area is in chart coordinates and the line item lives in the scene, so both ends are
  // mapped.
  const QPointF top = shown->mapToScene(QPointF(x, area.top()));
  const QPointF bottom = shown->mapToScene(QPointF(x, area.bottom()));
  cursor_->setLine(QLineF(top, bottom));
  cursor_->show();
}

void PaneView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    emit ZoomReset();
    return;
  }
  if (event->button() != Qt::LeftButton) return;
  pressedAt_ = event->position().toPoint();
  band_->setGeometry(QRect(*pressedAt_, QSize()));
}

void PaneView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (pressedAt_ && std::abs(at.x() - pressedAt_->x()) >= kDragPixels) {
    band_->setGeometry(
        QRect(QPoint(pressedAt_->x(), 0), QPoint(at.x(), viewport()->height())).normalized());
    band_->show();
  }
  emit Hovered(FrameAt(at));
}

void PaneView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !pressedAt_) return;
  const QPoint from = *pressedAt_;
  const QPoint to = event->position().toPoint();
  pressedAt_.reset();
  band_->hide();
  if (std::abs(to.x() - from.x()) >= kDragPixels) {
    const double a = FrameAt(from), b = FrameAt(to);
    // Ordered so that a right-to-left drag still gives first below last.
    emit ZoomTo(std::min(a, b), std::max(a, b));
  } else {
    emit Clicked(FrameAt(to));
  }
}

void PaneView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit ZoomReset();
}

void PaneView::resizeEvent(QResizeEvent* event) {
  QChartView::resizeEvent(event);
  PlaceCursor();
}

}  // namespace quillon
