// Replacing a file's content so that a failure never leaves it half written: the new content
// goes to a temporary file in the same folder, reaches the disk, and is renamed over the old.
#pragma once

#include <string>
#include <string_view>

namespace velmaro {

// Writes `data` as the whole content of the file `path`. An existing file keeps its
// permissions; a symbolic link keeps pointing at its target, whose content is replaced; a
// character device or pipe (/dev/null, /dev/stdout, a FIFO) is written into. On failure the
// old file is left as it was and the error reads "SUBJECT se ne može spremiti u PATH: REASON."
// with the reason in Croatian (SUBJECT such as "Dokument").
void ReplaceFile(const std::string& path, const std::string& data, std::string_view subject);

}  // namespace velmaro
