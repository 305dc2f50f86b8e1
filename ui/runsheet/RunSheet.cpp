#include "ui/runsheet/RunSheet.h"

#include <QBuffer>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

#include "analysis/LogbookColumns.h"
#include "core/AppTitle.h"
#include "core/Failure.h"
#include "core/Guard.h"
#include "core/ReplaceFile.h"
#include "platform/qt/QtText.h"
#include "platform/qt/Windows1252.h"
#include "ui/runsheet/SheetWeather.h"

namespace quillon {
namespace {

QString Peak(const std::optional<double>& value) {
  return value ? QString::fromStdString(NumberText(*value)) : QStringLiteral("-");
}

// The sheet is laid out on a page 1000 units wide, whatever the paper and the printer's dots.
constexpr double kWidth = 1000;

QFont Face(double pixels, bool bold = false) {
  QFont font;
  font.setPixelSize(static_cast<int>(pixels));
  font.setBold(bold);
  return font;
}

// Label and value pairs in rows, the labels in grey; returns the height used.
double PaintPairs(QPainter& painter, const QRectF& area,
                  const std::vector<std::pair<QString, QString>>& pairs, double labelWidth,
                  double rowHeight, bool alignValuesRight) {
  double y = area.top();
  for (const auto& [label, value] : pairs) {
    painter.setFont(Face(14));
    painter.setPen(Qt::darkGray);
    painter.drawText(QRectF(area.left(), y, labelWidth, rowHeight), Qt::AlignVCenter, label);
    painter.setFont(Face(15, true));
    painter.setPen(Qt::black);
    const QRectF valueRect(area.left() + labelWidth, y, area.width() - labelWidth, rowHeight);
    painter.drawText(valueRect,
                     Qt::AlignVCenter | (alignValuesRight ? Qt::AlignRight : Qt::AlignLeft),
                     painter.fontMetrics().elidedText(value, Qt::ElideRight,
                                                      static_cast<int>(valueRect.width())));
    y += rowHeight;
  }
  return y - area.top();
}

// Label and value pairs one after the other, each as wide as it needs, a new row when the next
// does not fit, so that short notes take little room and a long one is not cut; returns the
// height used.
double PaintFlow(QPainter& painter, const QRectF& area,
                 const std::vector<std::pair<QString, QString>>& pairs, double rowHeight) {
  constexpr double kLabelGap = 8, kPairGap = 28;
  double x = area.left(), y = area.top();
  for (const auto& [label, value] : pairs) {
    painter.setFont(Face(14));
    const double labelWidth = painter.fontMetrics().horizontalAdvance(label) + kLabelGap;
    painter.setFont(Face(15, true));
    // A little over: the eliding measures in whole units and would cut an exact fit.
    const double valueWidth = painter.fontMetrics().horizontalAdvance(value) + 4;
    if (x > area.left() && x + labelWidth + valueWidth > area.right()) {
      x = area.left();
      y += rowHeight;
    }
    const double width = std::min(labelWidth + valueWidth, area.right() - x);
    PaintPairs(painter, QRectF(x, y, width, 0), {{label, value}}, labelWidth, rowHeight, false);
    x += width + kPairGap;
  }
  return pairs.empty() ? 0 : y + rowHeight - area.top();
}

// Lines of what the air comes to: "label: figure" with the label in grey as the pairs have it,
// a sentence without a figure in black; returns the height used.
double PaintAir(QPainter& painter, const QRectF& area, const std::vector<QString>& lines) {
  constexpr double kLineHeight = 22;
  double y = area.top();
  for (const QString& line : lines) {
    const qsizetype colon = line.indexOf(QStringLiteral(": "));
    double x = area.left();
    if (colon >= 0) {
      const QString label = line.left(colon + 1);
      painter.setFont(Face(14));
      painter.setPen(Qt::darkGray);
      painter.drawText(QRectF(x, y, area.width(), kLineHeight), Qt::AlignVCenter, label);
      x += painter.fontMetrics().horizontalAdvance(label + u' ');
    }
    painter.setFont(Face(15, colon >= 0));
    painter.setPen(Qt::black);
    const QRectF rest(x, y, area.right() - x, kLineHeight);
    painter.drawText(
        rest, Qt::AlignVCenter,
        painter.fontMetrics().elidedText(line.mid(colon >= 0 ? colon + 2 : 0), Qt::ElideRight,
                                         static_cast<int>(rest.width())));
    y += kLineHeight;
  }
  return y - area.top();
}

constexpr double kLineHeight = 22;

// A heading with lines of text beside it, at least one row; returns where it ends.
double PaintBlock(QPainter& painter, const QRectF& area, const QString& heading,
                  const std::vector<QString>& lines, double pixels) {
  constexpr double kHeadingWidth = 100;
  painter.setFont(Face(17, true));
  painter.setPen(Qt::black);
  painter.drawText(QRectF(area.left(), area.top(), kHeadingWidth, kLineHeight), Qt::AlignVCenter,
                   heading);
  painter.setFont(Face(pixels));
  const double width = area.width() - kHeadingWidth;
  double y = area.top();
  for (const QString& line : lines) {
    painter.drawText(
        QRectF(area.left() + kHeadingWidth, y, width, kLineHeight), Qt::AlignVCenter,
        painter.fontMetrics().elidedText(line, Qt::ElideRight, static_cast<int>(width)));
    y += kLineHeight;
  }
  return lines.empty() ? y + kLineHeight : y;
}

}  // namespace

RunSheetText SheetText(const RunSheet& sheet) {
  const RunNotes& n = sheet.notes;
  RunSheetText text;
  QStringList title;
  for (const std::string* part : {&n.Car, &n.Date, &n.Time})
    if (!part->empty()) title << FromWindows1252(*part);
  text.heading = title.join(QStringLiteral("   "));
  text.fileName = sheet.fileName.empty() ? QStringLiteral("(not saved)") : FromPath(sheet.fileName);
  title << text.fileName;
  text.title = title.join(QStringLiteral("   "));
  text.slip = {{"Dial", FromWindows1252(n.QtrDial)},    {"R/T", FromWindows1252(n.QtrReactionTime)},
               {"60'", FromWindows1252(n.Qtr60ft)},     {"330'", FromWindows1252(n.Qtr330ft)},
               {"1/8", FromWindows1252(n.Qtr8th)},      {"1/8 MPH", FromWindows1252(n.Qtr8thMPH)},
               {"1000'", FromWindows1252(n.Qtr1000ft)}, {"1/4", FromWindows1252(n.QtrTime)},
               {"1/4 MPH", FromWindows1252(n.QtrMPH)}};
  text.setUp = {{"Engine", FromWindows1252(n.Engine)},
                {"Head", FromWindows1252(n.Head)},
                {"Transmission", FromWindows1252(n.Transmission)},
                {"Turbo", FromWindows1252(n.Turbo)},
                {"Intercooler", FromWindows1252(n.Intercooler)},
                {"Tires", FromWindows1252(n.Tires)},
                {"EGT", FromWindows1252(n.EGT)},
                {"Base Timing", FromWindows1252(n.BaseTiming)},
                {"BaseFP", FromWindows1252(n.BaseFuelPressure)},
                {"Cam Timing", FromWindows1252(n.CamTiming)},
                {"Calibration", FromWindows1252(n.Calibration)},
                {"PlugsAndGap", FromWindows1252(n.PlugsAndGap)},
                {"Target Boost", FromWindows1252(n.TargetBoost)},
                {"DynoFile", FromWindows1252(n.DynoFile)}};
  SheetWeather weather = SheetWeatherOf(n);
  text.weather = std::move(weather.notes);
  text.air = std::move(weather.air);
  for (const std::string* line :
       {&n.Line1, &n.Line2, &n.Line3, &n.Line4, &n.Line5, &n.Line6, &n.Line7, &n.Line8, &n.Line9})
    if (!line->empty()) text.lines.push_back(FromWindows1252(*line));
  const size_t shown =
      sheet.findings.size() > kSheetFindings ? kSheetFindings - 1 : sheet.findings.size();
  for (size_t i = 0; i < shown; ++i)
    text.checks.push_back(QString::fromStdString(sheet.findings[i]));
  if (shown < sheet.findings.size()) {
    text.checks.push_back(
        QStringLiteral("and %1 more findings").arg(sheet.findings.size() - shown));
  }
  if (sheet.findings.empty()) {
    text.checks.push_back(sheet.limitsChangedOn.empty()
                              ? QStringLiteral("No findings with the default limits")
                              : QStringLiteral("No findings with the limits of ") +
                                    QString::fromStdString(sheet.limitsChangedOn));
  }
  const RunPeaks& p = sheet.peaks;
  text.peaks = {{"Peak BOOST", Peak(p.boost)},     {"Peak RPM", Peak(p.rpm)},
                {"Max KNK#", Peak(p.knockRetard)}, {"Peak INJ DC", Peak(p.dutyCycle)},
                {"Min O2", Peak(p.o2Low)},         {"Max O2", Peak(p.o2High)}};
  return text;
}

void PaintRunSheet(QPainter& painter, const QRectF& page, const RunSheet& sheet) {
  const RunSheetText text = SheetText(sheet);
  painter.save();
  painter.translate(page.topLeft());
  const double scale = page.width() / kWidth;
  painter.scale(scale, scale);
  const double height = page.height() / scale;
  const QPen frame(Qt::black, 1.5);

  // Title line: car, date and time large, the file name after them.
  painter.setFont(Face(26, true));
  const QString heading = painter.fontMetrics().elidedText(text.heading, Qt::ElideRight, 640);
  const double headingWidth = painter.fontMetrics().horizontalAdvance(heading);
  painter.drawText(QRectF(0, 0, kWidth, 40), Qt::AlignLeft | Qt::AlignVCenter, heading);
  painter.setFont(Face(16));
  const double nameLeft = headingWidth + 24;
  painter.drawText(QRectF(nameLeft, 0, kWidth - nameLeft, 40), Qt::AlignRight | Qt::AlignVCenter,
                   painter.fontMetrics().elidedText(text.fileName, Qt::ElideMiddle,
                                                    static_cast<int>(kWidth - nameLeft)));
  painter.setPen(frame);
  painter.drawLine(QPointF(0, 46), QPointF(kWidth, 46));

  // The time slip as a box, the set-up in two columns beside it.
  const double top = 62, row = 24;
  const QRectF slip(0, top, 250, 40 + row * static_cast<double>(text.slip.size()));
  painter.setPen(frame);
  painter.drawRect(slip);
  painter.setFont(Face(17, true));
  painter.drawText(QRectF(12, top + 6, 226, 26), Qt::AlignVCenter, QStringLiteral("Time slip"));
  PaintPairs(painter, QRectF(12, top + 36, 226, 0), text.slip, 90, row, true);
  const size_t half = (text.setUp.size() + 1) / 2;
  const std::vector<std::pair<QString, QString>> left(text.setUp.begin(),
                                                      text.setUp.begin() + half);
  const std::vector<std::pair<QString, QString>> right(text.setUp.begin() + half, text.setUp.end());
  painter.setFont(Face(17, true));
  painter.drawText(QRectF(280, top + 6, 300, 26), Qt::AlignVCenter, QStringLiteral("Set-up"));
  PaintPairs(painter, QRectF(280, top + 36, 340, 0), left, 115, row, false);
  PaintPairs(painter, QRectF(640, top + 36, 360, 0), right, 115, row, false);

  // The weather under the set-up, beside the slip: its notes side by side, then the air.
  double y = slip.bottom();
  if (!text.weather.empty() || !text.air.empty()) {
    double weatherTop = top + 36 + row * static_cast<double>(half) + 12;
    painter.setFont(Face(17, true));
    painter.setPen(Qt::black);
    painter.drawText(QRectF(280, weatherTop, 300, 26), Qt::AlignVCenter, QStringLiteral("Weather"));
    weatherTop += 30;
    weatherTop += PaintFlow(painter, QRectF(280, weatherTop, kWidth - 280, 0), text.weather, row);
    weatherTop += PaintAir(painter, QRectF(280, weatherTop, kWidth - 280, 0), text.air);
    y = std::max(y, weatherTop);
  }

  // The free-text lines under the slip and the weather, then the checks in a box, each with its
  // heading beside its lines: the chart below keeps the room it had before the checks.
  y += 14;
  y = PaintBlock(painter, QRectF(0, y, kWidth, 0), QStringLiteral("Notes"), text.lines, 15);
  y += 6;
  const double checksHeight = kLineHeight * static_cast<double>(text.checks.size()) + 4;
  painter.setPen(frame);
  painter.drawRect(QRectF(0, y, kWidth, checksHeight));
  PaintBlock(painter, QRectF(8, y + 2, kWidth - 16, 0), QStringLiteral("Checks"), text.checks,
             14);  // a finding is a long sentence
  y += checksHeight;

  // The peaks as one compact table at the foot, the chart panes between.
  const double peaksTop = height - 80;
  const double cell = kWidth / static_cast<double>(text.peaks.size());
  painter.setPen(frame);
  painter.drawRect(QRectF(0, peaksTop, kWidth, 60));
  painter.drawLine(QPointF(0, peaksTop + 28), QPointF(kWidth, peaksTop + 28));
  for (size_t i = 0; i < text.peaks.size(); ++i) {
    const double x = cell * static_cast<double>(i);
    if (i > 0) painter.drawLine(QPointF(x, peaksTop), QPointF(x, peaksTop + 60));
    painter.setFont(Face(14));
    painter.drawText(QRectF(x, peaksTop, cell, 28), Qt::AlignCenter, text.peaks[i].first);
    painter.setFont(Face(16, true));
    painter.drawText(QRectF(x, peaksTop + 28, cell, 32), Qt::AlignCenter, text.peaks[i].second);
  }
  const QRectF panes(0, y + 12, kWidth, peaksTop - y - 24);
  if (sheet.panes && panes.height() > 100) {
    painter.save();
    sheet.panes(painter, panes);
    painter.restore();
  }
  painter.setFont(Face(11));
  painter.setPen(Qt::darkGray);
  painter.drawText(QRectF(0, height - 16, kWidth, 16), Qt::AlignRight | Qt::AlignVCenter,
                   QString::fromLatin1(ApplicationTitle()));
  painter.restore();
}

QPageSize SheetPageSize() {
  const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
  if (!printer.isNull() && printer.defaultPageSize().isValid()) return printer.defaultPageSize();
  return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize(QPageSize::Letter)
                                                                    : QPageSize(QPageSize::A4);
}

bool PrintRunSheet(QWidget* parent, const RunSheet& sheet) {
  // At screen resolution the pages' point sizes match the layout; the output stays vector.
  QPrinter printer(QPrinter::ScreenResolution);
  QPrintDialog dialog(&printer, parent);
  dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
  if (dialog.exec() != QDialog::Accepted) return false;
  QPainter painter(&printer);
  PaintRunSheet(painter, QRectF(painter.viewport()), sheet);
  return true;
}

bool SaveRunSheetPdf(const std::string& path, const RunSheet& sheet, Reporter& reporter) {
  return Guard(reporter, "cmdSavePdf_Click", [&] {
    // Drawn in memory and written in one go, so a failed write leaves no half a file behind.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
      QPdfWriter writer(&pdf);
      writer.setPageSize(SheetPageSize());
      writer.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
      writer.setResolution(96);  // as the printer: point sizes match the layout
      writer.setTitle(SheetText(sheet).title);
      writer.setCreator(QString::fromLatin1(ApplicationTitle()));
      QPainter painter;
      if (!painter.begin(&writer)) throw Failure(Failure::kInvalidArgument, "No PDF page");
      PaintRunSheet(painter, QRectF(painter.viewport()), sheet);
    }
    ReplaceFile(path,
                std::string_view(pdf.data().constData(), static_cast<size_t>(pdf.data().size())));
  });
}

}  // namespace quillon
