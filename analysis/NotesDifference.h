#pragma once

#include <string>
#include <vector>

namespace quillon {

struct RunNotes;

// One set-up or time-slip note that differs between two runs, labelled as on a time slip or a
// set-up sheet ("Calibration", "1/4", "1/8 MPH"). Texts are the notes' own bytes, blanks trimmed.
struct NoteChange {
  std::string label;
  std::string current;
  std::string compare;
};

// The set-up and time-slip notes whose texts differ, in the order of the Notes page. Date, time,
// dyno file and the free text lines are not compared: they differ for every run.
std::vector<NoteChange> NotesDifference(const RunNotes& current, const RunNotes& compare);

}  // namespace quillon
