#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/RunLogFile.h"
#include "core/RunNotes.h"
#include "core/RunTable.h"
#include "tests/RecordingReporter.h"

namespace quillon {

// A two-frame run with a few notes, as a capture would leave it.
struct SampleRun {
  RunTable table;
  RunNotes notes;

  SampleRun() {
    RecordingReporter quiet;
    ClearArrays(table, quiet);
    const char* rows[2][5] = {{"-30", "2400", "3.5", "30.0", "2.1"},
                              {"-29", "3000", "6.0", "40.0", "0.0"}};
    for (int r = 1; r <= 2; ++r) {
      table.RowCount = static_cast<int16_t>(r);
      table.Cells(RunTable::kFrameColumn, r) = rows[r - 1][0];
      table.Cells(RunTable::kRpmColumn, r) = rows[r - 1][1];
      table.Cells(RunTable::kPulseWidthColumn, r) = rows[r - 1][2];
      table.Cells(RunTable::kMapColumn, r) = rows[r - 1][3];
      table.Cells(RunTable::kVacuumColumn, r) = rows[r - 1][4];
    }
    notes.Date = "05-16-2004";
    notes.Time = "14:02:33";
    notes.Car = "white coupe";
    notes.Tires = "slicks";
    notes.QtrDial = "13.20";
    notes.Line1 = "cool evening air";
  }

  // Writes the run to path as a run log; the test fails when it cannot.
  void Save(const std::string& path) const {
    RecordingReporter reporter;
    ASSERT_TRUE(SaveFile(path, notes, table, reporter));
  }
};

}  // namespace quillon
