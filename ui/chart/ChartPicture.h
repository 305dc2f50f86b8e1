#pragma once

#include <functional>
#include <string>

#include "platform/FileDialogs.h"

class QPainter;
class QRectF;

namespace quillon {

// Draws a picture into the given rectangle of a painter.
using PictureRenderer = std::function<void(QPainter&, const QRectF&)>;

// Writes a picture at print resolution (300 dots per inch, a letter page on its side): a PDF
// when path ends in ".pdf" (any case), a PNG otherwise. The file is replaced only when complete.
// Throws Failure when it cannot be written.
void SaveChartPicture(const std::string& path, const PictureRenderer& render);

// The proposed picture name for a run log: its name with ".png" for its extension.
std::string PictureName(const std::string& runLogPath);

// The save dialog for a picture: the formats SaveChartPicture writes and, when a run log is
// open (openedPath not empty), its picture name.
FileDialogRequest PictureSaveRequest(const std::string& openedPath);

}  // namespace quillon
