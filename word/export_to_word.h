// The report as a new document of the automation server "Word.Application".
#pragma once

#include "report/page_furniture.h"
#include "report/report.h"
#include "word/automation.h"

namespace velmaro {

// Starts "Word.Application" from `servers`, adds a document with fixed page margins, the
// properties, header and footer of `furniture` (an empty Wall: the project alone in the
// header), and types every report item into it: styled titles and headings, justified
// paragraphs, indented formulas, coloured check lines, the figures with their captions and
// four-column tables whose header row repeats on every page and whose failed checks' rows
// are red. The document is left open. Raises "Microsoft Word nije instaliran ili se ne može
// pokrenuti." when the server cannot start, and Word's own error when a call fails.
void ExportToWord(const TReport& report, const TPageFurniture& furniture, const TServerRegistry& servers);

}  // namespace velmaro
