/*
 * Refills the help list box with the fixed help lines, replacing what it held.
 */
#include "ui/main/FillHelp.h"

#include <QListWidget>

#include "core/HelpText.h"

namespace quillon {

void FillHelp(QListWidget& lstHelp) {
  lstHelp.clear();
  for (const std::string_view line : kHelpLines) {
    lstHelp.addItem(QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size())));
  }
}

}  // namespace quillon
