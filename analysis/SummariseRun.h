#pragma once

#include <array>
#include <optional>
#include <string>

#include "analysis/CheckLimits.h"
#include "analysis/CorrectionFactor.h"
#include "analysis/FindPeaks.h"

namespace quillon {

// One logbook row: the notes a logbook shows and the peaks of the engine data of one file.
struct RunSummary {
  std::string path;      // as the file system spells it; bytes in any encoding
  std::string fileName;  // the last part of path

  bool isRunLog = false;  // false: listed greyed with the reason
  bool gone = false;      // the file was not there any more when it was read
  std::string reason;     // why it is no run log, or what the reader said about one it cut short

  std::string date, time, car, calibration, targetBoost;
  std::string reactionTime, sixtyFoot, threeThirty, eighth, eighthMph, thousand, quarter,
      quarterMph;
  // The nine free-text lines joined by line feeds (which no note can hold): one text, not nine,
  // as a season of rows is held at once and the lines are only searched.
  std::string freeText;
  std::string dial;

  // The weather notes as written, and the air worked out from them at reading: none where a
  // note the air needs is missing or unusable.
  std::string airTemp, humidity, baro, baroIs, track, elevation, lane, trackTemp;
  std::optional<double> densityAltitudeFt;
  std::array<std::optional<double>, 2> correctionFactors;  // by CorrectionStandard

  std::optional<double> CorrectionFactorFor(CorrectionStandard standard) const {
    return correctionFactors[static_cast<size_t>(standard)];
  }

  RunPeaks peaks;

  // The checks of the pass against the limits of the scan: how many findings, the worst one's
  // text and, on a second line, what the others mean ("Also: knock on cylinder 4; lean under
  // boost (7.4 psi)"), in the notes' code page (the logbook shows, searches and exports them
  // beside the notes).
  int checkCount = 0;
  std::string checkTexts;
};

// Files larger than this are no run log (100 rows of 80 long fields stay far below it), and are
// not read, so a stray disk image in the folder cannot fill the memory.
inline constexpr unsigned long long kLargestRunLog = 4ull << 20;

// Reads the file with the run log reader and sums it up, its pass checked against limits. Reads
// only; never shows a box: what the reader would have shown becomes the reason. Safe to call from
// several threads at once.
RunSummary SummariseRun(const std::string& path, const CheckLimits& limits);

}  // namespace quillon
