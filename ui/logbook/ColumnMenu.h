#pragma once

#include <QMenu>

class QTableView;

namespace quillon {

class LogbookFooter;
class SettingsStore;

// The logbook's columns to show or hide: every heading with a check mark, opened on the grid's
// headings (right-click) and from the Columns… button. The choice is stored by heading in the
// [Logbook] section, so that columns added later shift nothing.
class ColumnMenu : public QMenu {
  Q_OBJECT

 public:
  ColumnMenu(QTableView& runs, LogbookFooter& footer, SettingsStore& settings, QWidget* parent);

  // Shows and hides the grid's columns as stored.
  void Apply();

 private:
  void Toggled(int column, bool shown);

  QTableView& runs_;
  LogbookFooter& footer_;
  SettingsStore& settings_;
};

}  // namespace quillon
