#include "ui/chart/PaneChart.h"

#include <QChart>
#include <QGraphicsLayout>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>
#include <algorithm>
#include <array>
#include <cmath>

#include "analysis/ChartModel.h"
#include "platform/qt/QtText.h"

namespace quillon {
namespace {

constexpr int kMargin = 2;

const std::array<QColor, 6> kColours{QColor(0, 90, 200),   QColor(210, 40, 40),
                                     QColor(20, 150, 60),  QColor(230, 130, 0),
                                     QColor(130, 60, 180), QColor(120, 80, 40)};

QValueAxis* ValueAxis(const QString& title) {
  auto* axis = new QValueAxis;
  axis->setTitleText(title);
  QFont font = axis->titleFont();
  font.setPointSizeF(8);
  font.setBold(false);
  axis->setTitleFont(font);
  axis->setLabelsFont(font);
  axis->setTickCount(3);
  axis->setLabelFormat(QStringLiteral("%g"));
  return axis;
}

// The vertical axis of a chart on one side, null when it has none.
QValueAxis* SideAxis(const QChart& chart, Qt::Alignment side) {
  for (QAbstractAxis* axis : chart.axes(Qt::Vertical))
    if (axis->alignment() == side) return qobject_cast<QValueAxis*>(axis);
  return nullptr;
}

// Hands out the chart's line series in order, reusing the ones it has and adding more only when
// a run needs them; what is left over is removed at the end.
class SeriesPool {
 public:
  SeriesPool(QChart& chart, QValueAxis* x) : chart_(chart), x_(x), had_(chart.series()) {}

  QLineSeries* Next(QValueAxis* y) {
    QLineSeries* line = nullptr;
    if (used_ < had_.size()) {
      line = static_cast<QLineSeries*>(had_[used_]);
      for (QAbstractAxis* axis : line->attachedAxes())
        if (axis != x_ && axis != y) line->detachAxis(axis);
    } else {
      line = new QLineSeries;
      chart_.addSeries(line);
      line->attachAxis(x_);
    }
    ++used_;
    if (!line->attachedAxes().contains(y)) line->attachAxis(y);
    return line;
  }

  void RemoveUnused() {
    for (qsizetype k = used_; k < had_.size(); ++k) {
      chart_.removeSeries(had_[k]);
      delete had_[k];
    }
  }

