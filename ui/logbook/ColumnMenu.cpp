/*
 * Keeps the logbook grid's hidden columns, the stored choice and the menu's check marks in step.
 * One checkable action is added per column in column order, so an action's index is its column,
 * and a right-click on the grid's header pops the menu up at the mouse. Apply pushes the stored
 * choice into marks and grid; a toggle pushes one change into the stored choice and the grid. Both
 * end with the footer following the columns.
 */
#include "ui/logbook/ColumnMenu.h"

#include <QHeaderView>
#include <QTableView>

#include "analysis/LogbookColumnChoice.h"
#include "analysis/LogbookColumns.h"
#include "platform/settings/LogbookSection.h"
#include "ui/logbook/LogbookFooter.h"

namespace quillon {

ColumnMenu::ColumnMenu(QTableView& runs, LogbookFooter& footer, SettingsStore& settings,
                       QWidget* parent)
    : QMenu(parent), runs_(runs), footer_(footer), settings_(settings) {
  setObjectName(QStringLiteral("mnuColumns"));
  setToolTipsVisible(true);
  for (int column = 0; column < kLogColumnCount; ++column) {
    QAction* action =
        addAction(QString::fromLatin1(LogbookColumns()[static_cast<size_t>(column)].heading));
    action->setCheckable(true);
    action->setChecked(true);
    // An unhideable column's action is disabled while checked, so it cannot be unticked.
    if (!Hideable(column)) {
      action->setEnabled(false);
      action->setToolTip(
          QStringLiteral("Always shown: it holds the names of the rows under the "
                         "table and the reason of a file that is no run log."));
    }
    connect(action, &QAction::toggled, this,
            [this, column](bool shown) { Toggled(column, shown); });
  }
  QHeaderView& header = *runs.horizontalHeader();
  header.setContextMenuPolicy(Qt::CustomContextMenu);
  connect(&header, &QHeaderView::customContextMenuRequested, this,
          [this, &header](const QPoint& at) { popup(header.mapToGlobal(at)); });
}

void ColumnMenu::Apply() {
  // The stored choice is read once, then asked about each column in turn.
  const ColumnChoice choice = LogbookSection(settings_).Columns();
  const QList<QAction*> all = actions();
  for (int column = 0; column < kLogColumnCount; ++column) {
    const bool shown = LogbookColumnShown(column, choice);
    QAction& action = *all[column];
    // Blocked so that setting the mark does not run Toggled and write the choice back while it is
    // being applied.
    const QSignalBlocker quiet(&action);
    action.setChecked(shown);
    runs_.setColumnHidden(column, !shown);
  }
  footer_.FollowColumns();
}

void ColumnMenu::Toggled(int column, bool shown) {
  LogbookSection section(settings_);
  // Reads the stored choice, changes one column in it and writes it back.
  section.SetColumns(ShowLogbookColumn(column, shown, section.Columns()));
  runs_.setColumnHidden(column, !shown);
  // A column hidden since the rows came in has no width of its own yet.
  if (shown) runs_.resizeColumnToContents(column);
  footer_.FollowColumns();
}

}  // namespace quillon
