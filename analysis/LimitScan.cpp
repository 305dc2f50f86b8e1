/*
 * Holds the shared scanning work of the checks. FindHeaded picks the first column with a heading
 * that holds a number, and DuplicateSentence and GapSentence turn what it found into notes.
 * ScanColumn walks the checked rows in order and collects the indexes that break a ColumnLimit,
 * keeping the one furthest past. BreachFinding turns a non-empty Breach into a Finding with its
 * text and severity.
 */
#include "analysis/LimitScan.h"

#include <cmath>

#include "analysis/CellValue.h"
#include "analysis/ChartColumns.h"
#include "analysis/CheckText.h"
#include "analysis/CheckedRows.h"
#include "core/RunTable.h"
#include "core/TextTrim.h"

namespace quillon {
namespace {

// True as soon as any checked row's cell reads as a number; other table rows are not looked at.
bool HoldsANumber(const RunTable& table, const CheckedRows& rows, int column) {
  for (const CheckedRow& row : rows.rows)
    if (CellValue(table.Cells(column, row.row))) return true;
  return false;
}

// Runs of checked rows one after another that all broke the limit.
size_t Stretches(const Breach& breach) {
  // Counts one run plus one for every gap between neighbouring indexes, so {4,5,6,9} gives 2. An
  // empty breach still gives 1, so it is called only with breaches that are not empty.
  size_t stretches = 1;
  for (size_t i = 1; i < breach.at.size(); ++i)
    if (breach.at[i] != breach.at[i - 1] + 1) ++stretches;
  return stretches;
}

bool Breaks(const ColumnLimit& limit, double value) {
  // A value exactly at the limit breaks it only when the limit is inclusive, whichever side is
  // held.
  if (value == limit.limit) return limit.inclusive;
  return limit.side == RuleSide::kAbove ? value > limit.limit : value < limit.limit;
}

// The comparison is strict, so a later value equal to the worst leaves the earlier row as the
// worst.
bool FurtherPast(const ColumnLimit& limit, double value, double worst) {
  return limit.side == RuleSide::kAbove ? value > worst : value < worst;
}

// " (frames 16–19)" when every checked frame between the first and the last broke the limit,
// " (7 frames in 2 stretches from 4 to 19)" when not, nothing for a single frame.
std::string SpanText(const CheckedRows& rows, const Breach& breach) {
  // front and back are read before the size test, so the breach must not be empty.
  const std::string& first = rows.rows[breach.at.front()].frameText;
  const std::string& last = rows.rows[breach.at.back()].frameText;
  const size_t stretches = Stretches(breach);
  if (breach.at.size() == 1) return "";
  if (stretches == 1) return " (frames " + FrameSpanText(first, last) + ")";
  return " (" + std::to_string(breach.at.size()) + " frames in " + std::to_string(stretches) +
         " stretches from " + first + " to " + last + ")";
}

}  // namespace

HeadedColumn FindHeaded(const RunTable& table, const CheckedRows& rows, std::string_view heading) {
  HeadedColumn found;
  for (int column = 1; column <= ColumnsInUse(table); ++column) {
    if (table.Columns(column).Header != heading) continue;
    ++found.headed;
    if (!HoldsANumber(table, rows, column)) continue;
    // Only the first column that holds numbers is kept. Columns with the heading but no numbers
    // still count in headed but are never chosen.
    if (++found.withNumbers == 1) found.column = column;
  }
  return found;
}

std::optional<std::string> DuplicateSentence(const HeadedColumn& found, std::string_view heading) {
  if (found.withNumbers < 2) return std::nullopt;
  return "Only the first of the " + std::to_string(found.withNumbers) + " columns headed " +
         std::string(heading) + " is checked.";
}

std::optional<std::string> GapSentence(const RunTable& table, const CheckedRows& rows, int column) {
  std::vector<std::string> frames;
  for (const CheckedRow& row : rows.rows)
    if (!CellValue(table.Cells(column, row.row))) frames.push_back(row.frameText);
  if (frames.empty()) return std::nullopt;
  return table.Columns(column).Header + " holds no number at " +
         (frames.size() == 1 ? "frame " : "frames ") + ListText(frames) +
         (frames.size() == 1 ? "; that frame is" : "; those frames are") + " not checked for it.";
}

Breach ScanColumn(const RunTable& table, const CheckedRows& rows, const ColumnLimit& limit) {
  Breach breach;
  for (size_t i = 0; i < rows.rows.size(); ++i) {
    const int row = rows.rows[i].row;
    if (limit.whileColumn > 0) {
      const std::optional<double> condition = CellValue(table.Cells(limit.whileColumn, row));
      // A row whose condition cell holds no number is skipped. The test is strictly above, and
      // writing it as !(>) also skips NaN.
      if (!condition || !(*condition > limit.whileAbove)) continue;
    }
    const std::optional<double> value = CellValue(table.Cells(limit.column, row));
    if (!value || !Breaks(limit, *value)) continue;
    // The first breaking row always sets worst; after that, only a value further past the limit
    // replaces it.
    if (breach.at.empty() || FurtherPast(limit, *value, breach.worstValue)) {
      breach.worst = i;
      breach.worstValue = *value;
    }
    breach.at.push_back(i);
  }
  return breach;
}

Finding BreachFinding(CheckKind check, const RunTable& table, const CheckedRows& rows,
                      const ColumnLimit& limit, const Breach& breach, std::string_view unit,
                      std::string_view meaning) {
  Finding finding;
  finding.check = check;
  finding.column = limit.column;
  finding.heading = table.Columns(limit.column).Header;
  finding.firstFrame = rows.rows[breach.at.front()].frame;
  finding.lastFrame = rows.rows[breach.at.back()].frame;
  finding.frameCount = static_cast<int>(breach.at.size());
  finding.stretches = static_cast<int>(Stretches(breach));
  for (const size_t i : breach.at) finding.rows.push_back(rows.rows[i].row);
  const CheckedRow& worst = rows.rows[breach.worst];
  finding.worstValue = breach.worstValue;
  finding.worstFrame = worst.frame;
  finding.worstRow = worst.row;
  finding.limit = limit.limit;
  // Severity is the distance past the limit as a fraction of the limit; a limit of 10 with a worst
  // of 13 gives 0.3. A zero limit cannot be divided by, so the plain distance is used.
  const double past = std::fabs(breach.worstValue - limit.limit);
  finding.severity = limit.limit == 0 ? past : past / std::fabs(limit.limit);
  // The value is quoted as the cell is written, trimmed, rather than as the parsed double, so it
  // reads like the log.
  finding.text = finding.heading + " " + std::string(Trim(table.Cells(limit.column, worst.row))) +
                 std::string(unit) + " at frame " + worst.frameText + SpanText(rows, breach) +
                 ": " + std::string(meaning);
  return finding;
}

}  // namespace quillon
