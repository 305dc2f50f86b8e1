#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include "platform/qt/QtFileDialogs.h"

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

TEST(QtFileDialogsTest, TheSuffixOfAFilterForOneKindOfFile) {
  const std::pair<const char*, const char*> cases[] = {
      {"Text Files (*.csv)", "csv"},
      {"All Files (*)", ""},
      {"Run logs (*.csv *.txt)", ""},
      {"Text Files", ""},
      {"Any (*.c?v)", ""},
      {"Backups (*.csv.bak)", ""},
      {"Logs (*.log)", "log"},
      {"Odd (name) (*.txt)", "txt"},
  };
  for (const auto& [filter, suffix] : cases)
    EXPECT_EQ(DefaultSuffix(QString::fromLatin1(filter)), QString::fromLatin1(suffix)) << filter;
}

// A name saved without ".csv" no longer showed in the Open dialog's run log filter.
TEST(QtFileDialogsTest, ANameTypedWithoutAnExtensionGetsTheChosenFiltersOne) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QFileDialog dialog(nullptr, QStringLiteral("Data File to Save..."), folder.path(),
                     QtNameFilters("Text Files (*.csv)|*.csv|All Files (*.*)|*.*").join(";;"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  FollowFilterSuffix(dialog);
  auto chosen = [&](const char* typed) {
    dialog.selectFile(QString::fromLatin1(typed));
    return QFileInfo(dialog.selectedFiles().value(0)).fileName();
  };
  EXPECT_EQ(chosen("run 12"), QStringLiteral("run 12.csv"));
  EXPECT_EQ(chosen("run.csv"), QStringLiteral("run.csv"));
  EXPECT_EQ(chosen("run.txt"), QStringLiteral("run.txt"));

  // The user picks "All Files": a name is taken as typed.
  auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
  ASSERT_NE(types, nullptr);
  types->setCurrentIndex(1);  // as the user's choice: the box says which item was activated
  emit types->activated(1);
  emit types->textActivated(types->itemText(1));
  EXPECT_EQ(dialog.selectedNameFilter(), QStringLiteral("All Files (*)"));
  EXPECT_EQ(chosen("run 12"), QStringLiteral("run 12"));
  types->setCurrentIndex(0);
  emit types->activated(0);
  emit types->textActivated(types->itemText(0));
  EXPECT_EQ(chosen("run 12"), QStringLiteral("run 12.csv"));
}

}  // namespace
}  // namespace quillon
