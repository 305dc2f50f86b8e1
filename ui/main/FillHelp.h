#pragma once

class QListWidget;

namespace quillon {

// Empties the help list and adds every line of the help text, in order.
void FillHelp(QListWidget& lstHelp);

}  // namespace quillon
