/*
 * Checks each of the racer's own limit rules against the run table and gathers the results in one
 * report. A rule is vetted first: a blank column, a limit or while value that is not a number, or
 * a heading the run lacks or holds no number under, puts one sentence in skipped and stops that
 * rule. A usable rule has the duplicate and gap notes of its columns added to skipped, is scanned
 * by ScanColumn, and a breach becomes a finding tagged with the rule's index.
 */
#include <optional>
#include <string>

#include "analysis/Checks.h"
#include "analysis/LimitScan.h"
#include "core/Failure.h"
#include "core/RunTable.h"
#include "core/TextNumber.h"
#include "core/TextTrim.h"

namespace quillon {
namespace {

// ToNumber reports unreadable text by throwing Failure; this turns that into an empty optional so
// each caller can word its own reason.
std::optional<double> TypedNumber(const std::string& text) {
  try {
    return ToNumber(text);
  } catch (const Failure&) {
    return std::nullopt;
  }
}

// The column a rule names, or why it cannot be used in this run.
struct RuleColumn {
  HeadedColumn found;
  std::optional<std::string> why;
};

RuleColumn FindRuleColumn(const RunTable& table, const CheckedRows& rows,
                          const std::string& heading) {
  const HeadedColumn found = FindHeaded(table, rows, heading);
  if (found.headed == 0) return {found, "this run has no column headed " + heading + "."};
  if (found.column == 0) return {found, "the column " + heading + " holds no number in this run."};
  return {found, std::nullopt};
}

// Checks one rule; what it finds or why it was left out goes to report.
void CheckRule(const RunTable& table, const CheckedRows& rows, const UserRule& rule, int index,
               CheckReport& report) {
  const std::string left = "Rule \"" + RuleText(rule) + "\" is left out: ";
  // Blanks typed around a heading are not part of it.
  const std::string heading(Trim(rule.column)), whileHeading(Trim(rule.whileColumn));
  const bool conditional = !whileHeading.empty();
  if (heading.empty()) {
    report.skipped.push_back(left + "it names no column.");
    return;
  }
  const std::optional<double> limit = TypedNumber(rule.limit);
  if (!limit) {
    report.skipped.push_back(left + "its limit \"" + rule.limit + "\" is not a number.");
    return;
  }
  // Without a condition, 0.0 only fills the optional so that the check below lets an unconditional
  // rule through.
  const std::optional<double> whileAbove = conditional ? TypedNumber(rule.whileAbove) : 0.0;
  if (!whileAbove) {
    report.skipped.push_back(left + "the value \"" + rule.whileAbove + "\" after \"while " +
                             whileHeading + " above\" is not a number.");
    return;
  }
  const RuleColumn column = FindRuleColumn(table, rows, heading);
  const RuleColumn condition =
      conditional ? FindRuleColumn(table, rows, whileHeading) : RuleColumn{};
  for (const RuleColumn* used : {&column, &condition}) {
    if (used->why) {
      report.skipped.push_back(left + *used->why);
      return;
    }
  }
  // These sentences only note a doubtful column and the rule is still scanned; a column of 0, as
  // in the empty condition, is passed over.
  for (const auto& [used, usedHeading] :
       {std::pair{&column, &heading}, std::pair{&condition, &whileHeading}}) {
    if (used->found.column == 0) continue;
    if (auto sentence = DuplicateSentence(used->found, *usedHeading))
      report.skipped.push_back(*sentence);
    if (auto sentence = GapSentence(table, rows, used->found.column))
      report.skipped.push_back(*sentence);
  }

  const ColumnLimit scan{column.found.column,    rule.side,  *limit, false,
                         condition.found.column, *whileAbove};
  const Breach breach = ScanColumn(table, rows, scan);
  // An empty breach.at means no frame broke the rule, so nothing is reported.
  if (breach.at.empty()) return;
  // Units get a leading space so they sit after the number in the finding; no units leave that
  // suffix empty.
  const std::string units(Trim(table.Columns(column.found.column).Units));
  std::string meaning =
      std::string(SideName(rule.side)) + " your limit of " + std::string(Trim(rule.limit));
  if (conditional)
    meaning += " while " + whileHeading + " is above " + std::string(Trim(rule.whileAbove));
  Finding finding = BreachFinding(CheckKind::kUserRule, table, rows, scan, breach,
                                  units.empty() ? "" : " " + units, meaning);
  // The index is the rule's position in limits.userRules, so the finding can be traced back to the
  // rule that made it.
  finding.userRule = index;
  report.findings.push_back(std::move(finding));
}

}  // namespace

CheckReport UserRuleChecks(const RunTable& table, const CheckedRows& rows,
                           const CheckLimits& limits) {
  CheckReport report;
  // Rules are checked in stored order into one report, so its skipped sentences and findings
  // follow that order.
  for (size_t i = 0; i < limits.userRules.size(); ++i)
    CheckRule(table, rows, limits.userRules[i], static_cast<int>(i), report);
  return report;
}

}  // namespace quillon
