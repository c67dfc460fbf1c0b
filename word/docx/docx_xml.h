// The XML parts of a WordprocessingML document, written from the document model.
// Every number is an integer written by the program itself (twips, half-points, EMU).
#pragma once

#include <string>
#include <vector>

#include "word/docx/docx_model.h"

namespace velmaro::docx {

// The relationship ids that word/document.xml refers to: its pictures, in the order of its
// media, and its header and footer parts (none when empty).
struct TPartIds {
    std::vector<std::string> Images;
    std::string Header;
    std::string Footer;
};

// word/document.xml.
std::string DocumentXml(const TDocxDocument& document, const TPartIds& ids);

// The header and footer parts (word/header1.xml, word/footer1.xml): text and fields.
std::string HeaderXml(const TDocxDocument& document);
std::string FooterXml(const TDocxDocument& document);

// docProps/core.xml: the document's title, author and time of creation, each left out when
// unknown.
std::string CorePropertiesXml(const TDocumentProperties& properties);

// word/styles.xml: the document defaults and the built-in styles Normal, Title, Heading 1,
// Heading 2 and the normal table style.
std::string StylesXml();

// word/settings.xml.
std::string SettingsXml();

// The widths in twips of a table's columns on a text area `available` twips wide: as Word
// fits them to the contents (wdAutoFitContent, wdAutoFitWindow) or evenly (wdAutoFitFixed).
std::vector<int> ColumnWidths(const TTable& table, int available);

}  // namespace velmaro::docx
