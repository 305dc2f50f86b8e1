// The entry point of the module the program loads on first use of a later part.
#include <QtGlobal>

#include "ui/parts/LinkedParts.h"

extern "C" Q_DECL_EXPORT quillon::LaterParts* quillon_later_parts() {
  return quillon::LinkedParts();
}
