#pragma once

#include <QDateTime>

#include "analysis/RunDate.h"

namespace quillon {

// The clock's reading as the notes' date and time are read.
inline NoteDate NoteDateOf(const QDateTime& moment) {
  const QDate date = moment.date();
  return {date.year(), date.month(), date.day()};
}

inline NoteTime NoteTimeOf(const QDateTime& moment) {
  const QTime time = moment.time();
  return {time.hour(), time.minute(), time.second()};
}

}  // namespace quillon
