#pragma once

#include <array>

class QDateTime;
class QLineEdit;

namespace quillon {

struct RunNotes;

// One note box of the Notes page: its control name, its label (none for the free-text lines)
// and its place in twips from the page's top-left corner. Every box is 285 twips high.
struct NoteBoxPlace {
  const char* name;
  const char* label;
  int left;
  int top;
  int width;
};

inline constexpr int kNoteBoxHeight = 285;

// In the order of RunNotes::kFields: box i belongs to field i.
inline constexpr std::array<NoteBoxPlace, 35> kNoteBoxPlaces{{
    {"txtDate", "Date:", 960, 1080, 1575},
    {"txtTime", "Time:", 3480, 1080, 1575},
    {"txtDynoFile", "DynoFile:", 6240, 1080, 2295},
    {"txtCar", "Car:", 1560, 1755, 2295},
    {"txtEngine", "Engine:", 1560, 1995, 2295},
    {"txtHead", "Head:", 1560, 2235, 2295},
    {"txtTransmission", "Transmission:", 1560, 2475, 2295},
    {"txtTurbo", "Turbo:", 1560, 2715, 2295},
    {"txtIntercooler", "Intercooler:", 1560, 2955, 2295},
    {"txtTires", "Tires:", 1560, 3195, 2295},
    {"txtBaseTiming", "Base Timing:", 5400, 1755, 2295},
    {"txtBaseFuelPressure", "BaseFP:", 5400, 1995, 2295},
    {"txtCamTiming", "Cam Timing:", 5400, 2235, 2295},
    {"txtCalibration", "Calibration:", 5400, 2475, 2295},
    {"txtPlugsAndGap", "PlugsAndGap:", 5400, 2715, 2295},
    {"txtTargetBoost", "Target Boost:", 5400, 2955, 2295},
    {"txtEGT", "EGT:", 1560, 3675, 2295},
    {"txtQtrDial", "Dial:", 1560, 4635, 1335},
    {"txtQtrReactionTime", "R/T:", 1560, 4875, 1335},
    {"txtQtr60ft", "60' ", 1560, 5115, 1335},
    {"txtQtr330ft", "330", 1560, 5355, 1335},
    {"txtQtr8th", "1/8", 1560, 5595, 1335},
    {"txtQtr8thMPH", "MPH", 1560, 5835, 1335},
    {"txtQtr1000ft", "1000", 1560, 6075, 1335},
    {"txtQtrTime", "1/4", 1560, 6315, 1335},
    {"txtQtrMPH", "MPH", 1560, 6555, 1335},
    {"txtLine1", nullptr, 3720, 4635, 6975},
    {"txtLine2", nullptr, 3720, 4875, 6975},
    {"txtLine3", nullptr, 3720, 5115, 6975},
    {"txtLine4", nullptr, 3720, 5355, 6975},
    {"txtLine5", nullptr, 3720, 5595, 6975},
    {"txtLine6", nullptr, 3720, 5835, 6975},
    {"txtLine7", nullptr, 3720, 6075, 6975},
    {"txtLine8", nullptr, 3720, 6315, 6975},
    {"txtLine9", nullptr, 3720, 6555, 6975},
}};

// The 35 note boxes of the Notes page, box i belonging to RunNotes::kFields[i].
using NoteBoxes = std::array<QLineEdit*, 35>;

// Every field becomes an exact copy of its box; an empty box gives an empty field. The boxes show
// and take the text as Windows-1252, so each byte of a field comes back unchanged. True when a
// field changed.
bool StoreNotes(const NoteBoxes& boxes, RunNotes& notes);

// Fills the empty boxes (length zero; a blank is not empty) from their fields. An empty Date or
// Time box whose field is empty too gets today's date (mm-dd-yyyy) or the time (hh:mm:ss).
void FillNotes(NoteBoxes& boxes, const RunNotes& notes, const QDateTime& now);

// Every box becomes an exact copy of its field, empty fields giving empty boxes.
void ShowNotes(NoteBoxes& boxes, const RunNotes& notes);

// Empties every box; the notes are left alone.
void ClearNoteBoxes(NoteBoxes& boxes);

}  // namespace quillon
