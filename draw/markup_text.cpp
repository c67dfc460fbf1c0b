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

// Grows `box` to cover `part`; an empty box (Left = Right) becomes `part`.
void Cover(TRect& box, const TRect& part) {
    if (box.Left == box.Right) {
        box = part;
        return;
    }
    box = {std::min(box.Left, part.Left), std::min(box.Top, part.Top), std::max(box.Right, part.Right),
           std::max(box.Bottom, part.Bottom)};
}

// Every run of the text through DrawTextRun; returns the width of the whole text [px].
int RunsOut(std::string_view text, TTextRunState& state) {
    const int x = state.X;
    for (const TMarkupRun& run : SplitMarkupRuns(text))
        DrawTextRun(run.Text, run.Kind, state);
    return state.X - x;
}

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
    if (state.Ink != nullptr) Cover(*state.Ink, canvas.TextBox(state.X, state.Y + offset, text));
    if (state.Draw) canvas.TextOut(state.X, state.Y + offset, text);
    state.X += width;
    canvas.Font.Size = state.BaseSize;
}

int MarkupTextOut(TCanvas& canvas, int x, int y, std::string_view text, bool draw) {
    TTextRunState state{canvas, canvas.Font.Size, FontPixelHeight(canvas.Font.Size), x, y, draw};
    return RunsOut(text, state);
}

int DrawMarkupText(TCanvas& canvas, int x, int y, std::string_view text) {
    return MarkupTextOut(canvas, x, y, text, true);
}

TRect MarkupTextBox(TCanvas& canvas, int x, int y, std::string_view text) {
    TRect box{x, y, x, y};
    TTextRunState state{canvas, canvas.Font.Size, FontPixelHeight(canvas.Font.Size), x, y, false, &box};
    RunsOut(text, state);
    return box;
}

}  // namespace velmaro
