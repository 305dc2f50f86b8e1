#include "ui/main/frmMain.h"

#include <algorithm>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QItemSelectionModel>
#include <QScreen>

#include "analysis/Checks.h"
#include "analysis/FindPeaks.h"
#include "analysis/FreshSaveName.h"
#include "core/AppTitle.h"
#include "core/CalculateColumns.h"
#include "core/Guard.h"
#include "core/Module1.h"
#include "core/ProposedSaveName.h"
#include "core/RunLogFile.h"
#include "core/RunNotes.h"
#include "core/RunTable.h"
#include "platform/AskBeforeClosing.h"
#include "platform/Clock.h"
#include "platform/FileDialogs.h"
#include "platform/FillGrid.h"
#include "platform/qt/QtText.h"
#include "platform/qt/SansSerifFont.h"
#include "platform/settings/LimitsSection.h"
#include "ui/capture/frmTerminal.h"
#include "ui/common/ControlName.h"
#include "ui/common/NoteMoment.h"
#include "ui/common/Twips.h"
#include "ui/main/CheckFlags.h"
#include "ui/main/FillHelp.h"
#include "ui/main/PlaceWindow.h"
#include "ui/parts/LaterParts.h"

namespace quillon {
namespace {

constexpr int kDesignWidth = 12120;
constexpr int kDesignHeight = 7935;
constexpr double kButtonPoints = 13.5;
constexpr double kHelpPoints = 9.75;
constexpr double kSmallButtonPoints = 9.75;
constexpr int kCapturePollMs = 500;
constexpr int kHelpListTop = 240;
constexpr int kHelpListMargin = 120;

// Sizes follow the window in one dimension at a time; positions never change.
void SetWidth(QWidget& control, int twips) {
  control.resize(std::max(0, Twips(twips)), control.height());
}

void SetHeight(QWidget& control, int twips) {
  control.resize(control.width(), std::max(0, Twips(twips)));
}

}  // namespace

frmMain::frmMain(AppContext& context, QWidget* parent) : QWidget(parent), context_(context) {
  Name(*this, "frmMain");
  Name(*TabStrip1, "TabStrip1");
  Name(*picRunLog, "picRunLog");
  Name(*cmdCapture, "cmdCapture");
  Name(*cmdOpen, "cmdOpen");
  Name(*cmdSave, "cmdSave");
  Name(*cmdLogbook, "cmdLogbook");
  Name(*cmdPrint, "cmdPrint");
  Name(*cmdSavePdf, "cmdSavePdf");
  Name(*ubGrid1, "ubGrid1");
  // A screen reader names the grid by what it holds, not by its class.
  ubGrid1->setAccessibleName(QStringLiteral("Run table"));
  Name(*picHelp, "picHelp");
  Name(*lstHelp, "lstHelp");
  Name(*picChart, "picChart");
  Name(CaptureCompleteTimer, "CaptureCompleteTimer");

  TabStrip1->setGeometry(TwipsRect(0, 120, 12015, 7695));
  TabStrip1->AddTab(QStringLiteral("Run Log"), QStringLiteral("RunLog"),
                    QStringLiteral("Capture/Open/Save Run Logs"));
  TabStrip1->AddTab(QStringLiteral("Chart"), QStringLiteral("Chart"),
                    QStringLiteral("The run as curves"));
  TabStrip1->AddTab(QStringLiteral("Notes"), QStringLiteral("Notes"),
                    QStringLiteral("Manage Run Notes"));
  TabStrip1->AddTab(QStringLiteral("Help"), QStringLiteral("Help"), QStringLiteral("Quillon Help"));

  picRunLog->setGeometry(TwipsRect(120, 720, 11775, 6975));
  const QFont buttonFont = SansSerifFont(kButtonPoints, true);
  for (QPushButton* button : {cmdCapture, cmdOpen, cmdSave}) button->setFont(buttonFont);
  cmdCapture->setGeometry(TwipsRect(120, 0, 2055, 615));
  cmdOpen->setGeometry(TwipsRect(2280, 0, 2055, 615));
  cmdSave->setGeometry(TwipsRect(4440, 0, 2055, 615));
  // The logbook and the run sheet fill the rest of the row in a smaller face.
  for (QPushButton* button : {cmdLogbook, cmdPrint, cmdSavePdf})
    button->setFont(SansSerifFont(kSmallButtonPoints, true));
  cmdLogbook->setGeometry(TwipsRect(6600, 0, 1575, 615));
  cmdPrint->setGeometry(TwipsRect(8280, 0, 1335, 615));
  cmdSavePdf->setGeometry(TwipsRect(9720, 0, 1935, 615));
  ubGrid1->setGeometry(TwipsRect(0, 720, 11775, 6135));

  picHelp->setGeometry(TwipsRect(120, 720, 11775, 6975));
  lstHelp->setGeometry(TwipsRect(120, kHelpListTop, 11535, 6060));
  lstHelp->setFont(SansSerifFont(kHelpPoints));

  picChart->setGeometry(TwipsRect(120, 720, 11775, 6975));
  // The chart cursor and the grid's current row follow each other.
  // Explicit flags: selectRow would read the keyboard's modifiers and could toggle or extend.
  picChart->OnRowClicked([this](int row) {
    ubGrid1->selectionModel()->setCurrentIndex(
        ubGrid1->model()->index(row - 1, 0),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  });
  connect(ubGrid1->selectionModel(), &QItemSelectionModel::currentChanged, picChart,
          [this](const QModelIndex& current) { picChart->ShowRow(current.row() + 1); });

  CaptureCompleteTimer.setInterval(kCapturePollMs);

  connect(cmdCapture, &QPushButton::clicked, this, &frmMain::cmdCapture_Click);
  connect(cmdOpen, &QPushButton::clicked, this, &frmMain::cmdOpen_Click);
  connect(cmdSave, &QPushButton::clicked, this, &frmMain::cmdSave_Click);
  connect(cmdLogbook, &QPushButton::clicked, this, &frmMain::cmdLogbook_Click);
  connect(cmdPrint, &QPushButton::clicked, this, &frmMain::cmdPrint_Click);
  connect(cmdSavePdf, &QPushButton::clicked, this, &frmMain::cmdSavePdf_Click);
  connect(TabStrip1, &TabStrip::Click, this, &frmMain::TabStrip1_Click);
  connect(&CaptureCompleteTimer, &QTimer::timeout, this, &frmMain::CaptureCompleteTimer_Timer);

  Form_Load();
}

void frmMain::Form_Load() {
  Guard(context_.boxes, "Form_Load", [&] {
    title_ = ApplicationTitle();
    QCoreApplication::setApplicationName(QString::fromLatin1(title_));

    // The design size is the client area; Form_Resize fits the controls to it. A small or
    // scaled screen gets it shrunk to the free area instead of centred partly off the screen.
    resize(Twips(kDesignWidth), Twips(kDesignHeight));
    if (const QScreen* display = screen()) {
      const QRect outer = frameGeometry(), inner = geometry();
      const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                           outer.right() - inner.right(), outer.bottom() - inner.bottom());
      const WindowPlace place = PlaceWindow(size(), frame, display->availableGeometry());
      resize(place.client);
      move(place.position);
    }

    setWindowTitle(QString::fromLatin1(title_));
    picHelp->hide();
    picChart->hide();
    picRunLog->show();
    cmdSave->setEnabled(false);
  });
}

void frmMain::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Form_Resize();
}

