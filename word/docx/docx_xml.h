// The XML parts of a WordprocessingML document, written from the document model.
// Every number is an integer written by the program itself (twips, half-points, EMU).
#pragma once

#include <string>
#include <vector>

#include "word/docx/docx_model.h"

namespace velmaro::docx {

// word/document.xml; `imageIds` are the relationship ids of the document's pictures, in
// the order of its media.
std::string DocumentXml(const TDocxDocument& document, const std::vector<std::string>& imageIds);

// word/styles.xml: the document defaults and the built-in styles Normal, Title, Heading 1,
// Heading 2 and the normal table style.
std::string StylesXml();

// word/settings.xml.
std::string SettingsXml();

// The widths in twips of a table's columns on a text area `available` twips wide: as Word
// fits them to the contents (wdAutoFitContent, wdAutoFitWindow) or evenly (wdAutoFitFixed).
std::vector<int> ColumnWidths(const TTable& table, int available);

}  // namespace velmaro::docx
