/*
 * Compares two runs' set-up and time-slip notes field by field through a fixed table of labels and
 * member pointers. It returns one change for each field whose trimmed text differs, in the table's
 * order.
 */
#include "analysis/NotesDifference.h"

#include "core/RunNotes.h"
#include "core/TextTrim.h"

namespace quillon {
namespace {

struct LabelledNote {
  const char* label;
  std::string RunNotes::*field;
};

// Each entry pairs the label shown with the RunNotes member it reads. To compare another note, add
// a row here at the place it should take in the result.
const LabelledNote kCompared[] = {
    {"Car", &RunNotes::Car},
    {"Engine", &RunNotes::Engine},
    {"Head", &RunNotes::Head},
    {"Transmission", &RunNotes::Transmission},
    {"Turbo", &RunNotes::Turbo},
    {"Intercooler", &RunNotes::Intercooler},
    {"Tires", &RunNotes::Tires},
    {"Base Timing", &RunNotes::BaseTiming},
    {"Base Fuel Pressure", &RunNotes::BaseFuelPressure},
    {"Cam Timing", &RunNotes::CamTiming},
    {"Calibration", &RunNotes::Calibration},
    {"Plugs and Gap", &RunNotes::PlugsAndGap},
    {"Target Boost", &RunNotes::TargetBoost},
    {"EGT", &RunNotes::EGT},
    {"Dial", &RunNotes::QtrDial},
    {"R/T", &RunNotes::QtrReactionTime},
    {"60'", &RunNotes::Qtr60ft},
    {"330'", &RunNotes::Qtr330ft},
    {"1/8", &RunNotes::Qtr8th},
    {"1/8 MPH", &RunNotes::Qtr8thMPH},
    {"1000'", &RunNotes::Qtr1000ft},
    {"1/4", &RunNotes::QtrTime},
    {"1/4 MPH", &RunNotes::QtrMPH},
};

}  // namespace

std::vector<NoteChange> NotesDifference(const RunNotes& current, const RunNotes& compare) {
  std::vector<NoteChange> changes;
  for (const LabelledNote& note : kCompared) {
    // Both sides are trimmed first, so " 21" and "21" count as equal. The change then holds copies
    // of the trimmed texts, since the views point into the notes.
    const std::string_view a = Trim(current.*note.field);
    const std::string_view b = Trim(compare.*note.field);
    if (a != b) changes.push_back({note.label, std::string(a), std::string(b)});
  }
  return changes;
}

}  // namespace quillon
