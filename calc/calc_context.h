// The context of one running calculation: its input, working values, report, figure
// folder and figure count, and the helpers that write parameter rows and figures.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calculate_wall.h"
#include "calc/previous_figures.h"
#include "calc/working_values.h"
#include "input/wall_input.h"
#include "report/report.h"

namespace velmaro {

class TCalcContext {
  public:
    TCalcContext(const TInputData& input, TReport& report, std::string folder,
                 TFigureWriter writeFigure = DrawFigureFile);

    const TInputData& In;
    const TWorkingValues Working;
    TReport& Report;

    // Results one seismic sub-section hands to the next: the base shear of the building
    // [kN] (4.2), and the design shear [kN], moment [kNm] and axial force [kN] at the base
    // of the wall (4.3).
    double Fb = 0;
    double VEd = 0;
    double MEd = 0;
    double NEd = 0;

    // A note where it arises: the text line "Napomena: " + `text`, the text also kept for
    // the notes of section 6 (Notes). For what the report must say but is no check:
    // applicability limits of a method, plausibility of the input.
    void AddNote(std::string_view text);

    // The texts of the notes written so far, in report order.
    const std::vector<std::string>& Notes() const { return FNotes; }

    // One table row: description, symbol, value with `decimals` decimals, unit.
    void AddParamRow(std::string_view description, std::string_view symbol, int decimals, double value,
                     std::string_view unit);

    // Full path of the next figure file, "slika_NN_word.jpg" in the folder.
    std::string FigureFileName(std::string_view word);

    // The figure item of the last named file: "Slika N: " + caption.
    void AddFigureItem(std::string_view path, std::string_view caption);

    // One figure in its three steps: the next file named after `word` (FigureFileName),
    // painted by `paint` and written there by the calculation's figure writer, and its item
    // captioned `caption` (AddFigureItem). The floating-point check of `section` comes
    // first, so no NaN or infinity reaches a figure. A file of that name from an earlier run
    // is set aside until the calculation commits its figures.
    void WriteFigure(std::string_view section, std::string_view word, std::string_view caption,
                     const std::function<void(TCanvas&)>& paint);

    // Keeps the figures of the calculation, once every section has been written. Without it
    // the context, when it goes, puts the figures of the earlier run back.
    void CommitFigures() { FPrevious.Commit(); }

    int FigureCount() const { return FFigureCount; }

  private:
    std::string Folder;
    TFigureWriter FWriteFigure;
    int FFigureCount = 0;
    std::vector<std::string> FNotes;
    TPreviousFigures FPrevious;
};

}  // namespace velmaro
