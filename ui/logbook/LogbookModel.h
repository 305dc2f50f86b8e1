#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "analysis/LogbookColumns.h"
#include "analysis/SummariseRun.h"

namespace quillon {

// The logbook's rows: one run summary per file, as read by the scan. Sorting and filtering
// happen in LogbookFilter in front of it; the view never reads files.
class LogbookModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  using QAbstractTableModel::QAbstractTableModel;

  void SetRuns(std::vector<RunSummary> runs);
  // Works the corrected columns to standard: their texts, sort keys and heading tips follow.
  void SetStandard(CorrectionStandard standard);
  CorrectionStandard Standard() const { return standard_; }
  const RunSummary& Run(int row) const { return runs_[static_cast<size_t>(row)]; }
  // Whether path is the file of a row, however it is spelt.
  bool Lists(const std::string& path) const;

  // Kept once per row so that sorting and filtering thousands of rows reads no text twice.
  std::optional<double> Value(int row, int column) const;
  // Where the row's text stands among all rows' in letter order whatever the case (car,
  // calibration and file name only; equal texts have equal places). Worked out for a column the
  // first time it is asked for, as a season of rows is sorted by text only on request.
  int TextPlace(int row, int column) const;
  // The text of most characters in the column (car, calibration or file name), for its width.
  QString LongestText(int column) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  struct Keys {
    std::array<double, kLogColumnCount> values{};  // NaN where the cell has no number
  };

  CorrectionStandard standard_ = CorrectionStandard::kSaeJ1349;
  std::vector<RunSummary> runs_;
  std::vector<Keys> rows_;
  mutable std::array<std::vector<int>, 3> textPlaces_;  // car, calibration, file name
};

}  // namespace quillon
