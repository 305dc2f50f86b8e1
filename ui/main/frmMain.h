#pragma once

#include <string>

#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "app/AppContext.h"
#include "platform/MessageBoxes.h"
#include "platform/qt/QtGridView.h"
#include "ui/main/ChartSlot.h"
#include "ui/main/TabStrip.h"
#include "ui/notes/NotesPage.h"
#include "ui/runsheet/RunSheet.h"

namespace quillon {

// The main window: the tab strip with the Run Log, Notes and Help pages. It lays out the
// controls and forwards their events; the work lives in FillGrid, the note boxes and FillHelp.
class frmMain : public QWidget {
  Q_OBJECT

 public:
  explicit frmMain(AppContext& context, QWidget* parent = nullptr);

  // Shows the run table in the grid.
  void FillGrid();

  void cmdOpen_Click();
  // Open's steps after the dialog: for a path from the command line or the logbook as well.
  void OpenRunLog(const std::string& path);
  // Lays the run log at path over the current run on the Chart page, as Compare does, and shows
  // that page when it was read.
  void CompareWith(const std::string& path);
  void cmdSave_Click();
  void TabStrip1_Click();
  // Shows the logbook window, reading its folder the first time.
  void cmdLogbook_Click();
  // The run sheet of the run shown, with the notes as the note boxes hold them now.
  RunSheet CurrentRunSheet() const;
  void cmdPrint_Click();
  void cmdSavePdf_Click();
  // The Notes page, made the first time it is needed: its 35 boxes are most of what building the
  // window costs. Until then the boxes could only have held the notes as they are stored.
  NotesPage& Notes();

  // --- Capture hand-off to and from the capture window. ---
  void cmdCapture_Click();
  void CaptureCompleteTimer_Timer();
  // --- end of capture hand-off ---

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Form_Load();
  void Form_Resize();
  // True when closing must stop: the user kept the window, or the unsaved run was not saved.
  bool Form_QueryUnload();
  // The note boxes into the notes; a change is unsaved work that Save then writes.
  void StoreNotes();
  QString Caption(const std::string& path) const;

  AppContext& context_;
  std::string title_;
  bool capturedRun_ = false;  // the run shown came from a capture, not from a file

  // Controls, in the order they stack: the pages lie on the tab strip's client area.
  TabStrip* TabStrip1 = new TabStrip(this);
  QWidget* picRunLog = new QWidget(this);
  QPushButton* cmdCapture = new QPushButton(QStringLiteral("Capture"), picRunLog);
  QPushButton* cmdOpen = new QPushButton(QStringLiteral("Open"), picRunLog);
  QPushButton* cmdSave = new QPushButton(QStringLiteral("Save"), picRunLog);
  QPushButton* cmdLogbook = new QPushButton(QStringLiteral("Logbook…"), picRunLog);
  QPushButton* cmdPrint = new QPushButton(QStringLiteral("Print…"), picRunLog);
  QPushButton* cmdSavePdf = new QPushButton(QStringLiteral("Save as PDF…"), picRunLog);
  QtGridView* ubGrid1 = new QtGridView(picRunLog);
  NotesPage* picNotes = nullptr;  // see Notes()
  QWidget* picHelp = new QWidget(this);
  QListWidget* lstHelp = new QListWidget(picHelp);
  ChartSlot* picChart = new ChartSlot(context_, this);
  QTimer CaptureCompleteTimer{this};
  QPointer<QWidget> logbook_;
};

}  // namespace quillon
