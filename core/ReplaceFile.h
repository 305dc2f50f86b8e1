#pragma once

#include <string>
#include <string_view>

namespace quillon {

// Gives the file at path exactly the bytes of content. They are written to a new file beside it,
// which takes the file's place only once it is complete and on the disk, so a failure (full
// disk, size limit, unwritable folder) leaves the old file as it was and removes the new one,
// and a replacement that returned survives a power cut. A new file left behind by a save that
// was killed is removed by the next save to the same name.
// Only a regular file or a new name is written: a folder, device, pipe or socket is refused
// without being opened for more than a look, so nothing blocks and nothing is replaced. An
// existing file keeps its permission bits (one that may not be written is refused, not
// replaced); a symbolic link, dangling or not, keeps pointing where it did and the file is
// written where it points.
// Throws a Failure naming the system error.
void ReplaceFile(const std::string& path, std::string_view content);

}  // namespace quillon
