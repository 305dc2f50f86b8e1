#pragma once

#include <optional>
#include <string>

namespace quillon {

struct RunNotes;

// The air of two compared runs, as a line beside the notes that differ (UTF-8), the current run
// first and the difference current minus compared: "Density altitude (NWS): 2,996 ft vs 1,573 ft
// (+1,423 ft)". A run whose weather notes give no air reads "no weather". None when neither run
// gives the air, or both round to the same foot.
std::optional<std::string> DensityAltitudeDifference(const RunNotes& current,
                                                     const RunNotes& compare);

}  // namespace quillon
