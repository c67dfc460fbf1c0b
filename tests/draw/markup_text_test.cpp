#include "draw/markup_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/canvas_probe.h"

namespace velmaro {
namespace {

// A run as it must appear: its characters, font size and vertical offset (down positive).
struct ExpectedRun {
    std::u16string Text;
    int Size;
    int Offset;
};

struct RunCase {
    const char* Name;
    std::string Markup;
    int BaseSize;
    std::vector<ExpectedRun> Runs;
};

class MarkupTextOutTest : public testing::TestWithParam<RunCase> {};

// The markup drawn in one call looks exactly like its runs drawn one after another with the
// expected sizes and offsets, and measures as much as they do.
TEST_P(MarkupTextOutTest, DrawsTheRunsInTheirSizesAndOffsets) {
    const RunCase& c = GetParam();
    const auto drawn = NewFigureBitmap();
    TCanvas& canvas = drawn->Canvas();
    canvas.Font.Size = c.BaseSize;
    const int width = DrawMarkupText(canvas, 50, 60, c.Markup);
    EXPECT_EQ(canvas.Font.Size, c.BaseSize);

    const auto expected = NewFigureBitmap();
    TCanvas& reference = expected->Canvas();
    int x = 50;
    for (const ExpectedRun& run : c.Runs) {
        reference.Font.Size = run.Size;
        reference.TextOut(x, 60 + run.Offset, run.Text);
        x += reference.TextWidth(run.Text);
    }
    EXPECT_EQ(width, x - 50);
    EXPECT_TRUE(drawn->Image() == expected->Image());

    const auto measured = NewFigureBitmap();
    measured->Canvas().Font.Size = c.BaseSize;
    EXPECT_EQ(MarkupTextOut(measured->Canvas(), 50, 60, c.Markup, false), width);
    EXPECT_TRUE(measured->Image() == NewFigureBitmap()->Image()) << "measuring draws nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MarkupTextOutTest,
    testing::Values(
        RunCase{"Empty", "", 11, {}},
        RunCase{"SubscriptAt11Points", "M_{Ed,w}", 11, {{u"M", 11, 0}, {u"Ed,w", 8, 6}}},
        RunCase{"TextAfterAGroup", "S_{d}(T) [g]", 11, {{u"S", 11, 0}, {u"d", 8, 6}, {u"(T) [g]", 11, 0}}},
        RunCase{"TokenSuperscriptTwoStaysInTheBaseSize", "N/mm{2}", 11, {{u"N/mm\u00B2", 11, 0}}},
        RunCase{"SuperscriptAt11Points", "x^{2}", 11, {{u"x", 11, 0}, {u"2", 8, -3}}},
        RunCase{"UnclosedGroupRunsToTheEnd", "f_{d,s", 11, {{u"f", 11, 0}, {u"d,s", 8, 6}}},
        RunCase{"MarkersWithoutBraceAreCharacters", "a_b^c_", 11, {{u"a_b^c_", 11, 0}}},
        RunCase{
            "TokensBesideGroups",
            "{sigma}_{max} {le} f_{d}{cdot}x",
            11,
            {{u"\u03C3", 11, 0}, {u"max", 8, 6}, {u" \u2264 f", 11, 0}, {u"d", 8, 6}, {u"\u00B7x", 11, 0}}},
        RunCase{"CroatianLetters",
                "Proračun – ziđe, čvrstoća, šž",
                11,
                {{u"Proračun – ziđe, čvrstoća, šž", 11, 0}}},
        RunCase{"SubscriptAt9Points", "b_{c}", 9, {{u"b", 9, 0}, {u"c", 6, 5}}},
        RunCase{"SuperscriptAt9Points", "m^{3}", 9, {{u"m", 9, 0}, {u"3", 6, -2}}},
        RunCase{"ReducedSizeNeverBelow6Points", "x_{i}^{j}", 6, {{u"x", 6, 0}, {u"i", 6, 3}, {u"j", 6, -1}}}),
    test::CaseName<RunCase>);

TEST(DrawTextRunTest, EmptyRunNeitherMeasuresNorAdvances) {
    const auto bitmap = NewFigureBitmap();
    TTextRunState state{bitmap->Canvas(), 11, 15, 40, 10, true};
    DrawTextRun("", TRunKind::Subscript, state);
    EXPECT_EQ(state.X, 40);
    DrawTextRun("Ed", TRunKind::Subscript, state);
    EXPECT_GT(state.X, 40);
    EXPECT_EQ(bitmap->Canvas().Font.Size, 11);
}

}  // namespace
}  // namespace velmaro
