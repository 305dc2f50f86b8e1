/*
 * Builds the chart cursor's readout: for each drawn curve it finds the row at the cursor's frame
 * in the current run and, if given, the compared run, takes their trimmed cell texts and, when
 * both are numbers, their difference. DifferenceText rounds that difference to as many decimals as
 * the texts themselves show.
 */
#include "analysis/FrameReadout.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "analysis/CellValue.h"
#include "analysis/ChartModel.h"
#include "core/RunTable.h"
#include "core/TextTrim.h"

namespace quillon {
namespace {

int Decimals(std::string_view text) {
  text = Trim(text);
  const size_t point = text.find('.');
  if (point == std::string_view::npos) return 0;
  size_t end = point + 1;
  while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
  return static_cast<int>(end - point - 1);
}

std::string CellAt(const RunTable& table, const RowPlaces& places, int column, double frame) {
  if (column <= 0) return {};
  const int row = RowAtFrame(places, frame);
  // A row of 0 from RowAtFrame gives an empty text.
  return row == 0 ? std::string() : std::string(Trim(table.Cells(column, row)));
}

}  // namespace

std::string DifferenceText(const std::string& currentText, const std::string& compareText) {
  const std::optional<double> a = CellValue(currentText);
  const std::optional<double> b = CellValue(compareText);
  if (!a || !b) return {};
  // Capped at 6 decimals: "12.5" against "12.75" gives 2, so the difference 0.25 prints as
  // "+0.25".
  const int decimals = std::min(6, std::max(Decimals(currentText), Decimals(compareText)));
  const double scale = std::pow(10.0, decimals);
  // Rounding before the sign test makes a difference that rounds to nothing print unsigned, as
  // "0.00" and not "-0.00".
  const double difference = std::round((*b - *a) * scale) / scale;
  if (!std::isfinite(difference)) return {};
  // A point whatever the locale, like every number the program writes.
  char buffer[400];
  // The magnitude is printed and the sign added by hand below, so zero gets no sign.
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(difference),
                                 std::chars_format::fixed, decimals)
                       .ptr;
  const std::string digits(buffer, end);
  if (difference == 0) return digits;
  return (difference > 0 ? "+" : "-") + digits;
}

std::vector<ReadoutLine> ReadoutAt(const ChartModel& model, const RunTable& current,
                                   const RunTable* compare, double frame) {
  std::vector<ReadoutLine> lines;
  for (const ChartPane& pane : model.panes) {
    for (const ChartCurve& curve : pane.curves) {
      ReadoutLine line;
      line.label = curve.column.label;
      line.current = CellAt(current, model.currentPlaces, curve.column.column, frame);
      if (compare) {
        // The compared run is read through its own row places and its own column for the curve,
        // which can differ from the current run's.
        line.compare = CellAt(*compare, model.comparePlaces, curve.compareColumn, frame);
        line.difference = DifferenceText(line.current, line.compare);
      }
      lines.push_back(std::move(line));
    }
  }
  return lines;
}

}  // namespace quillon
