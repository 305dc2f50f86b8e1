#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillon {

// The headings of a grid's header text: split at each bar and trimmed of blanks. The empty piece
// after a final bar is no column, so "FRAME | RPM | " gives FRAME and RPM. Two bars side by side
// stand for one bar inside a heading ("A||B | " gives A|B), so a heading from a run log written
// elsewhere that holds a bar keeps its own column.
std::vector<std::string> SplitHeaderText(std::string_view headerText);

// A heading as it goes into a header text: each bar doubled.
std::string HeaderTextOf(std::string_view heading);

}  // namespace quillon