void frmMain::Form_Resize() {
  Guard(context_.boxes, "Form_Resize", [&] {
    const int clientWidth = PixelsToTwips(width());
    const int clientHeight = PixelsToTwips(height());
    if (clientWidth > 100) {
      const int strip = clientWidth - 150;
      const int page = strip - 140;
      SetWidth(*TabStrip1, strip);
      SetWidth(*picRunLog, page);
      if (picNotes) SetWidth(*picNotes, page);
      SetWidth(*ubGrid1, page - 140);
      SetWidth(*picHelp, page);
      SetWidth(*picChart, page);
      SetWidth(*lstHelp, page - 140);
    }
    if (clientHeight > 2200) {
      const int strip = clientHeight - 240;
      const int page = strip - 720;
      SetHeight(*TabStrip1, strip);
      SetHeight(*picRunLog, page);
      if (picNotes) SetHeight(*picNotes, page);
      SetHeight(*picHelp, page);
      SetHeight(*picChart, page);
      SetHeight(*ubGrid1, page - 840);
      // The list starts 240 below the page's top; it keeps a margin of 120 at its foot.
      SetHeight(*lstHelp, page - kHelpListTop - kHelpListMargin);
    }
  });
}

void frmMain::closeEvent(QCloseEvent* event) {
  if (Form_QueryUnload()) {
    event->ignore();
  } else {
    QWidget::closeEvent(event);
  }
}

bool frmMain::Form_QueryUnload() {
  bool mayClose = true;
  Guard(context_.boxes, "Form_QueryUnload", [&] {
    // Edits still on the Notes page are unsaved work too.
    if (picNotes && !picNotes->isHidden()) StoreNotes();
    mayClose = AskBeforeClosing(context_.boxes, context_.module1.UnsavedData, [&] {
      cmdSave_Click();
      return !context_.module1.UnsavedData;
    });
  });
  return !mayClose;
}

