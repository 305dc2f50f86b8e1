/*
 * Checks each cylinder's knock column against the knock-retard limit and reports one finding for
 * each cylinder that broke it. The knock headings are gathered first, and FindHeaded picks the
 * column that holds numbers for each one. ScanColumn then finds the checked rows past the limit. A
 * per-row record of which cylinders knocked lets each finding name the other cylinders that
 * knocked in the same rows. Notes about duplicate columns, gaps and an unusable limit go to the
 * report's skipped list instead of its findings.
 */
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "analysis/ChartColumns.h"
#include "analysis/CheckText.h"
#include "analysis/Checks.h"
#include "analysis/LimitScan.h"
#include "core/RunTable.h"

namespace quillon {
namespace {

constexpr std::string_view kKnockPrefix = "KNK#";
// Knock in this many frames of one cylinder is more than a stray reading.
constexpr size_t kRepeatedFrames = 3;

struct Cylinder {
  std::string heading;
  ColumnLimit limit;
  Breach breach;
};

// Headings are kept in column order and each only once, because FindHeaded already looks through
// every column with that heading; listing a heading twice would report the same cylinder twice.
std::vector<std::string> KnockHeadings(const RunTable& table) {
  std::vector<std::string> headings;
  for (int column = 1; column <= ColumnsInUse(table); ++column) {
    const std::string& heading = table.Columns(column).Header;
    if (heading.starts_with(kKnockPrefix) &&
        std::find(headings.begin(), headings.end(), heading) == headings.end())
      headings.push_back(heading);
  }
  return headings;
}

// "cylinder 2"; a heading with nothing after the prefix names itself.
std::string CylinderName(const std::string& heading) {
  // "KNK#2" becomes "cylinder 2", while a bare "KNK#" is returned unchanged.
  return heading.size() > kKnockPrefix.size() ? "cylinder " + heading.substr(kKnockPrefix.size())
                                              : heading;
}

// For example, a cylinder past the limit in 4 frames that shared a row with one other cylinder
// reads "heavy knock on cylinder 2, in 4 frames, with cylinder 3 at once". A single-frame knock on
// its own reads just "knock on cylinder 2".
std::string Meaning(const Cylinder& cylinder, const std::vector<std::string>& together) {
  const std::string name = CylinderName(cylinder.heading);
  const bool repeated = cylinder.breach.at.size() >= kRepeatedFrames;
  if (!repeated && together.empty()) return "knock on " + name;
  std::string meaning = "heavy knock on " + name;
  if (repeated) meaning += ", in " + std::to_string(cylinder.breach.at.size()) + " frames";
  if (!together.empty()) {
    std::vector<std::string> others;
    for (const std::string& heading : together) {
      const std::string other = CylinderName(heading);
      // The leading "cylinder " (9 characters) is cut so the list gives only what follows it,
      // under the one "cylinder" or "cylinders" written before the list.
      others.push_back(other.starts_with("cylinder ") ? other.substr(9) : other);
    }
    meaning += std::string(", with ") + (together.size() == 1 ? "cylinder " : "cylinders ") +
               ListText(others, together.size()) + " at once";
  }
  return meaning;
}

}  // namespace

CheckReport KnockCheck(const RunTable& table, const CheckedRows& rows, const CheckLimits& limits) {
  CheckReport report;
  std::vector<Cylinder> cylinders;
  for (const std::string& heading : KnockHeadings(table)) {
    const HeadedColumn found = FindHeaded(table, rows, heading);
    // Column 0 means no column with this heading holds a number in any checked row, so that
    // cylinder is left out without a note.
    if (found.column == 0) continue;
    if (auto sentence = DuplicateSentence(found, heading)) report.skipped.push_back(*sentence);
    cylinders.push_back({heading, {found.column, RuleSide::kAbove, limits.knockRetardDegrees}, {}});
  }
  if (cylinders.empty()) return report;
  // The limit is tested only after the headings are found, so a run without knock columns gets no
  // note about the limit.
  if (!std::isfinite(limits.knockRetardDegrees)) {
    report.skipped.push_back("No knock check: its limit is not a number.");
    return report;
  }

  // Which cylinders knocked in each checked row, to tell knock on several at once.
  std::vector<std::vector<size_t>> knocking(rows.rows.size());
  for (size_t c = 0; c < cylinders.size(); ++c) {
    Cylinder& cylinder = cylinders[c];
    if (auto sentence = GapSentence(table, rows, cylinder.limit.column))
      report.skipped.push_back(*sentence);
    cylinder.breach = ScanColumn(table, rows, cylinder.limit);
    // breach.at holds indexes into rows.rows, which is why knocking is sized to the checked rows
    // rather than to the table.
    for (const size_t at : cylinder.breach.at) knocking[at].push_back(c);
  }
  for (size_t c = 0; c < cylinders.size(); ++c) {
    const Cylinder& cylinder = cylinders[c];
    if (cylinder.breach.at.empty()) continue;
    std::set<size_t> together;
    for (const size_t at : cylinder.breach.at)
      for (const size_t other : knocking[at])
        if (other != c) together.insert(other);
    std::vector<std::string> others;
    for (const size_t other : together) others.push_back(cylinders[other].heading);
    Finding finding = BreachFinding(CheckKind::kKnock, table, rows, cylinder.limit, cylinder.breach,
                                    "° retard", Meaning(cylinder, others));
    // This uses the same test as Meaning, so a finding is marked heavy exactly when its text says
    // "heavy knock".
    finding.heavy = cylinder.breach.at.size() >= kRepeatedFrames || !together.empty();
    report.findings.push_back(std::move(finding));
  }
  return report;
}

}  // namespace quillon
