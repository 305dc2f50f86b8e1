#include "QtTextBox.h"

#include <algorithm>

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

namespace quillon {

QtTextBox::QtTextBox(QPlainTextEdit& edit)
    : document_(*edit.document()),
      cursor_([&edit] { return edit.textCursor(); }),
      setCursor_([&edit](const QTextCursor& cursor) { edit.setTextCursor(cursor); }) {}

QtTextBox::QtTextBox(QTextEdit& edit)
    : document_(*edit.document()),
      cursor_([&edit] { return edit.textCursor(); }),
      setCursor_([&edit](const QTextCursor& cursor) { edit.setTextCursor(cursor); }) {}

QTextCursor QtTextBox::Cursor() const { return pending_ ? *pending_ : cursor_(); }

void QtTextBox::SetCursor(const QTextCursor& cursor) {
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
  text.reserve(static_cast<size_t>(raw.size() + document_.blockCount()));
  for (const QChar c : raw) {
    if (c == QChar::ParagraphSeparator) {
      text += "\r\n";
    } else {
      const char16_t unit = c.unicode();
      text += unit < 256 ? static_cast<char>(unit) : '?';
    }
  }
  return text;
}

void QtTextBox::SetText(const std::string& text) {
  document_.setPlainText(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
  QTextCursor cursor = Cursor();
  cursor.setPosition(0);
  SetCursor(cursor);
}

int32_t QtTextBox::TextLength() const {
  // characterCount() counts each paragraph break once and one more at the very end.
  return document_.characterCount() - 1 + document_.blockCount() - 1;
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

int32_t QtTextBox::SelStart() const { return ToBox(Cursor().selectionStart()); }

void QtTextBox::SetSelStart(int32_t start) {
  QTextCursor cursor = Cursor();
  cursor.setPosition(ToWidget(std::clamp(start, 0, TextLength()), false));
  SetCursor(cursor);
}

int32_t QtTextBox::SelLength() const {
  const QTextCursor cursor = Cursor();
  return ToBox(cursor.selectionEnd()) - ToBox(cursor.selectionStart());
}

void QtTextBox::SetSelLength(int32_t length) {
  QTextCursor cursor = Cursor();
  const int start = cursor.selectionStart();
  const int32_t end = std::clamp(ToBox(start) + std::max(length, 0), 0, TextLength());
  cursor.setPosition(start);
  cursor.setPosition(ToWidget(end, true), QTextCursor::KeepAnchor);
  SetCursor(cursor);
}

void QtTextBox::SetSelText(const std::string& text) {
  QTextCursor cursor = Cursor();
  cursor.insertText(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
  SetCursor(cursor);
}

}  // namespace quillon
