#pragma once

#include <cstdint>
#include <string>

namespace quillon {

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
};

}  // namespace quillon
