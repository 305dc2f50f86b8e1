/*
 * Cuts, for each of the area's two bars, the string-based connection from rangeChanged to the
 * area's private slot. Both cuts are always tried because disconnect is evaluated before the
 * running result, and the result is true only if both succeed.
 */
#include "ui/capture/ScrollBarRelayout.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

namespace quillon {

bool StopScrollBarRelayout(QAbstractScrollArea& area) {
  bool cut = true;
  for (QScrollBar* bar : {area.horizontalScrollBar(), area.verticalScrollBar()})
    cut = QObject::disconnect(bar, SIGNAL(rangeChanged(int, int)), &area,
                              SLOT(_q_showOrHideScrollBars())) &&
          cut;
  return cut;
}

}  // namespace quillon
