/*
 * Holds the run summaries of a scan as a flat table and serves both display and sorting. SetRuns
 * caches each cell's number once per row, with NaN standing for none. SetStandard recomputes only
 * the columns that depend on the correction standard, and the filter reads these numbers through
 * Value. Text columns are ranked lazily by TextPlace into a mutable cache that SetRuns empties.
 * data and headerData turn the same summaries into cell texts, tool tips, grey rows for files that
 * are not run logs, and alignment.
 */
#include "ui/logbook/LogbookModel.h"

#include <QColor>
#include <QFileInfo>
#include <QSize>
#include <algorithm>
#include <cmath>
#include <limits>

#include "analysis/LogbookHeadingTip.h"
#include "platform/qt/QtText.h"
#include "platform/qt/Windows1252.h"

namespace quillon {
void LogbookModel::SetRuns(std::vector<RunSummary> runs) {
  // The change runs inside a reset, so the filter and views drop every index into the old rows.
  beginResetModel();
  runs_ = std::move(runs);
  rows_.assign(runs_.size(), Keys{});
  // Ranks of the old rows would index the new ones wrongly; once cleared, they are rebuilt on
  // first request.
  for (std::vector<int>& places : textPlaces_) places.clear();
  for (size_t r = 0; r < runs_.size(); ++r) {
    const RunSummary& run = runs_[r];
    Keys& keys = rows_[r];
    for (int c = 0; c < kLogColumnCount; ++c)
      keys.values[static_cast<size_t>(c)] =
          LogbookValue(run, c, standard_).value_or(std::numeric_limits<double>::quiet_NaN());
  }
  endResetModel();
}

void LogbookModel::SetStandard(CorrectionStandard standard) {
  if (standard == standard_) return;
  standard_ = standard;
  int first = kLogColumnCount, last = -1;
  for (int c = 0; c < kLogColumnCount; ++c) {
    // Text ranks need no refresh here: car, calibration and file name do not depend on the
    // standard.
    if (!ByStandard(c)) continue;
    first = std::min(first, c);
    last = std::max(last, c);
    for (size_t r = 0; r < runs_.size(); ++r)
      rows_[r].values[static_cast<size_t>(c)] =
          LogbookValue(runs_[r], c, standard_).value_or(std::numeric_limits<double>::quiet_NaN());
  }
  // Heading tips depend on the standard too.
  emit headerDataChanged(Qt::Horizontal, first, last);
  if (!runs_.empty()) emit dataChanged(index(0, first), index(rowCount() - 1, last));
}

bool LogbookModel::Lists(const std::string& path) const {
  const QFileInfo target(FromPath(path));
  // A name not yet on disk is never listed; without this check, its empty canonical path could
  // equal that of a run whose file has gone.
  if (!target.exists()) return false;
  for (const RunSummary& run : runs_) {
    // The cheap file-name test comes first; canonical paths are compared only when the names
    // agree.
    if (FromPath(run.fileName) == target.fileName() &&
        QFileInfo(FromPath(run.path)).canonicalFilePath() == target.canonicalFilePath())
      return true;
  }
  return false;
}

std::optional<double> LogbookModel::Value(int row, int column) const {
  const double value = rows_[static_cast<size_t>(row)].values[static_cast<size_t>(column)];
  // For example, a NaN cached for a cell with no number reads as no value, which the filter sorts
  // after every value.
  if (std::isnan(value)) return std::nullopt;
  return value;
}

namespace {

size_t TextColumnIndex(int column) {
  // Any column other than car or calibration lands on the file name's cache, so callers must pass
  // one of the three text columns.
  return column == kLogCar ? 0 : column == kLogCalibration ? 1 : 2;
}

const std::string& TextOf(const RunSummary& run, int column) {
  return column == kLogCar ? run.car : column == kLogCalibration ? run.calibration : run.fileName;
}

QString ShownText(const RunSummary& run, int column) {
  const std::string& text = TextOf(run, column);
  return column == kLogFile ? FromPath(text) : FromWindows1252(text);
}

}  // namespace

int LogbookModel::TextPlace(int row, int column) const {
  std::vector<int>& places = textPlaces_[TextColumnIndex(column)];
  if (places.empty() && !runs_.empty()) {
    std::vector<QString> texts;
    texts.reserve(runs_.size());
    for (const RunSummary& run : runs_) texts.push_back(ShownText(run, column));
    std::vector<int> order(runs_.size());
    for (size_t r = 0; r < order.size(); ++r) order[r] = static_cast<int>(r);
    const auto compare = [&](int a, int b) {
      return texts[static_cast<size_t>(a)].compare(texts[static_cast<size_t>(b)],
                                                   Qt::CaseInsensitive);
    };
    std::sort(order.begin(), order.end(), [&](int a, int b) { return compare(a, b) < 0; });
    places.resize(runs_.size());
    int place = 0;
    for (size_t i = 0; i < order.size(); ++i) {
      // Ranks are dense. For example, texts "b", "A", "a" in rows 0, 1, 2 sort to A, a, b (A and a
      // in either order), giving places 1, 0, 0.
      if (i > 0 && compare(order[i - 1], order[i]) != 0) ++place;
      places[static_cast<size_t>(order[i])] = place;
    }
  }
  return places[static_cast<size_t>(row)];
}

QString LogbookModel::LongestText(int column) const {
  const RunSummary* longest = nullptr;
  // This compares stored length, not drawn width; on a tie the first row is kept.
  for (const RunSummary& run : runs_)
    if (longest == nullptr || TextOf(run, column).size() > TextOf(*longest, column).size())
      longest = &run;
  return longest != nullptr ? ShownText(*longest, column) : QString();
}

int LogbookModel::rowCount(const QModelIndex& parent) const {
  // A flat table: no row has children.
  return parent.isValid() ? 0 : static_cast<int>(runs_.size());
}

int LogbookModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kLogColumnCount;
}

