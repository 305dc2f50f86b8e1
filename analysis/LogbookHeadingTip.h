#pragma once

#include <string>

#include "analysis/CorrectionFactor.h"

namespace quillon {

// The tool tip of a logbook heading: the method behind a worked-out column ("Density altitude,
// NWS method", "Correction factor, SAE J1349", "1/4 ET corrected to SAE J1349"); empty for the
// notes and peaks, which are as written or as measured.
std::string LogbookHeadingTip(int column, CorrectionStandard standard);

}  // namespace quillon
