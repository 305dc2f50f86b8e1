#include "ui/notes/WordCombo.h"

namespace quillon {

WordCombo::WordCombo(const QStringList& words, QWidget* parent)
    : QComboBox(parent), knownWords_(static_cast<int>(words.size())) {
  setEditable(false);
  addItems(words);
}

void WordCombo::SetWord(const QString& word) {
  const int known = findText(word, Qt::MatchFixedString | Qt::MatchCaseSensitive);
  if (known >= 0 && known < knownWords_) {
    setCurrentIndex(known);
  } else {
    addItem(word);
    setCurrentIndex(count() - 1);
  }
  // A word of an earlier note stays on offer only while it is the one shown.
  for (int i = count() - 1; i >= knownWords_; --i)
    if (i != currentIndex()) removeItem(i);
}

}  // namespace quillon
