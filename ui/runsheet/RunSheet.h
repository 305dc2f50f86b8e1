#pragma once

#include <QPageSize>
#include <QString>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "analysis/FindPeaks.h"
#include "core/RunNotes.h"

class QPainter;
class QRectF;
class QWidget;

namespace quillon {

class Reporter;

// One run on one page, for the trailer wall or the tuner: the notes as shown now, the file
// name, the peaks of its engine data and, when the chart page can draw them, the chart panes.
struct RunSheet {
  RunNotes notes;
  std::string fileName;  // empty for a run not saved yet
  RunPeaks peaks;
  std::function<void(QPainter&, const QRectF&)> panes;  // empty: no chart on the sheet
  // The texts of the findings of the checks, worst first (UTF-8), and the day the limits they
  // were checked against were last changed (mm-dd-yyyy; empty for the default limits).
  std::vector<std::string> findings;
  std::string limitsChangedOn;
};

// What the sheet says, in the order it is laid out; the painter only places it.
struct RunSheetText {
  QString title;                                   // car, date, time, file name
  QString heading;                                 // the title's car, date and time, drawn large
  QString fileName;                                // drawn after them
  std::vector<std::pair<QString, QString>> slip;   // the time slip, label and figure
  std::vector<std::pair<QString, QString>> setUp;  // the car's set-up, label and value
  // The weather notes that hold text, label and note, and the air they give (SheetWeather).
  std::vector<std::pair<QString, QString>> weather;
  std::vector<QString> air;
  std::vector<QString> lines;                      // the free-text lines that hold text
  std::vector<std::pair<QString, QString>> peaks;  // heading and value
  // The findings, worst first, at most kSheetFindings with a line saying how many more; or the
  // one sentence that there were none, naming the limits.
  std::vector<QString> checks;
};
inline constexpr size_t kSheetFindings = 6;
RunSheetText SheetText(const RunSheet& sheet);

// Draws the sheet into page (the printable area, in the painter's units).
void PaintRunSheet(QPainter& painter, const QRectF& page, const RunSheet& sheet);

// The paper the sheet is laid out for: the default printer's, else Letter where the locale
// measures in inches and A4 elsewhere.
QPageSize SheetPageSize();

// The system print dialog, then the sheet on the chosen printer. False when cancelled.
bool PrintRunSheet(QWidget* parent, const RunSheet& sheet);

// The sheet as a one-page PDF at path, written whole or not at all; a failure is reported
// under "cmdSavePdf_Click" and gives false.
bool SaveRunSheetPdf(const std::string& path, const RunSheet& sheet, Reporter& reporter);

}  // namespace quillon
