/*
 * Builds a path for a new run log that no file yet holds. It takes the date and time from the
 * notes, or from now when they do not parse, then the car, as in "yyyy-MM-dd HHmm Car.csv". While
 * exists reports a name taken, it numbers the name " 2", " 3" and onward. FolderOf gives the
 * folder part of such a path.
 */
#include "FreshSaveName.h"

#include <optional>

#include <QDateTime>
#include <QFile>
#include <QString>

#include "RunDate.h"
#include "RunNotes.h"

namespace quillon {
namespace {

// Characters no file name may hold on Windows or Linux, and control characters.
QString FileNameSafe(QString text) {
  for (QChar& c : text) {
    // A car of "A/B" becomes "A-B". The trim afterwards drops outer spaces, so a car of only
    // spaces adds nothing.
    if (c.unicode() < 0x20 || c.unicode() == 0x7f || QStringLiteral("/\\:*?\"<>|").contains(c))
      c = u'-';
  }
  return text.trimmed();
}

QString DatePart(const RunNotes& notes, const QDateTime& now) {
  if (const std::optional<NoteDate> date = ParseNoteDate(notes.Date))
    return QDate(date->year, date->month, date->day).toString(QStringLiteral("yyyy-MM-dd"));
  return now.date().toString(QStringLiteral("yyyy-MM-dd"));
}

QString TimePart(const RunNotes& notes, const QDateTime& now) {
  if (const std::optional<NoteTime> time = ParseNoteTime(notes.Time))
    return QTime(time->hour, time->minute).toString(QStringLiteral("HHmm"));
  return now.time().toString(QStringLiteral("HHmm"));
}

}  // namespace

std::string FreshSaveName(const std::string& folder, const RunNotes& notes, const QDateTime& now,
                          const std::function<bool(const std::string&)>& exists) {
  QString stem = DatePart(notes, now) + u' ' + TimePart(notes, now);
  // Note texts are 8-bit text, as they are in the run log.
  const QString car = FileNameSafe(QString::fromLatin1(notes.Car));
  if (!car.isEmpty()) stem += u' ' + car;
  // Adds a slash unless the folder is empty or already ends in one, so "" yields a bare file name.
  const std::string prefix = folder.empty() || folder.ends_with('/') ? folder : folder + '/';
  std::string path = prefix + QFile::encodeName(stem + QStringLiteral(".csv")).toStdString();
  // The first free name wins, and the bare stem is tried before " 2".
  for (int n = 2; exists(path); ++n)
    path =
        prefix +
        QFile::encodeName(stem + u' ' + QString::number(n) + QStringLiteral(".csv")).toStdString();
  return path;
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {};
  // A file in the root keeps "/" as its folder. "a/b.csv" gives "a", and a bare name gives "".
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace quillon
