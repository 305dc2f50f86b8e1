#include "ui/logbook/ProgressionChart.h"

#include <QDateTime>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "analysis/CellValue.h"
#include "analysis/LogbookColumns.h"
#include "analysis/RunDate.h"
#include "analysis/SummariseRun.h"
#include "analysis/ThinForDrawing.h"

namespace quillon {
namespace {

constexpr double kMsPerDay = 86400000.0;

QLineSeries* NewSeries(const QString& name, QChart& chart) {
  auto* series = new QLineSeries(&chart);
  series->setName(name);
  series->setPointsVisible(true);
  chart.addSeries(series);
  return series;
}

// Beyond this many runs the marks of a series merge into a band; the line alone is plainer
// and draws in a fraction of the time.
constexpr qsizetype kMostMarkedPoints = 400;

// The notes place a run at local wall-clock time; the axis shows local time.
double AxisTime(double moment) {
  const QDateTime utc = QDateTime::fromMSecsSinceEpoch(
      static_cast<qint64>(std::llround(moment * kMsPerDay)), Qt::UTC);
  return static_cast<double>(QDateTime(utc.date(), utc.time()).toMSecsSinceEpoch());
}

// AxisTime, with the offset of local time looked up once per day, as a season has many runs
// on one day; a day on which the clocks change is worked out run by run.
class AxisTimes {
 public:
  double Of(double moment) {
    const double day = std::floor(moment);
    if (day != day_) {
      day_ = day;
      const double start = AxisTime(day) - day * kMsPerDay;
      const double end = AxisTime(day + 1) - (day + 1) * kMsPerDay;
      steady_ = start == end;
      offsetMs_ = start;
    }
    return steady_ ? std::round(moment * kMsPerDay) + offsetMs_ : AxisTime(moment);
  }

 private:
  double day_ = std::nan("");
  double offsetMs_ = 0;
  bool steady_ = false;
};

// A season of thousands of runs cut to what the chart can show, as QtCharts strokes every point
// it is given: no wider chart than this many pixels is drawn any differently.
constexpr int kDrawnColumns = 1000;

QList<QPointF> Drawable(const std::vector<SeriesPoint>& points) {
  QList<QPointF> drawable;
  const std::vector<SeriesPoint> thin = ThinForDrawing(points, kDrawnColumns);
  drawable.reserve(static_cast<qsizetype>(thin.size()));
  for (const SeriesPoint& point : thin) drawable.append({point.x, point.y});
  return drawable;
}

void Fit(QValueAxis& axis, const QList<QPointF>& points) {
  double low = 0, high = 0;
  bool any = false;
  for (const QPointF& p : points) {
    low = any ? std::min(low, p.y()) : p.y();
    high = any ? std::max(high, p.y()) : p.y();
    any = true;
  }
  const double margin = any ? std::max((high - low) * 0.1, 0.05) : 1;
  axis.setRange(low - margin, high + margin);
}

void Name(QLineSeries& series, QValueAxis& axis, const QString& name, const QString& standard) {
  series.setName(name + standard);
  axis.setTitleText(name);
}

}  // namespace

ProgressionChart::ProgressionChart(QWidget* parent) : QChartView(parent) {
  auto* chart = new QChart;
  chart->setMargins(QMargins(2, 2, 2, 2));
  chart->legend()->setAlignment(Qt::AlignRight);
  time_ = new QDateTimeAxis(chart);
  time_->setFormat(QStringLiteral("MM-dd-yyyy"));
  chart->addAxis(time_, Qt::AlignBottom);
  // Each figure on an axis of its own, so that a tenth on the 60' is as plain as one on the 1/4.
  const auto addSeries = [&](const QString& name, QValueAxis*& axis, Qt::Alignment side) {
    QLineSeries* series = NewSeries(name, *chart);
    axis = new QValueAxis(chart);
    axis->setTitleText(name);
    axis->setLabelFormat(QStringLiteral("%.2f"));
    chart->addAxis(axis, side);
    series->attachAxis(time_);
    series->attachAxis(axis);
    axis->setLinePenColor(series->color());
    axis->setLabelsColor(series->color());
    return series;
  };
  quarter_ = addSeries(QStringLiteral("1/4 ET"), quarterAxis_, Qt::AlignLeft);
  sixty_ = addSeries(QStringLiteral("60'"), sixtyAxis_, Qt::AlignLeft);
  mph_ = addSeries(QStringLiteral("1/4 MPH"), speedAxis_, Qt::AlignRight);
  speedAxis_->setLabelFormat(QStringLiteral("%.1f"));
  setChart(chart);
  setRenderHint(QPainter::Antialiasing);
}

void ProgressionChart::SetRuns(const std::vector<const RunSummary*>& runs,
                               std::optional<CorrectionStandard> correctedTo) {
  struct Point {
    double x;
    const RunSummary* run;
  };
  std::vector<Point> dated;
  dated.reserve(runs.size());
  AxisTimes axisTimes;
  for (const RunSummary* run : runs) {
    if (!run->isRunLog) continue;
    if (const std::optional<double> moment = RunMoment(run->date, run->time))
      dated.push_back({axisTimes.Of(*moment), run});
  }
  std::stable_sort(dated.begin(), dated.end(),
                   [](const Point& a, const Point& b) { return a.x < b.x; });
  const auto figure = [&](const RunSummary& run, int column, const std::string& slipped) {
    return correctedTo ? LogbookValue(run, column, *correctedTo) : CellValue(slipped);
  };
  std::vector<SeriesPoint> quarterPoints, sixtyPoints, mphPoints;
  for (const Point& point : dated) {
    if (auto value = figure(*point.run, kLogQuarterCorrected, point.run->quarter))
      quarterPoints.push_back({point.x, *value});
    if (auto value = CellValue(point.run->sixtyFoot)) sixtyPoints.push_back({point.x, *value});
    if (auto value = figure(*point.run, kLogQuarterMphCorrected, point.run->quarterMph))
      mphPoints.push_back({point.x, *value});
  }
  const QList<QPointF> quarter = Drawable(quarterPoints), sixty = Drawable(sixtyPoints),
                       mph = Drawable(mphPoints);
  for (QLineSeries* series : {quarter_, sixty_, mph_})
    series->setPointsVisible(static_cast<qsizetype>(dated.size()) <= kMostMarkedPoints);
  // Named as the logbook's columns; the legend adds the standard ("1/4 corr (SAE J1349)"), the
  // axes have no room for it.
  const QString standard =
      correctedTo ? QStringLiteral(" (%1)").arg(QString::fromLatin1(StandardName(*correctedTo)))
                  : QString();
  Name(*quarter_, *quarterAxis_,
       correctedTo ? QStringLiteral("1/4 corr") : QStringLiteral("1/4 ET"), standard);
  Name(*mph_, *speedAxis_, correctedTo ? QStringLiteral("1/4 MPH corr") : QStringLiteral("1/4 MPH"),
       standard);
  quarter_->replace(quarter);
  sixty_->replace(sixty);
  mph_->replace(mph);
  if (!dated.empty()) {
    const double day = kMsPerDay;
    time_->setRange(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(dated.front().x - day)),
                    QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(dated.back().x + day)));
  }
  Fit(*quarterAxis_, quarter);
  Fit(*sixtyAxis_, sixty);
  Fit(*speedAxis_, mph);
}

}  // namespace quillon
