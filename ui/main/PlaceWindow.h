#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace quillon {

// Where a window goes: the position of its outer top-left corner and its client size.
struct WindowPlace {
  QPoint position;
  QSize client;
  bool operator==(const WindowPlace&) const = default;
};

// A window of the given client size and frame, centred in the available area of its screen (the
// screen less panels and docks) and shrunk to fit inside it when it is larger, so that no part
// of it, title bar included, starts off the screen.
WindowPlace PlaceWindow(QSize client, QMargins frame, const QRect& available);

}  // namespace quillon
