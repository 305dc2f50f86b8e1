#pragma once

#include <functional>
#include <optional>

#include <QElapsedTimer>
#include <QObject>
#include <QTextCursor>
#include <QTimer>
#include <memory>

#include "platform/TextBox.h"

class QAbstractScrollArea;
class QPlainTextEdit;
class QTextDocument;
class QTextEdit;

namespace quillon {

// Makes a QPlainTextEdit (or QTextEdit) the TextBox the received text assembly writes to.
//
// The widget keeps a line break as one paragraph break; the box's text shows it as CR LF, the
// two characters the assembly inserts, so lengths and positions count it as two. A selection
// that would start or end between the CR and the LF takes the whole break. Characters outside
// Latin-1 (typed by the user) read back as "?".
//
// The widget's own caret moves once per pass of the event loop, not at every call: placing it
// makes the widget lay out and scroll, which would cost more than all the rest of a block.
// Likewise text added at the end with the caret there waits, for at most one display frame
// (up to six while text keeps coming), and goes into the widget in one piece with the caret: at
// 256000 baud the port hands over hundreds of blocks a second, and laying out and redrawing
// after each cost most of a core. The box answers every question as if the text were in
// already; anything else, and any key or click in the widget, puts it in first.
class QtTextBox : public TextBox {
 public:
  explicit QtTextBox(QPlainTextEdit& edit);
  explicit QtTextBox(QTextEdit& edit);

  std::string Text() const override;
  void SetText(const std::string& text) override;
  int32_t TextLength() const override;
  int32_t SelStart() const override;
  void SetSelStart(int32_t start) override;
  int32_t SelLength() const override;
  void SetSelLength(int32_t length) override;
  void SetSelText(const std::string& text) override;
  // Removes the front from the widget's document: the rest keeps its layout.
  void DropFront(int32_t count) override;

  // Puts the waiting text into the widget now.
  void Flush();

 private:
  void Watch(QAbstractScrollArea& edit);
  bool CaretAtEnd() const;
  int32_t ToBox(int position) const;
  int ToWidget(int32_t position, bool roundUp) const;
  QTextCursor Cursor() const;
  void SetCursor(const QTextCursor& cursor);

  QTextDocument& document_;
  std::function<QTextCursor()> cursor_;
  std::function<void(const QTextCursor&)> setCursor_;
  std::optional<QTextCursor> pending_;   // the caret and selection not yet handed to the widget
  std::string tail_;                     // text added at the end, not yet in the widget
  QObject flushContext_;                 // cancels a queued hand-over when the box goes
  QTimer frame_;                         // puts the tail in, once a display frame or a few
  QElapsedTimer lastFlush_;              // since the tail last went in
  size_t lastFlushSize_ = 0;             // how much went in then
  std::unique_ptr<QObject> inputWatch_;  // puts the tail in before a key or click lands
};

}  // namespace quillon
