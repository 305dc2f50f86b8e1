/*
 * Keeps one translucent rectangle per band as a graphics child of the chart, with the shading
 * object itself a QObject child of the chart. The rectangles are placed again whenever the plot
 * area or the frame axis range changes. Set resizes the rectangle list to match the bands, then
 * places them at once.
 */
#include "ui/chart/PaneShading.h"

#include <QBrush>
#include <QChart>
#include <QGraphicsRectItem>
#include <QPen>
#include <QValueAxis>
#include <algorithm>

namespace quillon {
namespace {

// Above the plot area's background, under the grid and the curves.
constexpr double kShadeZ = 1.5;
const QColor kShade(255, 140, 0, 48);

}  // namespace

PaneShading::PaneShading(QChart& chart) : QObject(&chart), chart_(chart) {
  connect(&chart, &QChart::plotAreaChanged, this, &PaneShading::Place);
  const auto axes = chart.axes(Qt::Horizontal);
  if (!axes.isEmpty())
    if (auto* axis = qobject_cast<QValueAxis*>(axes.front()))
      connect(axis, &QValueAxis::rangeChanged, this, &PaneShading::Place);
}

void PaneShading::Set(std::vector<FrameRange> bands) {
  bands_ = std::move(bands);
  while (items_.size() > bands_.size()) {
    delete items_.back();
    items_.pop_back();
  }
  while (items_.size() < bands_.size()) {
    auto* item = new QGraphicsRectItem(&chart_);
    item->setPen(Qt::NoPen);
    item->setBrush(kShade);
    item->setZValue(kShadeZ);
    items_.push_back(item);
  }
  Place();
}

void PaneShading::Place() {
  const auto axes = chart_.axes(Qt::Horizontal);
  const auto* axis = axes.isEmpty() ? nullptr : qobject_cast<const QValueAxis*>(axes.front());
  const QRectF area = chart_.plotArea();
  for (size_t k = 0; k < items_.size(); ++k) {
    // With no usable axis or an empty plot area, the rectangles are hidden rather than placed.
    if (axis == nullptr || axis->max() <= axis->min() || area.width() <= 0) {
      items_[k]->hide();
      continue;
    }
    // Maps frames to x linearly. Example: an axis from 0 to 100 over a 500-wide area starting at x
    // 50 puts the band 10 to 20 at 100 to 150, which is then clipped to the area.
    const double scale = area.width() / (axis->max() - axis->min());
    const double left = area.left() + (bands_[k].first - axis->min()) * scale;
    const double right = area.left() + (bands_[k].last - axis->min()) * scale;
    const double from = std::max(left, area.left());
    const double to = std::min(right, area.right());
    // A band wholly outside the view clips to zero width and is hidden.
    items_[k]->setVisible(to > from);
    items_[k]->setRect(QRectF(from, area.top(), to - from, area.height()));
  }
}

}  // namespace quillon
