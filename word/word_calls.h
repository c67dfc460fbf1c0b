// The helpers of the Word export: rich text runs, paragraph styles and table cells, sent to
// a "Word.Application" object through the automation layer.
#pragma once

#include <cstdint>
#include <string_view>

#include "report/markup.h"
#include "word/automation.h"

namespace velmaro {

// A number in points, narrowed to single precision as Word's properties hold it.
Variant SingleVariant(double value);

// Types a markup text at the selection, as normal, subscript and superscript runs.
void TypeMarkup(const Variant& selection, std::string_view text);

// Types one run with the font switched to subscript or superscript for it.
void TypeRun(const Variant& selection, std::string_view run, TRunKind kind);

// Sets the built-in paragraph style `styleNumber` on the selection's paragraph (through the
// style's local name when Word refuses the number), then resets the paragraph's indent and
// alignment and the font's bold, italic and colour.
void ApplyParagraphStyle(const Variant& document, const Variant& selection, std::int32_t styleNumber);

// Types a markup text at the start of the table's cell (`row`, `column`), both 1-based.
void WriteTableCell(const Variant& table, const Variant& selection, std::int32_t row, std::int32_t column,
                    std::string_view text);

}  // namespace velmaro
