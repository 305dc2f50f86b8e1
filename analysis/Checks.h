#pragma once

#include <vector>

#include "analysis/CheckLimits.h"
#include "analysis/CheckedRows.h"
#include "analysis/Finding.h"

namespace quillon {

class RunTable;
struct RunNotes;

// The checks of a pass. Each is a pure function of the run table, the rows to check
// (RowsToCheck of that table) and the limits; over-boost also reads the notes. Columns are found
// by heading: a run without one, or with no number in it, has no such check and no sentence
// about it. Empty or text cells, a limit that is no number and a rule that cannot be applied are
// left out, each said in a sentence in `skipped`; the rest is checked.

// INJ DC at or over CheckLimits::dutyCyclePercent: injectors near their limit.
CheckReport DutyCycleCheck(const RunTable& table, const CheckedRows& rows,
                           const CheckLimits& limits);

// Knock retard above CheckLimits::knockRetardDegrees, one finding per KNK#n column. The wording
// is heavier, and the finding `heavy`, when the cylinder knocked in 3 or more frames or in a
// frame where another cylinder knocked too.
CheckReport KnockCheck(const RunTable& table, const CheckedRows& rows, const CheckLimits& limits);

// BOOST above the TargetBoost note by more than CheckLimits::overBoostPsi. A note that is empty
// or is not a number alone ("21 psi", "about 20") gives no check, and a sentence says why.
CheckReport OverBoostCheck(const RunTable& table, const CheckedRows& rows, const RunNotes& notes,
                           const CheckLimits& limits);

// O2 under CheckLimits::leanO2Volts in the frames where BOOST is above leanBoostPsi.
CheckReport LeanUnderBoostCheck(const RunTable& table, const CheckedRows& rows,
                                const CheckLimits& limits);

// CHG TMP over CheckLimits::chargeTempF; COOLANT over coolantF.
CheckReport ChargeTempCheck(const RunTable& table, const CheckedRows& rows,
                            const CheckLimits& limits);
CheckReport CoolantCheck(const RunTable& table, const CheckedRows& rows, const CheckLimits& limits);

// The racer's own rules, in their order. A rule whose figures are no numbers, or whose columns the
// run lacks, is left out with a sentence; the finding's userRule says which rule it is.
CheckReport UserRuleChecks(const RunTable& table, const CheckedRows& rows,
                           const CheckLimits& limits);

// Every check above over the run: the findings worst first (OrderWorstFirst), then the sentences
// of what was left out, each once, those about the rows first.
CheckReport CheckRun(const RunTable& table, const RunNotes& notes, const CheckLimits& limits);

// Knock ahead of everything else, heavy knock first; then by severity, the furthest past its
// limit first. Equals keep the one with more frames first, then their order.
void OrderWorstFirst(std::vector<Finding>& findings);

}  // namespace quillon