 private:
  QChart& chart_;
  QValueAxis* x_;
  QList<QAbstractSeries*> had_;
  qsizetype used_ = 0;
};

// The curve as line pieces between gaps; a lone value between two gaps is drawn as a dot. Each
// piece's points go in with one replace, so the series reports one change, not one per point.
void AddCurve(QChart& chart, SeriesPool& pool, const ChartSeries& series, const QPen& pen,
              const QString& name, QValueAxis* y, bool inLegend) {
  bool named = false;
  QList<QPointF> points;
  for (const auto& segment : series.segments) {
    QLineSeries* line = pool.Next(y);
    line->setPen(pen);
    line->setColor(pen.color());
    line->setName(name);
    points.clear();
    points.reserve(static_cast<qsizetype>(segment.size()));
    for (const ChartPoint& point : segment) points.append(QPointF(point.frame, point.value));
    line->replace(points);
    line->setMarkerSize(4);
    line->setPointsVisible(segment.size() == 1);
    const bool show = inLegend && !named;
    named = named || show;
    for (QLegendMarker* marker : chart.legend()->markers(line)) marker->setVisible(show);
  }
}

void FitValues(QValueAxis& axis, double low, double high) {
  if (low > high) {
    low = 0;
    high = 1;
  }
  if (low == high) {
    low -= 1;
    high += 1;
  }
  // Rounded on a loose axis of its own: every range change of a shown axis lays out its chart
  // and redraws its curves, so the shown one changes once, and only when the rounding differs.
  QValueAxis nice;
  nice.setTickCount(3);
  nice.setRange(low, high);
  nice.applyNiceNumbers();
  if (axis.min() != nice.min() || axis.max() != nice.max()) axis.setRange(nice.min(), nice.max());
  if (axis.tickCount() != nice.tickCount()) axis.setTickCount(nice.tickCount());
}

void SetTitle(QAbstractAxis& axis, const QString& title) {
  if (axis.titleText() != title) axis.setTitleText(title);
}

}  // namespace

QChart* NewPaneChart() {
  auto* chart = new QChart;
  chart->setAnimationOptions(QChart::NoAnimation);
  chart->setMargins(QMargins(kMargin, kMargin, kMargin, kMargin));
  chart->setBackgroundRoundness(0);
  chart->layout()->setContentsMargins(0, 0, 0, 0);
  chart->legend()->setAlignment(Qt::AlignTop);
  chart->legend()->setContentsMargins(0, 0, 0, 0);
  QFont legendFont = chart->legend()->font();
  legendFont.setPointSizeF(8);
  chart->legend()->setFont(legendFont);
  auto* x = ValueAxis(QString());
  x->setTitleVisible(false);
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(ValueAxis(QString()), Qt::AlignLeft);
  return chart;
}

void FillPaneChart(QChart& chart, const ChartPane& pane, FrameRange range,
                   const QString& frameTitle) {
  auto* x = qobject_cast<QValueAxis*>(chart.axes(Qt::Horizontal).front());
  SetTitle(*x, frameTitle);
  SetFrameTicks(*x, range);

  // Columns in the first column's unit go on the left axis, all others on the right.
  const std::string leftUnits = pane.curves.empty() ? std::string() : pane.curves[0].column.units;
  // An axis is titled with its unit, or with the headings of columns that have none; the
  // legend names every column with heading and unit.
  QStringList leftTitles, rightTitles;
  double low[2] = {1e300, 1e300}, high[2] = {-1e300, -1e300};
  for (const ChartCurve& curve : pane.curves) {
    const int side = curve.column.units == leftUnits ? 0 : 1;
    const QString title =
        Latin1(curve.column.units.empty() ? curve.column.heading : curve.column.units);
    QStringList& titles = side == 0 ? leftTitles : rightTitles;
    if (!titles.contains(title)) titles << title;
    for (const ChartSeries* series : {&curve.current, &curve.compare})
      for (const auto& segment : series->segments)
        for (const ChartPoint& point : segment) {
          low[side] = std::min(low[side], point.value);
          high[side] = std::max(high[side], point.value);
        }
  }
  QValueAxis* left = SideAxis(chart, Qt::AlignLeft);
  SetTitle(*left, leftTitles.join(QStringLiteral(", ")));
  FitValues(*left, low[0], high[0]);
  // The right axis is there only while a pane has a second unit.
  QValueAxis* right = SideAxis(chart, Qt::AlignRight);
  if (rightTitles.isEmpty() && right != nullptr) {
    chart.removeAxis(right);
    delete right;
    right = nullptr;
  } else if (!rightTitles.isEmpty() && right == nullptr) {
    right = ValueAxis(QString());
    chart.addAxis(right, Qt::AlignRight);
  }
  if (right != nullptr) {
    SetTitle(*right, rightTitles.join(QStringLiteral(", ")));
    FitValues(*right, low[1], high[1]);
  }

  SeriesPool pool(chart, x);
  size_t colour = 0;
  for (const ChartCurve& curve : pane.curves) {
    QValueAxis* y = curve.column.units == leftUnits ? left : right;
    const QColor& tint = kColours[colour++ % kColours.size()];
    QPen solid(tint, 1.5);
    AddCurve(chart, pool, curve.current, solid, Latin1(curve.column.label), y, true);
    QPen dashed = solid;
    dashed.setStyle(Qt::DashLine);
    AddCurve(chart, pool, curve.compare, dashed, Latin1(curve.column.label), y, false);
  }
  pool.RemoveUnused();
  chart.legend()->setVisible(!pane.curves.empty());
}

QChart* BuildPaneChart(const ChartPane& pane, FrameRange range, const QString& frameTitle) {
  QChart* chart = NewPaneChart();
  FillPaneChart(*chart, pane, range, frameTitle);
  return chart;
}

void SetFrameTicks(QValueAxis& axis, FrameRange range) {
  // A tick on every multiple of a round step (1, 2, 5, 10, 20 ...), about six of them.
  const double span = std::max(range.last - range.first, 1e-9);
  double step = std::pow(10.0, std::floor(std::log10(span / 6)));
  for (const double factor : {2.0, 2.5, 5.0, 10.0}) {
    if (span / step <= 8) break;
    step = std::pow(10.0, std::floor(std::log10(span / 6))) * factor;
  }
  // Only what differs is set: each change lays the chart out again.
  const QString format = step >= 1 ? QStringLiteral("%.0f") : QStringLiteral("%g");
  if (axis.tickType() != QValueAxis::TicksDynamic) axis.setTickType(QValueAxis::TicksDynamic);
  if (axis.tickAnchor() != 0) axis.setTickAnchor(0);
  if (axis.tickInterval() != step) axis.setTickInterval(step);
  if (axis.labelFormat() != format) axis.setLabelFormat(format);
  if (axis.min() != range.first || axis.max() != range.last) axis.setRange(range.first, range.last);
}

bool AlignPlotAreas(const std::vector<QChart*>& charts) {
  // The inset each chart's axes take by themselves, without the margin added here.
  struct Inset {
    double left, right;
  };
  std::vector<Inset> natural;
  Inset widest{0, 0};
  for (QChart* chart : charts) {
    if (chart->size().isEmpty()) return false;  // not laid out on a screen or page yet
    chart->layout()->activate();                // the plot area of the margins it has now
    const QRectF area = chart->plotArea();
    const QMargins margins = chart->margins();
    const Inset inset{area.left() - (margins.left() - kMargin),
                      chart->size().width() - area.right() - (margins.right() - kMargin)};
    natural.push_back(inset);
    widest.left = std::max(widest.left, inset.left);
    widest.right = std::max(widest.right, inset.right);
  }
  bool changed = false;
  for (size_t k = 0; k < charts.size(); ++k) {
    QMargins margins = charts[k]->margins();
    const int left = kMargin + static_cast<int>(std::lround(widest.left - natural[k].left));
    const int right = kMargin + static_cast<int>(std::lround(widest.right - natural[k].right));
    if (left == margins.left() && right == margins.right()) continue;
    margins.setLeft(left);
    margins.setRight(right);
    charts[k]->setMargins(margins);
    charts[k]->layout()->activate();
    changed = true;
  }
  return changed;
}

}  // namespace quillon
