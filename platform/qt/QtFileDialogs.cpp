#include "QtFileDialogs.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>

namespace quillon {
namespace {

FileChoice Chosen(const QString& path) {
  // QFileDialog answers an empty path exactly when the user cancelled.
  return {path.isEmpty(), QFile::encodeName(path).toStdString()};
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

FileChoice QtFileDialogs::Open(const FileDialogRequest& request) {
  return Chosen(QFileDialog::getOpenFileName(QApplication::activeWindow(),
                                             QString::fromLatin1(request.title), QString(),
                                             QtNameFilters(request.filter).join(";;")));
}

FileChoice QtFileDialogs::Save(const FileDialogRequest& request) {
  const QFileDialog::Options options =
      request.promptOverwrite ? QFileDialog::Options() : QFileDialog::DontConfirmOverwrite;
  return Chosen(QFileDialog::getSaveFileName(
      QApplication::activeWindow(), QString::fromLatin1(request.title),
      QFile::decodeName(QByteArray::fromStdString(request.proposedName)),
      QtNameFilters(request.filter).join(";;"), nullptr, options));
}

}  // namespace quillon
