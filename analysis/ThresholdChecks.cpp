/*
 * Runs fixed-limit checks on single columns. The duty cycle, charge temperature and coolant checks
 * each fill a Threshold with a heading, limit and wording, and hand it to ThresholdCheck. That
 * function finds the column, scans it against the limit, and reports either a finding or the
 * sentences explaining a skip.
 */
#include <cmath>

#include "analysis/Checks.h"
#include "analysis/LimitScan.h"

namespace quillon {
namespace {

// A check of one column against one fixed limit.
struct Threshold {
  CheckKind check;
  const char* heading;
  const char* name;  // as in "No coolant check"
  double limit;
  // Handed unchanged to the ColumnLimit; the duty-cycle check sets it, while both temperature
  // checks leave it false.
  bool inclusive;
  const char* unit;
  const char* meaning;
};

CheckReport ThresholdCheck(const RunTable& table, const CheckedRows& rows, const Threshold& t) {
  CheckReport report;
  const HeadedColumn found = FindHeaded(table, rows, t.heading);
  // A zero column from FindHeaded ends the check with an empty report, without even a skip
  // sentence.
  if (found.column == 0) return report;
  if (!std::isfinite(t.limit)) {
    report.skipped.push_back(std::string("No ") + t.name + " check: its limit is not a number.");
    return report;
  }
  // Duplicate and gap sentences are added while the scan still goes on, so one report can hold
  // both these sentences and a finding.
  if (auto sentence = DuplicateSentence(found, t.heading)) report.skipped.push_back(*sentence);
  if (auto sentence = GapSentence(table, rows, found.column)) report.skipped.push_back(*sentence);
  const ColumnLimit limit{found.column, RuleSide::kAbove, t.limit, t.inclusive};
  const Breach breach = ScanColumn(table, rows, limit);
  // Only a breach with at least one row becomes a finding; otherwise the report holds at most the
  // sentences above.
  if (!breach.at.empty())
    report.findings.push_back(
        BreachFinding(t.check, table, rows, limit, breach, t.unit, t.meaning));
  return report;
}

}  // namespace

CheckReport DutyCycleCheck(const RunTable& table, const CheckedRows& rows,
                           const CheckLimits& limits) {
  return ThresholdCheck(table, rows,
                        {CheckKind::kDutyCycle, "INJ DC", "injector duty cycle",
                         limits.dutyCyclePercent, true, " %", "injectors near their limit"});
}

CheckReport ChargeTempCheck(const RunTable& table, const CheckedRows& rows,
                            const CheckLimits& limits) {
  return ThresholdCheck(table, rows,
                        {CheckKind::kChargeTemp, "CHG TMP", "charge temperature",
                         limits.chargeTempF, false, " °F", "charge air hot"});
}

CheckReport CoolantCheck(const RunTable& table, const CheckedRows& rows,
                         const CheckLimits& limits) {
  return ThresholdCheck(table, rows,
                        {CheckKind::kCoolant, "COOLANT", "coolant", limits.coolantF, false, " °F",
                         "engine running hot"});
}

}  // namespace quillon
