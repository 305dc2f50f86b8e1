/*
 * Paints the capture window's lamp and icons with QPainter, each onto a transparent square pixmap
 * from Blank. Each icon is drawn once per size on a 32-unit grid scaled to that size, so its 16,
 * 24 and 32 (or 16, 32 and 48) pixel versions share one drawing, and QIcon chooses among them when
 * shown. The lamp is a single pixmap shaded with a radial gradient in the given colour;
 * CaptureWindowIcon reuses the open-lamp green.
 */
#include "ui/capture/Pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace quillon {
namespace {

QPixmap Blank(int size) {
  QPixmap picture(size, size);
  // A new pixmap's pixels are undefined, so without this fill the corners outside the drawn shapes
  // would not be transparent.
  picture.fill(Qt::transparent);
  return picture;
}

}  // namespace

QPixmap LampPicture(const QColor& colour, int size) {
  QPixmap picture = Blank(size);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  // Inset by one pixel so the 1-pixel outline is not clipped at the pixmap's edge.
  const QRectF face(1, 1, size - 2, size - 2);
  // Lit from the upper left, so it reads as a lamp rather than a flat dot.
  QRadialGradient light(face.center() - QPointF(size / 6.0, size / 6.0), size / 1.6);
  // A light tint at the hot spot, the colour itself halfway out and a darker tint at the rim. For
  // size 32 the hot spot sits about 5.3 pixels up and left of the centre, with radius 20.
  light.setColorAt(0, colour.lighter(180));
  light.setColorAt(0.5, colour);
  light.setColorAt(1, colour.darker(160));
  painter.setBrush(light);
  painter.setPen(QPen(colour.darker(220), 1));
  painter.drawEllipse(face);
  return picture;
}

QIcon PropertiesIcon() {
  QIcon icon;
  for (const int size : {16, 24, 32}) {
    QPixmap picture = Blank(size);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The coordinates below are on a 32 by 32 grid; for the 16-pixel version the factor 0.5 halves
    // every shape.
    painter.scale(size / 32.0, size / 32.0);
    // Cable.
    painter.setPen(QPen(QColor(40, 40, 40), 3, Qt::SolidLine, Qt::RoundCap));
    QPainterPath cable(QPointF(4, 28));
    cable.cubicTo(QPointF(4, 16), QPointF(14, 22), QPointF(14, 16));
    painter.drawPath(cable);
    // Connector shell with its pins.
    painter.setPen(QPen(QColor(30, 50, 110), 1.5));
    painter.setBrush(QColor(70, 110, 200));
    painter.drawRoundedRect(QRectF(8, 6, 18, 11), 3, 3);
    painter.setBrush(QColor(230, 230, 230));
    painter.setPen(Qt::NoPen);
    // Four pins 3.7 units apart, starting at 10.5; the last ends at 24, inside the shell's 8..26
    // span.
    for (int pin = 0; pin < 4; ++pin) painter.drawEllipse(QRectF(10.5 + pin * 3.7, 10, 2.4, 2.4));
    // Gear tooth marks: this button sets the port up.
    painter.setPen(QPen(QColor(200, 120, 0), 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(24, 22), QPointF(30, 22));
    painter.drawLine(QPointF(27, 19), QPointF(27, 25));
    icon.addPixmap(picture);
  }
  return icon;
}

QIcon CaptureWindowIcon() {
  QIcon icon;
  for (const int size : {16, 32, 48}) {
    QPixmap picture = Blank(size);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // Same 32-unit grid as in PropertiesIcon, scaled to 16, 32 or 48 pixels.
    painter.scale(size / 32.0, size / 32.0);
    painter.setPen(QPen(QColor(50, 50, 50), 1.5));
    painter.setBrush(QColor(90, 90, 90));
    painter.drawRoundedRect(QRectF(2, 3, 28, 26), 4, 4);
    painter.setBrush(QColor(10, 30, 90));
    // The dark screen inset 3 units inside the grey case.
    painter.drawRect(QRectF(5, 6, 22, 14));
    // An engine-speed trace across the screen.
    painter.setPen(QPen(QColor(90, 220, 255), 1.6));
    QPainterPath trace(QPointF(6, 17));
    trace.cubicTo(QPointF(11, 17), QPointF(13, 8), QPointF(18, 10));
    trace.cubicTo(QPointF(21, 11), QPointF(23, 15), QPointF(26, 9));
    painter.drawPath(trace);
    painter.setPen(Qt::NoPen);
    // A small open-port lamp below the screen, beside a grey bar.
    painter.setBrush(OpenLampColour());
    painter.drawEllipse(QRectF(6, 22.5, 4, 4));
    painter.setBrush(QColor(200, 200, 200));
    painter.drawRect(QRectF(13, 23.5, 12, 2));
    icon.addPixmap(picture);
  }
  return icon;
}

}  // namespace quillon
