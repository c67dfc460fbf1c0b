// The report exported through the .docx server and saved as a .docx file.
#pragma once

#include <string>

#include "report/page_furniture.h"
#include "report/report.h"

namespace velmaro::docx {

// Exports `report` and its page `furniture` with ExportToWord into a document of the .docx
// server and saves it to `path`, replacing a file of that name (through a symbolic link: its
// target, keeping the file's permissions; into a device or pipe). The document built so far
// is saved also when the export ends by an error, which is then raised again, but only where
// no file is: an incomplete document never replaces one. The file is written under a
// temporary name and renamed, so no half-written file is left under `path`. A folder, a file
// of /proc or /sys, a disk, a socket or one of the report's figures under `path` is refused
// with an error.
void ExportToDocxFile(const TReport& report, const TPageFurniture& furniture, const std::string& path);

}  // namespace velmaro::docx
