/*
 * Helpers shared by the check tests. They run one check function on the rows RowsToCheck picks,
 * collect finding texts, build a UserRule, and build a two-column table with numbered frames.
 */
#pragma once

#include <string>
#include <vector>

#include "analysis/Checks.h"
#include "core/RunTable.h"

namespace quillon {

using Check = CheckReport (*)(const RunTable&, const CheckedRows&, const CheckLimits&);

// One check over a table, its rows chosen as the checks choose them.
inline CheckReport RunCheck(Check check, const RunTable& table, const CheckLimits& limits = {}) {
  return check(table, RowsToCheck(table), limits);
}

inline std::vector<std::string> Texts(const CheckReport& report) {
  std::vector<std::string> texts;
  for (const Finding& finding : report.findings) texts.push_back(finding.text);
  return texts;
}

inline UserRule Rule(const std::string& column, RuleSide side, const std::string& limit,
                     const std::string& whileColumn = "", const std::string& whileAbove = "") {
  return {column, side, limit, whileColumn, whileAbove};
}

// FRAME numbered from `first`, one column of cells.
inline RunTable OneColumn(const std::string& heading, const std::vector<std::string>& cells,
                          int first = 1) {
  RunTable table;
  // Columns and Cells are indexed from 1: column 1 is FRAME and column 2 the given heading.
  table.Columns(1).Header = "FRAME";
  table.Columns(2).Header = heading;
  table.ColumnCount = table.DataColumnCount = 2;
  for (const std::string& cell : cells) {
    // RowCount is raised before use, so rows start at 1 and frame = first + row - 1. With first =
    // -1, three cells get frames -1, 0 and 1.
    const int row = ++table.RowCount;
    table.Cells(1, row) = std::to_string(first + row - 1);
    table.Cells(2, row) = cell;
  }
  return table;
}

}  // namespace quillon
