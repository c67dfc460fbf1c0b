// The numbers of Word's object model that the Word export sends and the .docx server reads:
// built-in styles, paragraph alignment, table autofit, units of movement, break kinds,
// collapse directions, the automatic colour and Office's true.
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

// WdColor: the automatic colour. Other colours are red in the lowest byte, then green, then
// blue.
constexpr std::int32_t wdColorAutomatic = -16777216;  // 0xFF000000

// MsoTriState
constexpr std::int32_t msoTrue = -1;

}  // namespace velmaro
