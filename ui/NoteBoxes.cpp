/*
 * Moves text between the 35 note line edits and the RunNotes record, pairing box i with the member
 * that RunNotes::kFields[i] points to. Text crosses as Latin-1, one byte per character in both
 * directions. StoreNotes copies the boxes into the record, and ShowNotes overwrites the boxes from
 * it. FillNotes writes only into boxes that are empty, and ClearNoteBoxes empties the boxes
 * without touching the record.
 */
#include "NoteBoxes.h"

#include <QDateTime>
#include <QLineEdit>
#include <QLocale>

#include "RunNotes.h"

namespace quillon {
namespace {

constexpr size_t kDateBox = 0;
constexpr size_t kTimeBox = 1;

std::string TextOf(const QLineEdit& box) { return box.text().toLatin1().toStdString(); }

void SetText(QLineEdit& box, const std::string& text) {
  box.setText(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace

void StoreNotes(const NoteBoxes& boxes, RunNotes& notes) {
  for (size_t i = 0; i < boxes.size(); ++i) notes.*RunNotes::kFields[i] = TextOf(*boxes[i]);
}

void FillNotes(NoteBoxes& boxes, const RunNotes& notes, const QDateTime& now) {
  for (size_t i = 0; i < boxes.size(); ++i) {
    QLineEdit& box = *boxes[i];
    // A box with any text, even a single space, keeps what the user typed.
    if (!box.text().isEmpty()) continue;
    const std::string& field = notes.*RunNotes::kFields[i];
    if (!field.empty()) {
      SetText(box, field);
    } else if (i == kDateBox) {
      // Formatting through the C locale keeps the digits and separators fixed whatever the system
      // locale is.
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
