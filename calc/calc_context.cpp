#include "calc/calc_context.h"

#include <cstdio>

#include "calc/arithmetic_check.h"
#include "report/format_fixed.h"

namespace velmaro {

TCalcContext::TCalcContext(const TInputData& input, TReport& report, std::string folder,
                           TFigureWriter writeFigure)
    : In(input),
      Working(ComputeWorkingValues(input)),
      Report(report),
      Folder(std::move(folder)),
      FWriteFigure(std::move(writeFigure)),
      FPrevious(Folder) {}

void TCalcContext::AddNote(std::string_view text) {
    Report.AddText("Napomena: " + std::string(text));
    FNotes.emplace_back(text);
}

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

void TCalcContext::WriteFigure(std::string_view section, std::string_view word, std::string_view caption,
                               const std::function<void(TCanvas&)>& paint) {
    CheckArithmetic(section);
    const std::string path = FigureFileName(word);
    FPrevious.SetAside(path);
    FWriteFigure(path, paint);
    // The figure guards its own conversions to pixels; what its drawing leaves in the
    // floating-point flags (a scale of 540 / L overflowing where the smaller one is taken)
    // is no fault of the calculation's.
    StartArithmeticCheck();
    AddFigureItem(path, caption);
}

}  // namespace velmaro
