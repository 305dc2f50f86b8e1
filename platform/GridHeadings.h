#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillon {

// The headings of a grid's header text: split at each bar and trimmed of blanks. The empty piece
// after a final bar is no column, so "FRAME | RPM | " gives FRAME and RPM.
std::vector<std::string> SplitHeaderText(std::string_view headerText);

}  // namespace quillon
