/*
 * Writes the chart to a file as a landscape PDF page or a PNG image, chosen by the path's
 * extension, and builds the save dialog request that proposes a picture name. Both formats draw
 * through the given renderer at 300 dots per inch with 0.4 inch margins. QSaveFile replaces the
 * target only on commit, so a failed render or write leaves any existing file untouched.
 */
#include "ui/chart/ChartPicture.h"

#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <cerrno>

#include "core/FileFailure.h"
#include "platform/qt/QtText.h"

namespace quillon {
namespace {

// Both formats share one resolution: the PNG is 11 × 300 = 3300 by 8.5 × 300 = 2550 pixels.
constexpr int kDotsPerInch = 300;
constexpr double kPageWidthInches = 11;
constexpr double kPageHeightInches = 8.5;
constexpr double kMarginInches = 0.4;
// The system's reason when it gave one, else the general file access failure.
Failure WriteFailure() { return FileFailure(errno); }

void WritePdf(QSaveFile& file, const PictureRenderer& render) {
  QPdfWriter writer(&file);
  writer.setResolution(kDotsPerInch);
  writer.setPageLayout(QPageLayout(
      QPageSize(QPageSize::Letter), QPageLayout::Landscape,
      QMarginsF(kMarginInches, kMarginInches, kMarginInches, kMarginInches), QPageLayout::Inch));
  QPainter painter;
  if (!painter.begin(&writer)) throw WriteFailure();
  // The writer's size already lies inside the page layout's margins, so the target starts at 0,0;
  // the PNG adds its margins itself.
  render(painter, QRectF(QPointF(0, 0), QSizeF(writer.width(), writer.height())));
  painter.end();
}

void WritePng(QSaveFile& file, const PictureRenderer& render) {
  QImage image(static_cast<int>(kPageWidthInches * kDotsPerInch),
               static_cast<int>(kPageHeightInches * kDotsPerInch), QImage::Format_RGB32);
  image.fill(Qt::white);
  // 300 / 0.0254 = 11811.02, rounded to 11811 dots per metre, so viewers read the image as 300
  // dpi.
  const int dotsPerMetre = static_cast<int>(kDotsPerInch / 0.0254 + 0.5);
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const double margin = kMarginInches * kDotsPerInch;
    render(painter,
           QRectF(margin, margin, image.width() - 2 * margin, image.height() - 2 * margin));
  }
  if (!image.save(&file, "PNG")) throw WriteFailure();
}

}  // namespace

void SaveChartPicture(const std::string& path, const PictureRenderer& render) {
  QSaveFile file(FromPath(path));
  // errno is cleared so an old value is not given as the reason.
  errno = 0;
  if (!file.open(QIODevice::WriteOnly)) throw WriteFailure();
  // Only a pdf suffix in any case, as in "run.PDF", writes a PDF; any other suffix or none writes
  // a PNG.
  if (QFileInfo(file.fileName()).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0) {
    WritePdf(file, render);
  } else {
    WritePng(file, render);
  }
  errno = 0;
  if (!file.commit()) throw WriteFailure();
}

std::string PictureName(const std::string& runLogPath) {
  const size_t slash = runLogPath.find_last_of('/');
  const size_t dot = runLogPath.find_last_of('.');
  // "/runs/a.dat" gives "/runs/a.png"; in "/runs.v2/a" the dot lies before the slash, giving
  // "/runs.v2/a.png".
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return (hasExtension ? runLogPath.substr(0, dot) : runLogPath) + ".png";
}

FileDialogRequest PictureSaveRequest(const std::string& openedPath) {
  FileDialogRequest request;
  request.title = "Picture File to Save...";
  request.filter = "PNG Picture (*.png)|*.png|PDF Document (*.pdf)|*.pdf";
  request.promptOverwrite = true;
  // With no opened run log the dialog proposes no name.
  if (!openedPath.empty()) request.proposedName = PictureName(openedPath);
  return request;
}

}  // namespace quillon