NotesPage& frmMain::Notes() {
  if (picNotes) return *picNotes;
  picNotes = new NotesPage(context_.boxes, this);
  picNotes->hide();
  picNotes->stackUnder(picHelp);  // where it lies when made with the other pages
  picNotes->setGeometry(TwipsRect(120, 600, 11775, 7095));
  Form_Resize();
  picNotes->ShowNotes(context_.runNotes);
  picNotes->RunChanged(context_.runTable);
  return *picNotes;
}

void frmMain::StoreNotes() {
  if (!picNotes || !picNotes->StoreNotes(context_.runNotes)) return;
  context_.module1.UnsavedData = true;
  cmdSave->setEnabled(true);
}

void frmMain::TabStrip1_Click() {
  Guard(context_.boxes, "TabStrip1_Click", [&] {
    const QString key = TabStrip1->SelectedKey();
    if (key == QLatin1String("RunLog")) {
      picRunLog->show();
      if (picNotes) picNotes->hide();
      picHelp->hide();
      picChart->hide();
      StoreNotes();
    } else if (key == QLatin1String("Notes")) {
      picRunLog->hide();
      Notes().show();
      picHelp->hide();
      picChart->hide();
      picNotes->FillNotes(context_.runNotes, context_.clock.Now());
    } else if (key == QLatin1String("Help")) {
      picHelp->show();
      picRunLog->hide();
      if (picNotes) picNotes->hide();
      picChart->hide();
      FillHelp(*lstHelp);
    } else if (key == QLatin1String("Chart")) {
      picChart->show();
      picRunLog->hide();
      if (picNotes) picNotes->hide();
      picHelp->hide();
    }
  });
}

void frmMain::cmdOpen_Click() {
  FileDialogRequest request;
  request.title = "Input File to Open...";
  request.filter = kRunLogFilter;
  const FileChoice choice = context_.fileDialogs.Open(request);
  if (choice.path.empty()) return;
  OpenRunLog(choice.path);
}

void frmMain::OpenRunLog(const std::string& path) {
  Module1& state = context_.module1;
  state.OpenedPath = path;
  state.LastRunLogPath = path;
  capturedRun_ = false;
  ClearArrays(context_.runTable, context_.boxes);
  // A failed read reports itself; the window still shows whatever was read.
  ReadFile(state.OpenedPath, context_.runNotes, context_.runTable, context_.boxes);
  setWindowTitle(Caption(state.OpenedPath));
  state.UnsavedData = true;
  FillGrid();
  cmdSave->setEnabled(true);
  // The boxes show the notes just read, so a trip to another page cannot lose them.
  if (picNotes) picNotes->ShowNotes(context_.runNotes);
}

void frmMain::CompareWith(const std::string& path) {
  if (!picChart->CompareWith(path)) return;
  for (int i = 0; i < TabStrip1->Tabs().count(); ++i)
    if (TabStrip1->Tabs().tabData(i).toString() == QLatin1String("Chart"))
      TabStrip1->Tabs().setCurrentIndex(i);
}

void frmMain::cmdSave_Click() {
  Module1& state = context_.module1;
  if (!state.UnsavedData) return;

  FileDialogRequest request;
  request.title = "Data File to Save...";
  request.filter = kRunLogFilter;
  if (capturedRun_) {
    // A new run gets a name of its own, never that of a run opened earlier.
    const QDateTime now = context_.clock.Now();
    request.proposedName = FreshSaveName(
        FolderOf(state.LastRunLogPath), context_.runNotes, NoteDateOf(now), NoteTimeOf(now),
        [](const std::string& p) { return QFile::exists(FromPath(p)); });
  } else if (!state.OpenedPath.empty()) {
    request.proposedName = ProposedSaveName(state.OpenedPath);
  }
  request.promptOverwrite = true;
  const FileChoice choice = context_.fileDialogs.Save(request);
  if (choice.cancelled || choice.path.empty()) return;

  state.SavedPath = choice.path;
  state.LastRunLogPath = choice.path;
  // SaveFile's own box is the only word on a failed write; the data stays unsaved.
  if (!SaveFile(state.SavedPath, context_.runNotes, context_.runTable, context_.boxes)) return;
  state.UnsavedData = false;
  setWindowTitle(Caption(state.SavedPath));
}

