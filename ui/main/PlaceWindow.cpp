/*
 * Fits a window's client area to the available rectangle and centres the whole window, frame
 * included, within it.
 */
#include "ui/main/PlaceWindow.h"

#include <algorithm>

namespace quillon {

WindowPlace PlaceWindow(QSize client, QMargins frame, const QRect& available) {
  const int frameWidth = frame.left() + frame.right();
  const int frameHeight = frame.top() + frame.bottom();
  // The client is shrunk to what is left once the frame is taken off. With 1000 available, a frame
  // of 8+8 and a 1200 client, 984 is left, so the outer width is 1000 and the window sits at the
  // rectangle's left edge.
  const QSize fitted(std::clamp(client.width(), 0, std::max(0, available.width() - frameWidth)),
                     std::clamp(client.height(), 0, std::max(0, available.height() - frameHeight)));
  const int outerWidth = fitted.width() + frameWidth;
  const int outerHeight = fitted.height() + frameHeight;
  return {QPoint(available.left() + std::max(0, (available.width() - outerWidth) / 2),
                 available.top() + std::max(0, (available.height() - outerHeight) / 2)),
          fitted};
}

}  // namespace quillon
