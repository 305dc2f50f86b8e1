#pragma once

#include <QWidget>
#include <functional>
#include <string>

#include "ui/logbook/LogbookScan.h"
#include "ui/parts/LaterParts.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QProgressBar;
class QPushButton;
class QTableView;

namespace quillon {

struct AppContext;
class ColumnMenu;
class LogbookFilter;
class LogbookFooter;
class LogbookModel;
class PredictPanel;
class ProgressionChart;
class StandardBox;

// Every run log in a folder and its subfolders, one row each, with a filter box, the mean, best
// and spread of the rows shown, how the car ran its dial-ins, a chart of how it progressed and a
// dial-in predicted for the weather now. Corrected figures follow the standard chosen. Reads
// files only through the scan; writes nothing but an export the user names.
class LogbookWindow : public QWidget {
  Q_OBJECT

 public:
  LogbookWindow(AppContext& context, LogbookActions actions, QWidget* parent = nullptr);

  // The folder shown at start: the one stored, else that of the last Open or Save, else home.
  std::string StartFolder() const;
  // Remembers folder and lists it afresh in the background.
  void Scan(const std::string& folder);

  void cmdChoose_Click();
  void cmdCompare_Click();
  void cmdExport_Click();
  void cmdPredict_Click();
  void OpenRow(const QModelIndex& index);

  LogbookModel& Model() { return *model_; }
  LogbookFilter& Filter() { return *filter_; }

 signals:
  void ScanFinished();

 private:
  void Scanned();
  void ShownRowsChanged();
  void UpdateShownRows();
  void UpdateStatus();
  void FitColumns();
  void UpdateChart(const std::vector<const RunSummary*>& shown);

  AppContext& context_;
  LogbookActions actions_;
  LogbookModel* model_;
  LogbookFilter* filter_;
  LogbookScan scan_;
  bool updatePending_ = false;
  int skipped_ = 0;
  bool cancelled_ = false;

  QLineEdit* txtFolder;
  QPushButton* cmdChoose;
  QPushButton* cmdScan;
  QLineEdit* txtFilter;
  StandardBox* cboStandard;
  QPushButton* cmdColumns;
  QTableView* grdRuns;
  LogbookFooter* grdTotals;
  ColumnMenu* mnuColumns;
  QLabel* lblDialRecord;
  QCheckBox* chkCorrected;
  ProgressionChart* chtProgress;
  QLabel* lblStatus;
  QProgressBar* prgScan;
  QPushButton* cmdCancel;
  QPushButton* cmdPredict;
  QPushButton* cmdLimits;
  QPushButton* cmdCompare;
  QPushButton* cmdExport;
  PredictPanel* predict_ = nullptr;  // made when first asked for
};

}  // namespace quillon
