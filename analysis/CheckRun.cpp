/*
 * Runs every built-in check and the racer's rules over the rows RowsToCheck yields, merges their
 * reports and sorts the findings worst first. Each check receives the same CheckedRows. Sentences
 * about skipped rows are merged so that each appears once.
 */
#include <algorithm>

#include "analysis/Checks.h"

namespace quillon {
namespace {

// Two checks on the same column say the same thing about its empty cells; once is enough.
void Add(CheckReport& into, CheckReport&& from) {
  for (Finding& finding : from.findings) into.findings.push_back(std::move(finding));
  for (std::string& sentence : from.skipped)
    if (std::find(into.skipped.begin(), into.skipped.end(), sentence) == into.skipped.end())
      into.skipped.push_back(std::move(sentence));
}

int Rank(const Finding& finding) {
  // Heavy knock ranks 0, other knock 1, and every other check 2.
  if (finding.check != CheckKind::kKnock) return 2;
  return finding.heavy ? 0 : 1;
}

}  // namespace

void OrderWorstFirst(std::vector<Finding>& findings) {
  std::stable_sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
    if (Rank(a) != Rank(b)) return Rank(a) < Rank(b);
    // Within a rank, higher severity comes first, then more frames. Full ties keep the order in
    // which CheckRun added the checks, since the sort is stable.
    if (a.severity != b.severity) return a.severity > b.severity;
    return a.frameCount > b.frameCount;
  });
}

CheckReport CheckRun(const RunTable& table, const RunNotes& notes, const CheckLimits& limits) {
  CheckedRows rows = RowsToCheck(table);
  CheckReport report;
  report.skipped = std::move(rows.skipped);
  // With no rows to check, no check runs and the report holds only the skipped sentences.
  if (rows.rows.empty()) {
    report.skipped.push_back("The run has no frames to check.");
    return report;
  }
  Add(report, KnockCheck(table, rows, limits));
  Add(report, DutyCycleCheck(table, rows, limits));
  Add(report, OverBoostCheck(table, rows, notes, limits));
  Add(report, LeanUnderBoostCheck(table, rows, limits));
  Add(report, ChargeTempCheck(table, rows, limits));
  Add(report, CoolantCheck(table, rows, limits));
  Add(report, UserRuleChecks(table, rows, limits));
  OrderWorstFirst(report.findings);
  return report;
}

}  // namespace quillon
