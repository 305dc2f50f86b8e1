/*
 * Fills the derived boost and duty cycle cells of each run table row. Each cell is computed in its
 * own try, so one bad cell stops neither the rest of its row nor later rows. Only the first
 * failure is kept, and it is reported once after the loop.
 */
#include "core/CalculateColumns.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/Failure.h"
#include "core/Guard.h"
#include "core/RunTable.h"
#include "core/TextNumber.h"

namespace quillon {
namespace {

constexpr double kPsiPerInchOfMercury = 0.491157;
// Two crankshaft revolutions take 120000 / rpm milliseconds.
constexpr double kMillisecondsTwoRevolutionsTimesRpm = 120000.0;

using Table = RunTable;

void ComputeBoost(Table& table, int row) {
  // A row that has a vacuum reading gets no boost.
  if (!table.Cells(Table::kVacuumColumn, row).empty()) return;
  const double map = ToNumber(table.Cells(Table::kMapColumn, row));
  table.Cells(Table::kBoostColumn, row) = RoundedText(map * kPsiPerInchOfMercury);
}

void ComputeDutyCycle(Table& table, int row) {
  const std::string& speedText = table.Cells(Table::kRpmColumn, row);
  std::string& dutyCycle = table.Cells(Table::kDutyCycleColumn, row);
  if (speedText.empty()) {
    dutyCycle = "N/A";
    return;
  }
  const double speed = ToNumber(speedText);
  // A zero speed would divide by zero below, so it also shows N/A.
  if (speed == 0) {
    dutyCycle = "N/A";
    return;
  }
  const double open = ToNumber(table.Cells(Table::kPulseWidthColumn, row)) * 100;
  const double cycle = kMillisecondsTwoRevolutionsTimesRpm / speed;
  // A vanishingly small speed overflows here; the quotient alone would hide it as 0.
  if (!std::isfinite(cycle)) throw Failure::Overflow();
  // At 3000 rpm and pulse width 4: cycle is 40, open is 400, and duty is 10.
  dutyCycle = RoundedText(open / cycle);
}

}  // namespace

void CalculateColumns(RunTable& table, Reporter& reporter) {
  std::optional<Failure> first;
  auto attempt = [&](auto compute, int row) {
    try {
      compute(table, row);
    } catch (const Failure& failure) {
      if (!first) first = failure;
    }
  };
  // Rows start at 1 and never pass kMaxRow, whatever RowCount says.
  const int lastRow = std::min<int>(table.RowCount, RunTable::kMaxRow);
  for (int row = 1; row <= lastRow; ++row) {
    attempt(ComputeBoost, row);
    attempt(ComputeDutyCycle, row);
  }
  if (first) ReportFailure(reporter, "CalculateColumns", *first);
}

}  // namespace quillon
