#pragma once

#include <QComboBox>
#include <QStringList>

namespace quillon {

// A list of the words a note may hold, the first one empty. A note read from a file may hold
// any other word: it is shown as one more item, so that it is kept as it was typed rather than
// lost for the nearest known word.
class WordCombo : public QComboBox {
  Q_OBJECT

 public:
  WordCombo(const QStringList& words, QWidget* parent);

  void SetWord(const QString& word);
  QString Word() const { return currentText(); }

 private:
  int knownWords_ = 0;
};

}  // namespace quillon
