/*
 * Holds the chart model, the frames in view, the compared run's name and the limit shading, and
 * turns them into pane charts. ShowRun resets the view to the whole run. Draw builds fresh pane
 * charts in a throwaway graphics scene, aligns and shades them, and renders them into a painter.
 */
#include "ui/chart/ChartScene.h"

#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QPainter>

#include "ui/chart/PaneShading.h"

namespace quillon {

void ChartScene::ShowRun(ChartModel model, std::optional<QString> comparedName) {
  model_ = std::move(model);
  comparedName_ = std::move(comparedName);
  // Set after the model is stored, since WholeRun reads model_.
  shownRange_ = WholeRun();
}

FrameRange ChartScene::WholeRun() const {
  if (model_.Empty()) return {0, 1};
  FrameRange range{model_.frames.front(), model_.frames.back()};
  // A single frame, say 7, becomes 6 to 8, so the frame axis has a nonzero length.
  if (range.first == range.last) {
    range.first -= 1;
    range.last += 1;
  }
  return range;
}

const std::vector<ChartPane>& ChartScene::Panes() const {
  // One default pane with no curves keeps a frame axis on show for an empty model; it is static so
  // the returned reference stays valid.
  static const std::vector<ChartPane> kFrameAxisOnly(1);
  return model_.panes.empty() ? kFrameAxisOnly : model_.panes;
}

std::vector<FrameRange> ChartScene::PaneBands(size_t pane) const {
  const std::vector<ChartPane>& panes = Panes();
  if (shading_.empty() || pane >= panes.size()) return {};
  std::vector<int> columns;
  for (const ChartCurve& curve : panes[pane].curves) columns.push_back(curve.column.column);
  return BandsOfColumns(shading_, columns);
}

QString ChartScene::FrameTitle() const {
  return model_.currentPlaces.byRowNumber ? QStringLiteral("Row") : QStringLiteral("FRAME");
}

void ChartScene::Draw(QPainter& painter, const QRectF& target) const {
  if (target.width() <= 0 || target.height() <= 0) return;
  // Laid out at a screen-like width, then scaled, so text keeps its size against the curves.
  constexpr double kLogicalWidth = 1000;
  // Example: a 2000-wide target gives scale 2, and a 1200-high target then has a logical height of
  // 600.
  const double scale = target.width() / kLogicalWidth;
  const double logicalHeight = target.height() / scale;
  double top = 0;
  painter.save();
  painter.translate(target.topLeft());
  painter.scale(scale, scale);
  if (comparedName_) {
    constexpr double kKeyHeight = 24;
    QFont font = painter.font();
    font.setPixelSize(13);  // in the layout's units, so the same on a screen and on paper
    painter.setFont(font);
    painter.drawText(
        QRectF(4, 0, kLogicalWidth - 8, kKeyHeight), Qt::AlignVCenter,
        QStringLiteral("Solid: this run") + QStringLiteral("    Dashed: ") + *comparedName_);
    top = kKeyHeight;
  }
  const std::vector<ChartPane>& panes = Panes();
  // Example: 600 high with a key leaves 576, so two panes get 288 each.
  const double paneHeight = (logicalHeight - top) / static_cast<double>(panes.size());
  const QString frameTitle = FrameTitle();
  QGraphicsScene scene;
  std::vector<QChart*> charts;
  const double panesTop = top;
  for (const ChartPane& pane : panes) {
    QChart* chart = BuildPaneChart(pane, shownRange_, frameTitle);
    scene.addItem(chart);
    chart->setGeometry(QRectF(0, top, kLogicalWidth, paneHeight));
    charts.push_back(chart);
    top += paneHeight;
  }
  AlignPlotAreas(charts);
  for (size_t k = 0; k < charts.size(); ++k)
    if (std::vector<FrameRange> bands = PaneBands(k); !bands.empty()) {
      // Lays the chart out now, so the shading is first placed against its current plot area.
      charts[k]->layout()->activate();
      (new PaneShading(*charts[k]))->Set(std::move(bands));
    }
  // Source and target are the same rectangle, so the scene maps one to one onto the scaled
  // painter, below the key drawn directly.
  const QRectF drawn(0, panesTop, kLogicalWidth, top - panesTop);
  scene.render(&painter, drawn, drawn);
  painter.restore();
}

}  // namespace quillon
