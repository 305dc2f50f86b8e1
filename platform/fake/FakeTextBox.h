/*
 * Keeps text, caret and selection length itself, clamping every position to the text so that none
 * points past its end.
 */
#pragma once

#include <algorithm>
#include <string>

#include "platform/TextBox.h"

namespace quillon {

// The capture window's text box in memory: text, caret and selection as a text box keeps them.
class FakeTextBox : public TextBox {
 public:
  std::string Text() const override { return text_; }
  void SetText(const std::string& text) override {
    text_ = text;
    start_ = 0;
    length_ = 0;
  }
  int32_t SelStart() const override { return start_; }
  void SetSelStart(int32_t start) override {
    start_ = std::clamp(start, 0, Size());
    length_ = 0;
  }
  int32_t SelLength() const override { return length_; }
  // The selection cannot run past the end: in "abcdef" with the caret at 4, a length of 9 becomes
  // 2.
  void SetSelLength(int32_t length) override { length_ = std::clamp(length, 0, Size() - start_); }
  void SetSelText(const std::string& text) override {
    // With "abcdef", caret 2 and length 3, inserting "X" gives "abXf" with the caret at 3.
    text_.replace(static_cast<size_t>(start_), static_cast<size_t>(length_), text);
    start_ += static_cast<int32_t>(text.size());
    length_ = 0;
  }

 private:
  int32_t Size() const { return static_cast<int32_t>(text_.size()); }

  std::string text_;
  int32_t start_ = 0;
  int32_t length_ = 0;
};

}  // namespace quillon