void frmMain::cmdLogbook_Click() {
  if (logbook_) {
    logbook_->show();
    logbook_->raise();
    logbook_->activateWindow();
    return;
  }
  LogbookActions actions;
  actions.open = [this](const std::string& path) {
    OpenRunLog(path);
    activateWindow();
  };
  actions.compare = [this](const std::string& first, const std::string& second) {
    OpenRunLog(first);
    CompareWith(second);
    activateWindow();
  };
  if (LaterParts* parts = context_.LaterPartsNow())
    logbook_ = parts->OpenLogbook(context_, std::move(actions), *this);
}

RunSheet frmMain::CurrentRunSheet() const {
  RunSheet sheet;
  sheet.notes = context_.runNotes;
  // Notes typed since the last trip to the Run Log page are in the boxes only.
  if (picNotes) picNotes->StoreNotes(sheet.notes);
  const Module1& state = context_.module1;
  if (!(capturedRun_ && state.UnsavedData)) {
    const size_t slash = state.LastRunLogPath.rfind('/');
    sheet.fileName = state.LastRunLogPath.substr(slash == std::string::npos ? 0 : slash + 1);
  }
  sheet.peaks = FindPeaks(context_.runTable);
  sheet.panes = picChart->PanesPicture();
  // Checked with the notes as shown, as the target boost may have been typed since the fill.
  const LimitsSection limits(context_.settings);
  for (Finding& finding : CheckRun(context_.runTable, sheet.notes, limits.Limits().limits).findings)
    sheet.findings.push_back(std::move(finding.text));
  sheet.limitsChangedOn = limits.ChangedOn();
  return sheet;
}

void frmMain::cmdPrint_Click() {
  const RunSheet sheet = CurrentRunSheet();
  if (LaterParts* parts = context_.LaterPartsNow()) parts->PrintRunSheet(*this, sheet);
}

void frmMain::cmdSavePdf_Click() {
  const RunSheet sheet = CurrentRunSheet();
  FileDialogRequest request;
  request.title = "Save Run Sheet as PDF...";
  request.filter = "PDF Files (*.pdf)|*.pdf|All Files (*.*)|*.*";
  const std::string& last = context_.module1.LastRunLogPath;
  const QDateTime now = context_.clock.Now();
  request.proposedName =
      sheet.fileName.empty()
          ? FreshSaveName(FolderOf(last), sheet.notes, NoteDateOf(now), NoteTimeOf(now),
                          [](const std::string&) { return false; })
          : ProposedSaveName(last);
  request.proposedName.replace(request.proposedName.size() - 4, 4, ".pdf");
  request.promptOverwrite = true;
  const FileChoice choice = context_.fileDialogs.Save(request);
  if (choice.cancelled || choice.path.empty()) return;
  if (LaterParts* parts = context_.LaterPartsNow())
    parts->SaveRunSheetPdf(choice.path, sheet, context_.boxes);
}

// The chart and the Notes page's BARO READ show the same run table, so they follow every fill.
// The cells that broke a stored limit are marked with each fill, as the limits are then.
void frmMain::FillGrid() {
  quillon::FillGrid(context_.runTable, *ubGrid1, context_.boxes);
  Guard(context_.boxes, "FlagChecks", [&] {
    FlagChecks(context_.runTable, context_.runNotes,
               LimitsSection(context_.settings).Limits().limits, *ubGrid1);
  });
  picChart->RunChanged();
  if (picNotes) picNotes->RunChanged(context_.runTable);
}

QString frmMain::Caption(const std::string& path) const {
  return QString::fromLatin1(title_) + QStringLiteral(" - ") + FromPath(path);
}

// --- Capture hand-off to and from the capture window. ---

void frmMain::cmdCapture_Click() {
  Guard(context_.boxes, "cmdCapture_Click", [&] {
    ClearArrays(context_.runTable, context_.boxes);
    context_.module1.CaptureComplete = false;
    CaptureCompleteTimer.start();
    // Modal over this window; it hands the run back through CaptureComplete when it closes.
    auto* terminal = new frmTerminal(context_, this);
    terminal->setAttribute(Qt::WA_DeleteOnClose);
    terminal->show();
  });
}

void frmMain::CaptureCompleteTimer_Timer() {
  if (!context_.module1.CaptureComplete) return;
  Guard(context_.boxes, "CaptureCompleteTimer_Timer", [&] {
    CaptureCompleteTimer.stop();
    CalculateColumns(context_.runTable, context_.boxes);
    context_.module1.UnsavedData = true;
    capturedRun_ = true;
    FillGrid();
    cmdSave->setEnabled(true);
  });
}

// --- end of capture hand-off ---

}  // namespace quillon
