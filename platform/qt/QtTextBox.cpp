#include "platform/qt/QtTextBox.h"

#include <algorithm>

#include <QEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

namespace quillon {

namespace {

constexpr int kFrameMs = 16;
// While text keeps coming, it goes in at most this often: each time costs a layout and a
// drawing, and text scrolling by reads no better at 60 redraws a second than at 20.
constexpr int kStreamFrameMs = 50;
// When the last time brought more than this many characters (a fast line, 20 KB a second and
// more: hundreds of lines a second that nobody reads as they pass), 10 times a second.
constexpr size_t kFastStreamChars = 1000;
constexpr int kFastStreamFrameMs = 100;

// Puts the box's waiting text into the widget before a key or a click reaches it, so the key
// lands where the user sees the caret.
class InputWatch : public QObject {
 public:
  explicit InputWatch(QtTextBox& box) : box_(box) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::ShortcutOverride:
      case QEvent::InputMethod:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        box_.Flush();
        break;
      default:
        break;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QtTextBox& box_;
};

}  // namespace

QtTextBox::QtTextBox(QPlainTextEdit& edit)
    : document_(*edit.document()),
      cursor_([&edit] { return edit.textCursor(); }),
      setCursor_([&edit](const QTextCursor& cursor) { edit.setTextCursor(cursor); }) {
  Watch(edit);
}

QtTextBox::QtTextBox(QTextEdit& edit)
    : document_(*edit.document()),
      cursor_([&edit] { return edit.textCursor(); }),
      setCursor_([&edit](const QTextCursor& cursor) { edit.setTextCursor(cursor); }) {
  Watch(edit);
}

void QtTextBox::Watch(QAbstractScrollArea& edit) {
  frame_.setSingleShot(true);
  QObject::connect(&frame_, &QTimer::timeout, [this] { Flush(); });
  inputWatch_ = std::make_unique<InputWatch>(*this);
  edit.installEventFilter(inputWatch_.get());
  edit.viewport()->installEventFilter(inputWatch_.get());
}

void QtTextBox::Flush() {
  if (tail_.empty()) return;
  frame_.stop();
  QTextCursor cursor = Cursor();
  cursor.movePosition(QTextCursor::End);
  cursor.insertText(QString::fromLatin1(tail_.data(), static_cast<qsizetype>(tail_.size())));
  lastFlushSize_ = tail_.size();
  tail_.clear();
  lastFlush_.start();
  // The caret goes in with the text: placed a pass later, it would scroll the box after the
  // text was drawn, and the frame would be drawn twice.
  pending_.reset();
  setCursor_(cursor);
}

bool QtTextBox::CaretAtEnd() const {
  const QTextCursor cursor = Cursor();
  return !cursor.hasSelection() && cursor.position() == document_.characterCount() - 1;
}

QTextCursor QtTextBox::Cursor() const { return pending_ ? *pending_ : cursor_(); }

void QtTextBox::SetCursor(const QTextCursor& cursor) {
  // Placing the caret where it is would still redraw it: a second drawing of the frame.
  if (!pending_ && cursor == cursor_()) return;
  if (!pending_) {
    QTimer::singleShot(0, &flushContext_, [this] {
      if (pending_) setCursor_(*pending_);
      pending_.reset();
    });
  }
  pending_ = cursor;
}

std::string QtTextBox::Text() const {
  const QString raw = document_.toRawText();
  std::string text;
  text.reserve(static_cast<size_t>(raw.size() + document_.blockCount()) + tail_.size());
  for (const QChar c : raw) {
    if (c == QChar::ParagraphSeparator) {
      text += "\r\n";
    } else {
      const char16_t unit = c.unicode();
      text += unit < 256 ? static_cast<char>(unit) : '?';
    }
  }
  return text + tail_;
}

void QtTextBox::SetText(const std::string& text) {
  tail_.clear();
  frame_.stop();
  document_.setPlainText(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
  QTextCursor cursor = Cursor();
  cursor.setPosition(0);
  SetCursor(cursor);
}

int32_t QtTextBox::TextLength() const {
  // characterCount() counts each paragraph break once and one more at the very end.
  return document_.characterCount() - 1 + document_.blockCount() - 1 +
         static_cast<int32_t>(tail_.size());
}

int32_t QtTextBox::ToBox(int position) const {
  return position + document_.findBlock(position).blockNumber();
}

int QtTextBox::ToWidget(int32_t position, bool roundUp) const {
  // Paragraph k starts at box position block(k).position() + k: find the last one that starts
  // at or before position.
  int low = 0;
  int high = document_.blockCount() - 1;
  while (low < high) {
    const int middle = (low + high + 1) / 2;
    if (document_.findBlockByNumber(middle).position() + middle <= position)
      low = middle;
    else
      high = middle - 1;
  }
  const QTextBlock block = document_.findBlockByNumber(low);
  const int offset = position - (block.position() + low);
  const int lineLength = block.length() - 1;
  if (offset <= lineLength) return block.position() + offset;
  // Between the CR and the LF of a break.
  return block.position() + lineLength + (roundUp ? 1 : 0);
}

// While text waits, the caret is at the end of it: any other placing puts the text in first.
int32_t QtTextBox::SelStart() const {
  return tail_.empty() ? ToBox(Cursor().selectionStart()) : TextLength();
}

void QtTextBox::SetSelStart(int32_t start) {
  if (!tail_.empty() && start >= TextLength()) return;
  Flush();
  QTextCursor cursor = Cursor();
  cursor.setPosition(ToWidget(std::clamp(start, 0, TextLength()), false));
  SetCursor(cursor);
}

int32_t QtTextBox::SelLength() const {
  if (!tail_.empty()) return 0;
  const QTextCursor cursor = Cursor();
  return ToBox(cursor.selectionEnd()) - ToBox(cursor.selectionStart());
}

void QtTextBox::SetSelLength(int32_t length) {
  if (!tail_.empty() && length <= 0) return;
  Flush();
  QTextCursor cursor = Cursor();
  const int start = cursor.selectionStart();
  const int32_t end = std::clamp(ToBox(start) + std::max(length, 0), 0, TextLength());
  cursor.setPosition(start);
  cursor.setPosition(ToWidget(end, true), QTextCursor::KeepAnchor);
  SetCursor(cursor);
}

void QtTextBox::SetSelText(const std::string& text) {
  if (!tail_.empty() || CaretAtEnd()) {
    tail_ += text;
    if (!frame_.isActive()) {
      const bool streaming = lastFlush_.isValid() && lastFlush_.elapsed() < 2 * kStreamFrameMs;
      if (!streaming)
        frame_.start(kFrameMs);
      else
        frame_.start(lastFlushSize_ > kFastStreamChars ? kFastStreamFrameMs : kStreamFrameMs);
    }
    return;
  }
  QTextCursor cursor = Cursor();
  cursor.insertText(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
  SetCursor(cursor);
}

void QtTextBox::DropFront(int32_t count) {
  if (count <= 0) return;
  if (count > TextLength() - static_cast<int32_t>(tail_.size())) Flush();
  QTextCursor front(&document_);
  front.setPosition(ToWidget(std::min(count, TextLength()), true), QTextCursor::KeepAnchor);
  front.removeSelectedText();
}

}  // namespace quillon
