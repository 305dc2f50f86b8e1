#pragma once

#include <string>
#include <vector>

#include "analysis/CorrectionFactor.h"
#include "analysis/WeatherNotes.h"

namespace quillon {

struct RunNotes;

// What the air of a pass comes to, in the lines the Notes page shows under the weather and the
// run sheet prints (UTF-8), each figure labelled with its method:
//   "Density altitude (NWS): 2,996 ft"
//   "CF (SAE J1349): 1.0439"
//   "1/4 corrected (SAE J1349): 11.336 s @ 119.70 mph"   while the time slip holds either figure
// Without the air, one line saying which empty notes to type, or nothing when a note is bad:
// its own sentence (WeatherMessage) says why. check is CheckWeather(notes).
std::vector<std::string> AirReadout(const RunNotes& notes, const WeatherCheck& check,
                                    CorrectionStandard standard);

// Why the weather notes cannot all be worked with, in one line: the first problem's sentence
// and how many more boxes are marked. Empty without a problem.
std::string WeatherMessage(const WeatherCheck& check);

}  // namespace quillon
