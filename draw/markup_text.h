// Figure text in the formula markup: subscript and superscript groups drawn smaller and
// shifted, tokens such as {phi} drawn as their characters.
#pragma once

#include <string_view>

#include "draw/canvas.h"
#include "report/markup.h"

namespace velmaro {

// The state of one MarkupTextOut call that its runs share.
struct TTextRunState {
    TCanvas& Canvas;
    int BaseSize;          // S0, the font size on entry [pt]
    int BaseHeight;        // H0, the character height of that font [px]
    int X;                 // running position: where the next run starts
    int Y;                 // top of the text
    bool Draw;             // false: only measure
    TRect* Ink = nullptr;  // when set, grown to cover the pixels each run paints
};

// Measures one run in its kind's font and, when drawing, draws it at the running position,
// which it then advances by the run's width. A subscript or superscript run is set in
// max(round(0,72·S0), 6) points, round(0,42·H0) pixels lower or round(0,18·H0) pixels
// higher. The font size is S0 again afterwards. An empty run does nothing.
void DrawTextRun(std::string_view run, TRunKind kind, TTextRunState& state);

// Measures the markup text with its top-left corner at (x, y) and, when `draw` is set, draws
// it in the canvas's font on a transparent background. Returns the width of the whole text
// [px]. The font size is as on entry afterwards.
int MarkupTextOut(TCanvas& canvas, int x, int y, std::string_view text, bool draw);

// Draws the markup text with its top-left corner at (x, y); returns its width [px].
int DrawMarkupText(TCanvas& canvas, int x, int y, std::string_view text);

// The box of the pixels the markup text drawn with its top-left corner at (x, y) paints;
// empty (Left = Right) for a text without characters.
TRect MarkupTextBox(TCanvas& canvas, int x, int y, std::string_view text);

}  // namespace velmaro
