#pragma once

namespace quillon {

class Reporter;
class RunTable;

// Computes boost (column 5) from manifold pressure and injector duty cycle (column 14) from
// pulse width and engine speed, for rows 1 to RowCount (at most 100). A cell whose inputs are
// empty or not numbers keeps what it held; the first such failure is reported once afterwards
// under "CalculateColumns".
void CalculateColumns(RunTable& table, Reporter& reporter);

}  // namespace quillon
