#pragma once

#include <string>
#include <vector>

namespace quillon {

enum class CheckKind {
  kDutyCycle,       // INJ DC
  kKnock,           // KNK#n, one finding per cylinder
  kOverBoost,       // BOOST against the TargetBoost note
  kLeanUnderBoost,  // O2 while BOOST is up
  kChargeTemp,      // CHG TMP
  kCoolant,         // COOLANT
  kUserRule,        // one of CheckLimits::userRules
};

// Where one column of a pass broke its limit. A check gives at most one finding per column (a
// cylinder, for knock): a racer reads the list as "what went wrong in this pass", so a limit
// crossed in three places is one line, with every frame kept in rows for a window to mark.
struct Finding {
  CheckKind check = CheckKind::kDutyCycle;
  int userRule = -1;    // index into CheckLimits::userRules for kUserRule
  std::string heading;  // the column checked, as the grid heads it
  int column = 0;       // its run table column

  // The frames that broke the limit, by their FRAME value (the row number in a run without
  // FRAME): the first and last in frame order and how many.
  double firstFrame = 0;
  double lastFrame = 0;
  int frameCount = 0;
  int stretches = 0;      // runs of checked frames one after another that all broke it
  std::vector<int> rows;  // the run table rows that broke it, in frame order

  double worstValue = 0;  // the value furthest past the limit, the first such in frame order
  double worstFrame = 0;
  int worstRow = 0;

  double limit = 0;     // what the column was held to (for over-boost, the target plus margin)
  double severity = 0;  // how far past the limit relative to it: the past part over |limit|,
                        // or the past part itself when the limit is 0
  bool heavy = false;   // knock: in 3 or more frames, or on another cylinder in the same frame
  std::string text;     // one line for the racer (UTF-8)

  bool operator==(const Finding&) const = default;
};

// What the checks found, worst first, and what they could not use, each in a sentence.
struct CheckReport {
  std::vector<Finding> findings;
  std::vector<std::string> skipped;
};

}  // namespace quillon
