#include "ui/chart/PaneStack.h"

#include <QChart>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>

#include "ui/chart/ChartScene.h"
#include "ui/chart/PaneView.h"

namespace quillon {
namespace {
constexpr int kMinimumPaneHeight = 130;
}  // namespace

PaneStack::PaneStack(ChartScene& scene, QWidget* parent)
    : QScrollArea(parent),
      scene_(scene),
      area_(new QWidget),
      layout_(new QVBoxLayout(area_)),
      hint_(new QLabel(QStringLiteral("Capture or open a run to see it here"), area_)) {
  hint_->setObjectName(QStringLiteral("lblChartHint"));
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->setSpacing(0);
  hint_->setAlignment(Qt::AlignCenter);
  setWidgetResizable(true);
  setWidget(area_);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// The views the stack has are refilled; a view is made only when the scene needs one more and
// removed when it needs one less, since making a chart and its view costs far more than drawing.
void PaneStack::Refill(std::optional<double> cursorFrame) {
  const std::vector<ChartPane>& panes = scene_.Panes();
  area_->setUpdatesEnabled(false);
  const bool fewer = views_.size() > panes.size();
  while (views_.size() > panes.size()) {
    delete views_.back();  // never refilled from inside a pane's own event
    views_.pop_back();
  }
  const QString frameTitle = scene_.FrameTitle();
  for (size_t k = 0; k < panes.size(); ++k) {
    if (k < views_.size()) {
      FillPaneChart(*views_[k]->chart(), panes[k], scene_.ShownRange(), frameTitle);
      views_[k]->SetCursorFrame(cursorFrame);
    } else {
      views_.push_back(AddView(panes[k], cursorFrame));
    }
    views_[k]->SetShading(scene_.PaneBands(k));
  }
  hint_->setVisible(scene_.Model().Empty());
  hint_->raise();
  hint_->setGeometry(0, 0, area_->width(), kMinimumPaneHeight / 2);
  area_->setUpdatesEnabled(true);
  // The panes left may keep margins widened for a removed one while their plot areas stay put.
  if (fewer) AlignLater();
}

PaneView* PaneStack::AddView(const ChartPane& pane, std::optional<double> cursorFrame) {
  auto* view = new PaneView(BuildPaneChart(pane, scene_.ShownRange(), scene_.FrameTitle()), area_);
  view->setMinimumHeight(kMinimumPaneHeight);
  view->SetCursorFrame(cursorFrame);
  connect(view, &PaneView::Hovered, this, [this](double frame) {
    if (!scene_.Model().Empty()) emit FrameHovered(NearestFrame(scene_.Model(), frame));
  });
  connect(view, &PaneView::Clicked, this, [this](double frame) {
    if (!scene_.Model().Empty()) emit FrameClicked(NearestFrame(scene_.Model(), frame));
  });
  connect(view, &PaneView::ZoomTo, this, [this](double first, double last) {
    ZoomTo({first, last});
  });
  connect(view, &PaneView::ZoomReset, this, [this] { ZoomTo(scene_.WholeRun()); });
  layout_->addWidget(view, 1);
  connect(view->chart(), &QChart::plotAreaChanged, this, &PaneStack::AlignLater);
  return view;
}

void PaneStack::SetCursorFrame(std::optional<double> frame) {
  for (PaneView* view : views_) view->SetCursorFrame(frame);
}

void PaneStack::ZoomTo(FrameRange range) {
  if (!(range.last > range.first)) return;
  scene_.SetShownRange(range);
  for (PaneView* view : views_) {
    const auto axes = view->chart()->axes(Qt::Horizontal);
    if (auto* axis = axes.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(axes.front()))
      SetFrameTicks(*axis, range);
  }
}

// Every pane reports its plot area; one alignment after they all have is enough.
void PaneStack::AlignLater() {
  if (alignQueued_) return;
  alignQueued_ = true;
  QTimer::singleShot(0, this, [this] {
    alignQueued_ = false;
    std::vector<QChart*> charts;
    for (PaneView* view : views_) charts.push_back(view->chart());
    AlignPlotAreas(charts);
  });
}

}  // namespace quillon
