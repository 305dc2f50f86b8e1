#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quillon {

// Where to cut the first count characters off text without splitting a CR LF line break.
inline size_t CutPoint(std::string_view text, size_t count) {
  if (count >= text.size()) return text.size();
  return count > 0 && text[count - 1] == '\r' && text[count] == '\n' ? count + 1 : count;
}

// The capture window's text box as the received text assembly sees it. Texts are Latin-1 bytes;
// positions count characters from 0.
class TextBox {
 public:
  virtual ~TextBox() = default;
  virtual std::string Text() const = 0;
  virtual void SetText(const std::string& text) = 0;
  // Length of Text(); a box can answer it without copying its whole text.
  virtual int32_t TextLength() const { return static_cast<int32_t>(Text().size()); }
  virtual int32_t SelStart() const = 0;
  virtual void SetSelStart(int32_t start) = 0;  // also empties the selection
  virtual int32_t SelLength() const = 0;
  virtual void SetSelLength(int32_t length) = 0;
  // Replaces the selection with text and leaves the caret after it.
  virtual void SetSelText(const std::string& text) = 0;
  // Drops the first count characters, never half a CR LF line break: a count that ends
  // between the CR and the LF drops the LF too. Where the caret goes is the box's choice; the
  // caller places it afterwards. A box can do this without rebuilding the text it keeps.
  virtual void DropFront(int32_t count) {
    const std::string text = Text();
    SetText(text.substr(CutPoint(text, static_cast<size_t>(std::max<int32_t>(count, 0)))));
  }
};

}  // namespace quillon
