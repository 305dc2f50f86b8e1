#pragma once

#include <QWidget>
#include <optional>
#include <string>

#include "analysis/ChartModel.h"
#include "ui/chart/ChartPicture.h"
#include "ui/chart/ChartScene.h"

class QLabel;
class QPainter;
class QPushButton;

namespace quillon {

struct AppContext;
class PaneStack;
class SidePanel;

// The Chart page: the run table as curves in stacked panes over one frame axis, the column
// list, the cursor readout, a second run laid over the first and the notes that differ. It only
// draws what the analysis library computes from the run tables. Its controls are made when it
// is first rebuilt (first shown, or first drawn for a picture or a run sheet), not with the
// main window.
class ChartPage : public QWidget {
  Q_OBJECT

 public:
  explicit ChartPage(AppContext& context, QWidget* parent = nullptr);
  ~ChartPage() override;

  // The run table (or the compared run) changed: the page is rebuilt, at once when shown,
  // otherwise when it is next shown.
  void RunChanged();

  // Reads the run log at path as the compared run, with the reader's own boxes. A run log that
  // cannot be read leaves the compared run and the page as they were; returns whether it was read.
  bool CompareWith(const std::string& path);

  void cmdCompare_Click();
  void cmdClearCompare_Click();
  void cmdSavePicture_Click();
  // Opens the Limits… dialog; after OK the run is checked again.
  void cmdLimits_Click();

  // Draws the panes, with the compared run when one is shown, into target (a picture, a page).
  void RenderPanes(QPainter& painter, const QRectF& target);
  // The same drawing as a function for a picture or a run sheet: the scene draws the panes as
  // they are when it is called.
  PictureRenderer PanesPicture();

  // Puts the cursor on a frame; none hides it.
  void ShowFrame(std::optional<double> frame);
  std::optional<double> CursorFrame() const { return cursorFrame_; }

 signals:
  // A frame was clicked; row is the first current run row at that frame (from 1).
  void RowClicked(int row);

 public:
  void setVisible(bool visible) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildControls();
  void Rebuild();
  // The scene, rebuilt first when the run changed since.
  const ChartScene& UpToDateScene();
  void ColumnTicked(size_t index, bool shown);
  void SetCursorFrame(std::optional<double> frame);
  void UpdateReadout();
  // Checks the run with the stored limits: the list beside the readout and the panes' shading.
  void RunChecks();
  void MoveToFrame(double frame);
  const RunTable* Compared() const;

  AppContext& context_;
  ChartScene scene_;
  bool stale_ = true;
  std::optional<double> cursorFrame_;

  QPushButton* cmdCompare = nullptr;  // made first: the controls are built when it is there
  QPushButton* cmdClearCompare = nullptr;
  QLabel* lblRuns = nullptr;
  SidePanel* side_ = nullptr;
  PaneStack* panes_ = nullptr;
};

}  // namespace quillon
