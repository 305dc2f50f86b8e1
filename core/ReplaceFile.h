#pragma once

#include <string>
#include <string_view>

namespace quillon {

// Gives the file at path exactly the bytes of content. They are written to a new file beside it,
// which takes the file's place only once it is complete, flushed and closed, so a failure (full
// disk, size limit, unwritable folder) leaves the old file as it was and removes the new one.
// An existing file keeps its permission bits (one that may not be written is refused, not
// replaced); a symbolic link keeps pointing where it did.
// Throws a Failure naming the system error.
void ReplaceFile(const std::string& path, std::string_view content);

}  // namespace quillon
