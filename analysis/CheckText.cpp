/*
 * Builds pieces of the checks' sentences: lists, quoted notes converted from Windows-1252 to
 * UTF-8, and frame spans.
 */
#include "analysis/CheckText.h"

#include <algorithm>

#include "analysis/Utf8.h"
#include "core/Windows1252.h"

namespace quillon {

std::string ListText(const std::vector<std::string>& items, size_t shown) {
  const size_t listed = std::min(items.size(), shown);
  const size_t more = items.size() - listed;
  std::string text;
  for (size_t i = 0; i < listed; ++i) {
    // The last shown item gets " and " only when nothing is cut off; otherwise the tally carries
    // the "and". With shown = 2, items 3, 7 and 9 give "3, 7 and 1 more".
    if (i > 0) text += i + 1 == listed && more == 0 ? " and " : ", ";
    text += items[i];
  }
  if (more > 0) text += " and " + std::to_string(more) + " more";
  return text;
}

std::string QuotedNote(std::string_view note) {
  std::string text = "\"";
  for (const char byte : note)
    AppendUtf8(text, Windows1252Character(static_cast<unsigned char>(byte)));
  return text + "\"";
}

std::string FrameSpanText(std::string_view first, std::string_view last) {
  // A leading minus on either end switches to " to ", so "-30–-22" is never written.
  const bool signs = first.starts_with('-') || last.starts_with('-');
  return std::string(first) + (signs ? " to " : "–") + std::string(last);
}

}  // namespace quillon
