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
// with the reason in Croatian (SUBJECT such as "Dokument"). A folder, a name ending in '/',
// a file of the kernel's (/proc, /sys), a disk or a socket is refused.
enum class TReplace {
    Always,           // the new content replaces an existing file
    OnlyWhenMissing,  // an existing file is left as it was (content an error ended)
};
void ReplaceFile(const std::string& path, const std::string& data, std::string_view subject,
                 TReplace mode = TReplace::Always);

}  // namespace velmaro
