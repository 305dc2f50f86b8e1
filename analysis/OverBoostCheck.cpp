/*
 * Checks the BOOST column against the run's target boost note plus the margin in the limits. It
 * reports a finding for the worst breach, or sentences saying why the check was skipped. The check
 * stops at the first reason to skip: no column, a non-finite margin, an empty note or a note that
 * does not read as a number. Duplicate and gap sentences are added alongside a scan that still
 * goes on.
 */
#include <cmath>
#include <optional>
#include <string>

#include "analysis/CheckText.h"
#include "analysis/Checks.h"
#include "analysis/FigureText.h"
#include "analysis/LimitScan.h"
#include "core/Failure.h"
#include "core/RunNotes.h"
#include "core/TextNumber.h"
#include "core/TextTrim.h"

namespace quillon {
namespace {

constexpr const char* kBoostHeading = "BOOST";

// Turns a Failure thrown by ToNumber into none, so a bad note ends as a skip sentence rather than
// an exception out of the check.
std::optional<double> NoteNumber(std::string_view note) {
  try {
    return ToNumber(note);
  } catch (const Failure&) {
    return std::nullopt;
  }
}

}  // namespace

CheckReport OverBoostCheck(const RunTable& table, const CheckedRows& rows, const RunNotes& notes,
                           const CheckLimits& limits) {
  CheckReport report;
  const HeadedColumn found = FindHeaded(table, rows, kBoostHeading);
  // A zero column from FindHeaded ends the check with an empty report, without even a skip
  // sentence.
  if (found.column == 0) return report;
  if (!std::isfinite(limits.overBoostPsi)) {
    report.skipped.push_back("No over-boost check: its limit is not a number.");
    return report;
  }
  const std::string_view note = Trim(notes.TargetBoost);
  if (note.empty()) {
    report.skipped.push_back("No over-boost check: the target boost note is empty.");
    return report;
  }
  // Only a number alone is taken: "21 psi" may well mean 21, but "about 20" or "21-22" would
  // be a guess.
  const std::optional<double> target = NoteNumber(note);
  if (!target) {
    report.skipped.push_back("No over-boost check: the target boost note " +
                             QuotedNote(notes.TargetBoost) +
                             " is not a number. Write the boost alone, in psi, such as 21.");
    return report;
  }
  if (auto sentence = DuplicateSentence(found, kBoostHeading)) report.skipped.push_back(*sentence);
  if (auto sentence = GapSentence(table, rows, found.column)) report.skipped.push_back(*sentence);
  // The limit is the target plus the margin. A note of 21 with overBoostPsi 2 flags readings above
  // 23, and a worst reading of 24.3 is described as "3.3 psi over the target of 21 psi".
  const ColumnLimit limit{found.column, RuleSide::kAbove, *target + limits.overBoostPsi};
  const Breach breach = ScanColumn(table, rows, limit);
  if (breach.at.empty()) return report;
  const std::string meaning = FixedText(breach.worstValue - *target, 1) +
                              " psi over the target of " + std::string(note) + " psi";
  report.findings.push_back(
      BreachFinding(CheckKind::kOverBoost, table, rows, limit, breach, " psi", meaning));
  return report;
}

}  // namespace quillon
