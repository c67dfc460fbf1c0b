#include "draw/markup_text.h"

#include <algorithm>

#include "draw/pixel.h"

namespace velmaro {
namespace {

// Size of sub- and superscripts relative to the base font, and the smallest size allowed.
constexpr double ScriptSizeFactor = 0.72;
constexpr int MinScriptSize = 6;  // [pt]
// Shifts of sub- and superscripts relative to the base character height.
constexpr double SubscriptDrop = 0.42;
constexpr double SuperscriptRise = 0.18;

}  // namespace

void DrawTextRun(std::string_view run, TRunKind kind, TTextRunState& state) {
    if (run.empty()) return;
    const std::u16string text = MarkupToUnicode(run);
    TCanvas& canvas = state.Canvas;
    int offset = 0;
    if (kind != TRunKind::Normal) {
        canvas.Font.Size = std::max(RoundPixel(state.BaseSize * ScriptSizeFactor), MinScriptSize);
        offset = kind == TRunKind::Subscript ? RoundPixel(state.BaseHeight * SubscriptDrop)
                                             : -RoundPixel(state.BaseHeight * SuperscriptRise);
    }
    const int width = canvas.TextWidth(text);
    if (state.Draw) canvas.TextOut(state.X, state.Y + offset, text);
    state.X += width;
    canvas.Font.Size = state.BaseSize;
}

int MarkupTextOut(TCanvas& canvas, int x, int y, std::string_view text, bool draw) {
    TTextRunState state{canvas, canvas.Font.Size, FontPixelHeight(canvas.Font.Size), x, y, draw};
    for (const TMarkupRun& run : SplitMarkupRuns(text))
        DrawTextRun(run.Text, run.Kind, state);
    return state.X - x;
}

int DrawMarkupText(TCanvas& canvas, int x, int y, std::string_view text) {
    return MarkupTextOut(canvas, x, y, text, true);
}

}  // namespace velmaro
