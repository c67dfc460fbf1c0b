// Names and notes the engineer types are plain text: control characters, which print as
// nothing or break a document's lines, are refused where the text is entered.
#pragma once

#include <string_view>

namespace velmaro {

// Raises "Polje „FIELD“ sadrži nedopušteni kontrolni znak (U+XXXX)." when `text` holds a
// control character: C0 other than tab, DEL or C1; a line feed is allowed only with
// `lineBreaks` (a note of several lines).
void RequirePlainText(std::string_view field, std::string_view text, bool lineBreaks = false);

}  // namespace velmaro
