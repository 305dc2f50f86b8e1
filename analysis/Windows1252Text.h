#pragma once

#include <string>
#include <string_view>

namespace quillon {

// UTF-8 text in the notes' code page (core/Windows1252.h), so that it sits beside the notes in one
// logbook row, its filter and its export. A character the code page lacks becomes '?'.
std::string Windows1252FromUtf8(std::string_view text);

}  // namespace quillon
