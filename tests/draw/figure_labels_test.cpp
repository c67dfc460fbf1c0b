#include "draw/figure_labels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "calc/calculate_wall.h"
#include "draw/figure_painting.h"
#include "draw/markup_text.h"
#include "support/canvas_probe.h"
#include "support/test_support.h"

namespace velmaro {
namespace {

using test::PixelAt;

std::string Describe(const TRect& r) {
    std::ostringstream s;
    s << "[" << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << ")";
    return s.str();
}

bool Overlap(const TRect& a, const TRect& b) {
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

// Whether a stroke paints a pixel inside the box: the pen's square walked along the segment
// in quarter-pixel steps.
bool StrokeEnters(const TStroke& s, const TRect& box) {
    const double length = std::hypot(s.To.x() - s.From.x(), s.To.y() - s.From.y());
    const int steps = std::max(1, static_cast<int>(std::ceil(4 * length)));
    const double half = s.Width / 2.0;
    for (int i = 0; i <= steps; ++i) {
        const double x = s.From.x() + 0.5 + (s.To.x() - s.From.x()) * double(i) / steps;
        const double y = s.From.y() + 0.5 + (s.To.y() - s.From.y()) * double(i) / steps;
        if (x + half > box.Left && x - half < box.Right && y + half > box.Top && y - half < box.Bottom)
            return true;
    }
    return false;
}

// Every label of a painted figure lies on the picture, overlaps no other label, and no stroke
// passes through it, except a background stroke its halo covers.
void ExpectLabelsClear(const TCanvas& canvas, const std::string& figure) {
    const std::vector<TLabelBox>& labels = canvas.Labels();
    const std::vector<TStroke>& strokes = canvas.Strokes();
    ASSERT_FALSE(labels.empty()) << figure;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const TRect& box = labels[i].Box;
        EXPECT_TRUE(box.Left >= 0 && box.Top >= 0 && box.Right <= canvas.Width() &&
                    box.Bottom <= canvas.Height())
            << figure << ": label " << i << " " << Describe(box) << " runs off the picture";
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(Overlap(box, labels[j].Box))
                << figure << ": labels " << j << " and " << i << " overlap at " << Describe(box);
        for (std::size_t k = 0; k < strokes.size(); ++k) {
            const TStroke& s = strokes[k];
            if (s.Background && labels[i].Halo && k < labels[i].StrokesBefore) continue;
            if (!StrokeEnters(s, box)) continue;
            ADD_FAILURE() << figure << ": label " << i << " " << Describe(box)
                          << " crossed by the stroke from (" << s.From.x() << ", " << s.From.y() << ") to ("
                          << s.To.x() << ", " << s.To.y() << ")";
            break;
        }
    }
}

// A figure sink that paints each figure and checks its labels.
class TLabelCheckingSink : public TFigureSink {
  public:
    std::string Write(const TFigureRequest& figure) override {
        const auto bitmap = NewFigureBitmap();
        PaintFigure(bitmap->Canvas(), figure.Data);
        ExpectLabelsClear(bitmap->Canvas(), figure.Word);
        return figure.Word;
    }
    void Commit() override {}
};

struct WallCase {
    const char* Name;
    TWallType WallType;
    test::Texts Texts;
};

class FigureLabelsTest : public testing::TestWithParam<WallCase> {};

TEST_P(FigureLabelsTest, NoLabelIsCrossedOrRunsOffThePicture) {
    TLabelCheckingSink sink;
    TReport report;
    CalculateWall(test::PresetInput(GetParam().WallType, GetParam().Texts), report, sink);
}

INSTANTIATE_TEST_SUITE_P(
    Walls, FigureLabelsTest,
    testing::Values(
        WallCase{"PresetUnreinforced", wtUnreinforced, {}}, WallCase{"PresetReinforced", wtReinforced, {}},
        WallCase{"PresetConfined", wtConfined, {}},
        // The resultant leaves the section: N_Ed and e drawn beyond the wall.
        WallCase{"OverturningPier", wtUnreinforced, {{"L", "1,2"}}},
        WallCase{"LongLowReinforcedWall", wtReinforced, {{"L", "20"}, {"H", "2"}}},
        WallCase{"LongLowConfinedWall", wtConfined, {{"L", "20"}, {"H", "2"}}},
        WallCase{"TallSlenderThinReinforcedWall", wtReinforced, {{"H", "6"}, {"t", "0,1"}, {"L", "1"}}},
        WallCase{"TallSlenderThinConfinedWall", wtConfined, {{"H", "6"}, {"t", "0,1"}, {"L", "1"}}},
        // T_1 beyond the 4 s of the time axis.
        WallCase{"HighSeismicWallWithALongPeriod",
                 wtConfined,
                 {{"agR", "0,5"}, {"Hb", "250"}, {"Ct", "0,085"}, {"soil", "D"}}},
        WallCase{"HighSeismicWallOnThePlateau", wtUnreinforced, {{"agR", "0,5"}, {"Hb", "40"}}},
        WallCase{"LongNumbers",
                 wtReinforced,
                 {{"Gk", "12345,6"},
                  {"Qk", "9876,5"},
                  {"t", "0,365"},
                  {"e0", "0,1234"},
                  {"L", "12,34"},
                  {"H", "3,45"},
                  {"sw", "0,125"}}},
        // Net tension: no compression zone, the steel alone carries the moment.
        WallCase{"SteelAloneCarriesTheMoment", wtReinforced, {{"Gk", "-60"}, {"Qk", "0"}}}),
    test::CaseName<WallCase>);

}  // namespace
}  // namespace velmaro
