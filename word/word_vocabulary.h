// The numbers of Word's object model that the Word export sends and the .docx server reads:
// built-in styles, paragraph alignment, tab stops, borders, table autofit, units of
// movement, break kinds, collapse directions, headers and footers, fields, the automatic
// colour and Office's true.
#pragma once

#include <cstdint>

namespace velmaro {

// WdBuiltinStyle
constexpr std::int32_t wdStyleNormal = -1;
constexpr std::int32_t wdStyleHeading1 = -2;
constexpr std::int32_t wdStyleHeading2 = -3;
constexpr std::int32_t wdStyleTitle = -63;

// WdParagraphAlignment
constexpr std::int32_t wdAlignParagraphLeft = 0;
constexpr std::int32_t wdAlignParagraphCenter = 1;
constexpr std::int32_t wdAlignParagraphRight = 2;
constexpr std::int32_t wdAlignParagraphJustify = 3;

// WdTabAlignment
constexpr std::int32_t wdAlignTabLeft = 0;
constexpr std::int32_t wdAlignTabCenter = 1;
constexpr std::int32_t wdAlignTabRight = 2;

// WdBorderType: the line under a paragraph.
constexpr std::int32_t wdBorderBottom = -3;

// WdLineStyle
constexpr std::int32_t wdLineStyleNone = 0;
constexpr std::int32_t wdLineStyleSingle = 1;

// WdAutoFitBehavior
constexpr std::int32_t wdAutoFitFixed = 0;
constexpr std::int32_t wdAutoFitContent = 1;
constexpr std::int32_t wdAutoFitWindow = 2;

// WdUnits: the whole document, for HomeKey and EndKey.
constexpr std::int32_t wdStory = 6;

// WdBreakType
constexpr std::int32_t wdPageBreak = 7;

// WdCollapseDirection
constexpr std::int32_t wdCollapseEnd = 0;
constexpr std::int32_t wdCollapseStart = 1;

// WdHeaderFooterIndex: the header or footer of every page of a section.
constexpr std::int32_t wdHeaderFooterPrimary = 1;

// WdFieldType
constexpr std::int32_t wdFieldNumPages = 26;
constexpr std::int32_t wdFieldPage = 33;

// WdColor: the automatic colour. Other colours are red in the lowest byte, then green, then
// blue.
constexpr std::int32_t wdColorAutomatic = -16777216;  // 0xFF000000

// MsoTriState
constexpr std::int32_t msoTrue = -1;

}  // namespace velmaro
