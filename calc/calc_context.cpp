#include "calc/calc_context.h"

#include <cstdio>

#include "report/format_fixed.h"

namespace velmaro {

TCalcContext::TCalcContext(const TInputData& input, TReport& report, std::string folder)
    : In(input), W(ComputeWorkingValues(input)), Report(report), Folder(std::move(folder)) {}

void TCalcContext::AddParamRow(std::string_view description, std::string_view symbol, int decimals,
                               double value, std::string_view unit) {
    Report.AddTableRow(description, symbol, FormatFixed(value, decimals), unit);
}

std::string TCalcContext::FigureFileName(std::string_view word) {
    ++FFigureCount;
    char number[16];
    std::snprintf(number, sizeof number, "%.2d", FFigureCount);
    return Folder + "slika_" + number + "_" + std::string(word) + ".jpg";
}

void TCalcContext::AddFigureItem(std::string_view path, std::string_view caption) {
    Report.AddFigure(path, "Slika " + std::to_string(FFigureCount) + ": " + std::string(caption));
}

}  // namespace velmaro
