#include <gtest/gtest.h>

#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include "QtFileDialogs.h"

namespace quillon {
namespace {

// Qt's own dialog opened on a folder holding a run log: every column of its list shows its
// texts whole, side by side, without scrolling sideways, and the dialog stays on the screen.
TEST(QtFileDialogsTest, OpensLargeEnoughToShowItsColumns) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QFile file(folder.filePath(QStringLiteral("Car 12 - Pomona - second round.csv")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();

  QFileDialog dialog(nullptr, QStringLiteral("Input File to Open..."), folder.path(),
                     QtNameFilters("Text Files (*.csv)|*.csv|All Files (*.*)|*.*").join(";;"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  SizeToShowColumns(dialog);
  dialog.show();
  auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return list->model()->rowCount(list->rootIndex()) == 1; }));
  QCoreApplication::processEvents();

  const QAbstractItemView& view = *list;  // the content widths, asked as any view would
  const QHeaderView& header = *list->header();
  for (int column = 0; column < header.count(); ++column) {
    if (header.isSectionHidden(column)) continue;
    EXPECT_GE(header.sectionSize(column), view.sizeHintForColumn(column)) << column;
    EXPECT_GE(header.sectionSize(column), header.sectionSizeHint(column)) << column;
  }
  EXPECT_LE(header.length(), list->viewport()->width());
  EXPECT_TRUE(dialog.screen()->availableGeometry().contains(dialog.frameGeometry()));
}

}  // namespace
}  // namespace quillon
