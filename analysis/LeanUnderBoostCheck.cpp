/*
 * Reports, as at most one finding, the checked rows where the O2 column reads below the lean
 * voltage while the BOOST column is above the boost limit. Both columns must be found, and both
 * limits must be finite, before either column is scanned.
 */
#include <cmath>
#include <string>

#include "analysis/Checks.h"
#include "analysis/LimitScan.h"
#include "core/RunTable.h"
#include "core/TextTrim.h"

namespace quillon {

CheckReport LeanUnderBoostCheck(const RunTable& table, const CheckedRows& rows,
                                const CheckLimits& limits) {
  CheckReport report;
  const HeadedColumn o2 = FindHeaded(table, rows, "O2");
  const HeadedColumn boost = FindHeaded(table, rows, "BOOST");
  if (o2.column == 0 || boost.column == 0) return report;
  if (!std::isfinite(limits.leanO2Volts) || !std::isfinite(limits.leanBoostPsi)) {
    report.skipped.push_back("No lean-under-boost check: its limits are not both numbers.");
    return report;
  }
  // Duplicate and gap notes are written for both columns, since a gap in either one drops that row
  // from the scan.
  for (const auto& [found, heading] : {std::pair{o2, "O2"}, std::pair{boost, "BOOST"}}) {
    if (auto sentence = DuplicateSentence(found, heading)) report.skipped.push_back(*sentence);
    if (auto sentence = GapSentence(table, rows, found.column)) report.skipped.push_back(*sentence);
  }
  // The limit is not inclusive, so an O2 reading equal to the lean voltage does not count. Rows
  // are considered only while BOOST is above leanBoostPsi.
  const ColumnLimit limit{o2.column, RuleSide::kBelow, limits.leanO2Volts,
                          false,     boost.column,     limits.leanBoostPsi};
  const Breach breach = ScanColumn(table, rows, limit);
  if (breach.at.empty()) return report;
  // breach.worst indexes rows.rows, so it is mapped to the table row to quote the boost cell as
  // written in that worst frame.
  const int worstRow = rows.rows[breach.worst].row;
  const std::string meaning =
      "lean under boost (" + std::string(Trim(table.Cells(boost.column, worstRow))) + " psi)";
  report.findings.push_back(
      BreachFinding(CheckKind::kLeanUnderBoost, table, rows, limit, breach, " V", meaning));
  return report;
}

}  // namespace quillon
