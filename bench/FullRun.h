#pragma once

#include <string>

#include "core/Reporter.h"
#include "core/RunNotes.h"
#include "core/RunTable.h"

namespace quillon {

// A full run: 100 rows of 80 columns of scanner-like values, and every note filled.
inline void FillFullRun(RunNotes& notes, RunTable& table, Reporter& reporter) {
  ClearArrays(table, reporter);
  const std::string note = "a note of some length", volts = "V";
  for (auto field : RunNotes::kFields) notes.*field = note;
  for (int c = 20; c <= RunTable::kMaxColumn; ++c) {
    table.Columns(c).Header = "EXTRA " + std::to_string(c);
    table.Columns(c).Units = volts;
  }
  table.ColumnCount = RunTable::kMaxColumn;
  table.DataColumnCount = RunTable::kMaxColumn;
  for (int r = 1; r <= RunTable::kMaxRow; ++r) {
    table.AppendRow(std::to_string(r - 31));
    for (int c = 2; c <= RunTable::kMaxColumn; ++c)
      table.Cells(c, r) = std::to_string(1000 + c * 7 + r) + ".5";
    table.Cells(RunTable::kVacuumColumn, r).clear();  // boost is recomputed on reading
  }
}

}  // namespace quillon
