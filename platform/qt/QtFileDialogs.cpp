#include "platform/qt/QtFileDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QRegularExpression>
#include <QScreen>
#include <QTreeView>

#include "platform/qt/QtText.h"

namespace quillon {
namespace {

// Room for the list's four columns and a long file name, in the dialog's own font.
constexpr int kDialogChars = 140;
constexpr int kDialogLines = 36;

FileChoice Chosen(const QString& path) {
  // QFileDialog answers an empty path exactly when the user cancelled.
  return {path.isEmpty(), ToPath(path)};
}

QString Run(QFileDialog& dialog) {
  SizeToShowColumns(dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

}  // namespace

QStringList QtNameFilters(const std::string& filter) {
  const QStringList pieces = QString::fromLatin1(filter).split(u'|');
  QStringList filters;
  for (qsizetype i = 0; i + 1 < pieces.size(); i += 2) {
    QString description = pieces[i];
    QString pattern = pieces[i + 1];
    pattern.replace(u';', u' ');
#ifndef Q_OS_WIN
    // "*.*" means every file on Windows; here it would hide the names without a dot.
    if (pattern == QStringLiteral("*.*")) {
      pattern = QStringLiteral("*");
      description.replace(QStringLiteral("(*.*)"), QStringLiteral("(*)"));
    }
#endif
    filters << (description.endsWith(u')') ? description
                                           : description + QStringLiteral(" (") + pattern + u')');
  }
  return filters;
}

QString DefaultSuffix(const QString& nameFilter) {
  const qsizetype open = nameFilter.lastIndexOf(u'(');
  if (open < 0 || !nameFilter.endsWith(u')')) return {};
  const QString pattern = nameFilter.sliced(open + 1, nameFilter.size() - open - 2).trimmed();
  if (!pattern.startsWith(QStringLiteral("*."))) return {};
  const QString suffix = pattern.sliced(2);
  static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_]+$"));
  return plain.match(suffix).hasMatch() ? suffix : QString();
}

void FollowFilterSuffix(QFileDialog& dialog) {
  dialog.setDefaultSuffix(DefaultSuffix(dialog.selectedNameFilter()));
  QObject::connect(
      &dialog, &QFileDialog::filterSelected, &dialog,
      [&dialog](const QString& filter) { dialog.setDefaultSuffix(DefaultSuffix(filter)); });
}

void SizeToShowColumns(QFileDialog& dialog) {
  // Qt's own dialog (there is no list to reach in a desktop's native one) opens small, with
  // fixed column widths that cut the dates short.
  if (auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
    QHeaderView& header = *list->header();
    header.setSectionResizeMode(QHeaderView::ResizeToContents);
    header.setSectionResizeMode(0, QHeaderView::Stretch);  // the name takes what is left
  }
  const QFontMetrics metrics(dialog.font());
  QSize size(metrics.averageCharWidth() * kDialogChars, metrics.height() * kDialogLines);
  // Leave room on a small screen for the frame, which is not known before the dialog shows.
  if (const QScreen* screen = dialog.screen()) {
    size = size.boundedTo(screen->availableGeometry().size() * 0.9);
  }
  dialog.resize(size.expandedTo(dialog.size()));
}

FileChoice QtFileDialogs::Open(const FileDialogRequest& request) {
  QFileDialog dialog(QApplication::activeWindow(), QString::fromLatin1(request.title), QString(),
                     QtNameFilters(request.filter).join(";;"));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  return Chosen(Run(dialog));
}

FileChoice QtFileDialogs::Save(const FileDialogRequest& request) {
  // A proposed name with a folder opens in that folder with the name typed in.
  QFileDialog dialog(QApplication::activeWindow(), QString::fromLatin1(request.title),
                     FromPath(request.proposedName), QtNameFilters(request.filter).join(";;"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  if (!request.promptOverwrite) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  // Added before the overwrite prompt, which then asks about the name that will be written.
  FollowFilterSuffix(dialog);
  return Chosen(Run(dialog));
}

FileChoice QtFileDialogs::ChooseFolder(const FileDialogRequest& request) {
  return Chosen(QFileDialog::getExistingDirectory(QApplication::activeWindow(),
                                                  QString::fromLatin1(request.title),
                                                  FromPath(request.proposedName)));
}

}  // namespace quillon
