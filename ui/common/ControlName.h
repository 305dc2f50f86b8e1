#pragma once

#include <QObject>
#include <QString>

namespace quillon {

// Gives a control its form's name, by which tests and screen readers find it.
inline void Name(QObject& control, const char* name) {
  control.setObjectName(QString::fromLatin1(name));
}

}  // namespace quillon
