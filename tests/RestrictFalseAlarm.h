#pragma once

// GCC 12 at -O2 and above reports overlapping copies inside std::string's inlined code that
// cannot happen (GCC bug 105329). A statement that trips it stands between these two macros.
#if defined(__GNUC__) && !defined(__clang__)
#define QUILLON_RESTRICT_FALSE_ALARM_BEGIN \
  _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wrestrict\"")
#define QUILLON_RESTRICT_FALSE_ALARM_END _Pragma("GCC diagnostic pop")
#else
#define QUILLON_RESTRICT_FALSE_ALARM_BEGIN
#define QUILLON_RESTRICT_FALSE_ALARM_END
#endif