QVariant LogbookModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const RunSummary& run = Run(index.row());
  const int column = index.column();
  switch (role) {
    case Qt::DisplayRole:
      if (column == kLogFile) return FromPath(run.fileName);
      // The window spans this cell over the columns such a file has none of.
      if (!run.isRunLog && column == kLogDate) return Latin1(run.reason);
      return FromWindows1252(LogbookText(run, column, standard_));
    case Qt::ToolTipRole:
      // The worst finding and what the others mean, where the cell has room for the worst alone.
      if (column == kLogChecks && !run.checkTexts.empty()) return FromWindows1252(run.checkTexts);
      if (!run.reason.empty()) return Latin1(run.reason);
      // The file cell shows the full path only when the run has neither check texts nor a reason.
      if (column == kLogFile) return FromPath(run.path);
      return {};
    case Qt::ForegroundRole:
      if (!run.isRunLog) return QColor(Qt::gray);
      return {};
    case Qt::SizeHintRole:
      // The spanned reason must not widen the Date column when columns fit their contents.
      if (!run.isRunLog && column == kLogDate) return QSize(0, 0);
      return {};
    case Qt::TextAlignmentRole:
      // Columns summed in the footer hold numbers and line up right, as the footer's do.
      if (LogbookColumns()[static_cast<size_t>(column)].summed)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
      return {};
    default:
      return {};
  }
}

QVariant LogbookModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Only column headings exist; vertical sections and out-of-range ones get nothing.
  if (orientation != Qt::Horizontal || section < 0 || section >= kLogColumnCount) return {};
  if (role == Qt::DisplayRole)
    return QString::fromLatin1(LogbookColumns()[static_cast<size_t>(section)].heading);
  if (role == Qt::ToolTipRole) {
    const std::string tip = LogbookHeadingTip(section, standard_);
    // An empty tip leaves the heading without one.
    if (!tip.empty()) return QString::fromStdString(tip);
  }
  return {};
}

}  // namespace quillon
