// The look the report's documents share (the Word document, the rich-text document and its
// PDF): page margins, indents, sizes, colours and the table header a table without one
// gets.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace velmaro {

struct TRgb {
    std::uint8_t R;
    std::uint8_t G;
    std::uint8_t B;
};

// Page margins: 2 cm, and 2,2 cm on the left [pt].
constexpr double PageMarginPt = 56.7;
constexpr double PageLeftMarginPt = 62.4;
constexpr double IndentPt = 28.35;  // 1 cm, formulas and check lines
constexpr double FormulaSpaceAfterPt = 3;
constexpr double WidestPicturePt = 453;
constexpr double CaptionSizePt = 9;
constexpr double TableFontSizePt = 9;
constexpr double FurnitureSizePt = 8;  // the pages' header and footer
constexpr std::string_view FormulaFontName = "Cambria Math";

constexpr TRgb PassedColor{0, 128, 0};
constexpr TRgb FailedColor{192, 0, 0};
constexpr TRgb HeaderShading{0xD9, 0xD9, 0xD9};

constexpr int TableColumns = 4;
constexpr std::array<std::string_view, TableColumns> DefaultTableHeader = {"Parametar", "Oznaka",
                                                                           "Vrijednost", "Jedinica"};

}  // namespace velmaro
