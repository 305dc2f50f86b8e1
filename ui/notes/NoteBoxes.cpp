/*
 * Copies text between the 35 note boxes and the RunNotes fields, pairing box i with the member
 * that RunNotes::kFields[i] points to and converting through Windows-1252 both ways. StoreNotes
 * reads the boxes into the fields, ShowNotes overwrites every box, and FillNotes writes only into
 * boxes that are still empty.
 */
#include "ui/notes/NoteBoxes.h"

#include <QDateTime>
#include <QLineEdit>
#include <QLocale>

#include "core/RunNotes.h"
#include "platform/qt/Windows1252.h"

namespace quillon {
namespace {

constexpr size_t kDateBox = 0;
constexpr size_t kTimeBox = 1;

std::string TextOf(const QLineEdit& box) { return ToWindows1252(box.text()); }

void SetText(QLineEdit& box, const std::string& text) { box.setText(FromWindows1252(text)); }

}  // namespace

bool StoreNotes(const NoteBoxes& boxes, RunNotes& notes) {
  bool changed = false;
  for (size_t i = 0; i < boxes.size(); ++i) {
    std::string text = TextOf(*boxes[i]);
    // kFields holds member pointers, so field names the matching member of notes; an equal box is
    // skipped, so the result is true only for real edits.
    std::string& field = notes.*RunNotes::kFields[i];
    if (field == text) continue;
    field = std::move(text);
    changed = true;
  }
  return changed;
}

void FillNotes(NoteBoxes& boxes, const RunNotes& notes, const QDateTime& now) {
  for (size_t i = 0; i < boxes.size(); ++i) {
    QLineEdit& box = *boxes[i];
    if (!box.text().isEmpty()) continue;
    const std::string& field = notes.*RunNotes::kFields[i];
    if (!field.empty()) {
      SetText(box, field);
    } else if (i == kDateBox) {
      box.setText(QLocale::c().toString(now, QStringLiteral("MM-dd-yyyy")));
    } else if (i == kTimeBox) {
      box.setText(QLocale::c().toString(now, QStringLiteral("HH:mm:ss")));
    }
  }
}

void ShowNotes(NoteBoxes& boxes, const RunNotes& notes) {
  for (size_t i = 0; i < boxes.size(); ++i) SetText(*boxes[i], notes.*RunNotes::kFields[i]);
}

void ClearNoteBoxes(NoteBoxes& boxes) {
  for (QLineEdit* box : boxes) box->clear();
}

}  // namespace quillon
