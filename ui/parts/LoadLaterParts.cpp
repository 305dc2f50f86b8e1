#include "ui/parts/LoadLaterParts.h"

#include <QLibrary>

#include "core/Failure.h"
#include "platform/qt/QtText.h"

namespace quillon {
namespace {

constexpr int kNotLoaded = 48;  // "Error in loading DLL", as the program's other failures count
constexpr const char* kModuleName = "quillon-parts.so";
constexpr const char* kEntry = "quillon_later_parts";

}  // namespace

std::string LaterPartsModulePath(const std::string& programDir, const std::string& installedBindir,
                                 const std::string& installedModule) {
  if (!installedBindir.empty() && programDir == installedBindir) return installedModule;
  return programDir + '/' + kModuleName;
}

LaterParts& LoadLaterParts(const std::string& path) {
  // Never unloaded: the windows made from it live until the program ends.
  QLibrary module(FromPath(path));
  using Entry = LaterParts* (*)();
  const auto entry = reinterpret_cast<Entry>(module.resolve(kEntry));
  LaterParts* parts = entry ? entry() : nullptr;
  if (parts == nullptr)
    throw Failure(kNotLoaded, "The chart, logbook and run sheet could not be loaded from " + path +
                                  " (" + module.errorString().toStdString() +
                                  "). Install the program again to bring them back.");
  return *parts;
}

}  // namespace quillon
