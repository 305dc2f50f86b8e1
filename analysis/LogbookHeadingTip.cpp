/*
 * Gives the tool tip for a logbook heading, naming the method behind the worked-out columns and
 * the Checks column. All other columns give an empty text.
 */
#include "analysis/LogbookHeadingTip.h"

#include "analysis/LogbookColumns.h"

namespace quillon {

std::string LogbookHeadingTip(int column, CorrectionStandard standard) {
  // The standard's name is looked up on every call, even for columns whose tip does not use it.
  const std::string name = StandardName(standard);
  switch (column) {
    case kLogDensityAltitude:
      return "Density altitude, NWS method";
    case kLogCorrectionFactor:
      return "Correction factor, " + name;
    case kLogQuarterCorrected:
      return "1/4 ET corrected to " + name;
    case kLogQuarterMphCorrected:
      return "1/4 MPH corrected to " + name;
    case kLog8thCorrected:
      return "1/8 ET corrected to " + name;
    case kLogChecks:
      return "Limits broken in the pass: how many, and the worst";
    default:
      return {};
  }
}

}  // namespace quillon
