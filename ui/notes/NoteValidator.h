#pragma once

#include <QValidator>

namespace quillon {

// What a note box takes: one line of text the run log's code page can hold. A typed or pasted
// line break becomes a blank (CR LF one blank), since a note is one field of one line; a
// character without a byte in the code page is refused (the box beeps) rather than saved as "?".
class NoteValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& position) const override;
};

}  // namespace quillon
