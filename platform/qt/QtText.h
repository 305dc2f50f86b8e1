#pragma once

#include <QFile>
#include <QString>
#include <string>

namespace quillon {

// The program keeps texts as bytes: note texts, headings and settings as 8-bit text (each byte
// one character, as the run log holds them), paths in the file system's own encoding. These
// are the only crossings into and out of Qt's strings.

inline QString Latin1(const std::string& text) { return QString::fromLatin1(text); }

inline QString FromPath(const std::string& path) {
  return QFile::decodeName(QByteArray::fromStdString(path));
}

inline std::string ToPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace quillon
