#pragma once

#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "analysis/ChartModel.h"
#include "ui/chart/ChartPicture.h"
#include "ui/chart/PaneChart.h"

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPainter;
class QPushButton;
class QTableWidget;
class QVBoxLayout;

namespace quillon {

struct AppContext;
class PaneView;

// The Chart page: the run table as curves in stacked panes over one frame axis, the column
// list, the cursor readout, a second run laid over the first and the notes that differ. It only
// draws what the analysis library computes from the run tables. Its controls are made when it
// is first rebuilt (first shown, or first drawn for a picture or a run sheet), not with the
// main window.
class ChartPage : public QWidget {
  Q_OBJECT

 public:
  explicit ChartPage(AppContext& context, QWidget* parent = nullptr);

  // The run table (or the compared run) changed: the page is rebuilt, at once when shown,
  // otherwise when it is next shown.
  void RunChanged();

  // Reads the run log at path as the compared run, with the reader's own boxes. A run log that
  // cannot be read leaves the compared run and the page as they were; returns whether it was read.
  bool CompareWith(const std::string& path);

  void cmdCompare_Click();
  void cmdClearCompare_Click();
  void cmdSavePicture_Click();

  // Draws the panes, with the compared run when one is shown, into target (a picture, a page).
  void RenderPanes(QPainter& painter, const QRectF& target);

  // Puts the cursor on a frame; none hides it.
  void ShowFrame(std::optional<double> frame);
  // Draws the panes as shown, brought up to date first.
  PictureRenderer PanesPicture();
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
  void BuildColumnList();
  void BuildPanes();
  void ShowNotesDifference();
  void SetCursorFrame(std::optional<double> frame);
  void UpdateReadout();
  void ZoomTo(FrameRange range);
  void AlignPanes();
  void AlignPanesLater();
  FrameRange WholeRun() const;
  void ColumnTicked(QListWidgetItem* item);
  const RunTable* Compared() const;

  AppContext& context_;
  ChartModel model_;
  bool stale_ = true;
  bool alignQueued_ = false;
  FrameRange shownRange_;
  std::optional<double> cursorFrame_;
  std::vector<PaneView*> panes_;

  QPushButton* cmdCompare_ = nullptr;
  QPushButton* cmdClearCompare_ = nullptr;
  QPushButton* cmdSavePicture_ = nullptr;
  QLabel* lblRuns_ = nullptr;
  QWidget* paneArea_ = nullptr;
  QVBoxLayout* paneLayout_ = nullptr;
  QLabel* lblHint_ = nullptr;
  QListWidget* lstColumns_ = nullptr;
  QTableWidget* tblReadout_ = nullptr;
  QListWidget* lstNotesDifference_ = nullptr;
};

}  // namespace quillon
