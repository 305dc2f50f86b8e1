#pragma once

#include <functional>
#include <string>

#include "analysis/RunDate.h"

namespace quillon {

struct RunNotes;

// The name Save proposes for a new capture: "2026-12-13 1430 red 87 coupe.csv" in folder, from
// the notes' date and time (today and now for what they lack or hold in another form) and the
// car, each character a file name cannot hold replaced by "-". A name that exists gets " 2",
// " 3", ..., so one Enter cannot replace an earlier run. folder and the result are in the file
// system's encoding (UTF-8); an empty folder gives the name alone.
std::string FreshSaveName(const std::string& folder, const RunNotes& notes, NoteDate today,
                          NoteTime now, const std::function<bool(const std::string&)>& exists);

// The folder part of a path ("/runs/a.csv" -> "/runs"); empty when the path has none.
std::string FolderOf(const std::string& path);

}  // namespace quillon
