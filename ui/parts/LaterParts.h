#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/AppContext.h"
#include "ui/runsheet/RunSheet.h"

namespace quillon {

// What the main window asks of the Chart page.
class ChartTab {
 public:
  virtual ~ChartTab() = default;

  virtual QWidget& Widget() = 0;
  // Called with the first run table row (from 1) at a frame clicked on the panes.
  virtual void OnRowClicked(std::function<void(int row)> clicked) = 0;
  // The run table (or the compared run) changed.
  virtual void RunChanged() = 0;
  // Reads the run log at path as the compared run; false (the reader has said why) leaves the
  // compared run as it was.
  virtual bool CompareWith(const std::string& path) = 0;
  // Puts the cursor on a frame (none hides it), as a click on the grid's row of that frame does.
  virtual void ShowFrame(std::optional<double> frame) = 0;
  // Draws the panes as they are shown (brought up to date first) into a rectangle of a painter.
  virtual std::function<void(QPainter&, const QRectF&)> PanesPicture() = 0;
};

// What the logbook asks of the main window.
struct LogbookActions {
  std::function<void(const std::string& path)> open;  // the Open command's steps
  // Opens first and lays second over it on the chart page; empty when there is no chart page.
  std::function<void(const std::string& first, const std::string& second)> compare;
};

// The pages and windows the first window does not show: the Chart page, the logbook and the run
// sheet. They need Qt's chart, print and thread libraries, so the program loads them on first
// use and starts without them; the tests link them in.
class LaterParts {
 public:
  virtual ~LaterParts() = default;

  virtual std::unique_ptr<ChartTab> MakeChartTab(AppContext& context, QWidget& parent) = 0;
  // Shows a new logbook window (deleted on close) and starts reading its folder.
  virtual QWidget* OpenLogbook(AppContext& context, LogbookActions actions, QWidget& parent) = 0;
  // The system print dialog, then the sheet on the chosen printer. False when cancelled.
  virtual bool PrintRunSheet(QWidget& parent, const RunSheet& sheet) = 0;
  // The sheet as a one-page PDF at path; a failure is reported and gives false.
  virtual bool SaveRunSheetPdf(const std::string& path, const RunSheet& sheet,
                               Reporter& reporter) = 0;
};

}  // namespace quillon
