#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>

namespace quillon {

// The capture window's pictures, painted at run time so the program ships no image files.

// A round lamp: green when the port is open, red when it is closed.
QPixmap LampPicture(const QColor& colour, int size = 32);
inline QColor OpenLampColour() { return QColor(0, 176, 0); }
inline QColor ClosedLampColour() { return QColor(208, 0, 0); }

// The tool bar button that opens the port settings: a plug with its cable.
QIcon PropertiesIcon();

// The capture window's own icon: a scanner screen with a trace.
QIcon CaptureWindowIcon();

}  // namespace quillon
