// The seismic sections and the end of the report for each preset wall, compared with
// reviewed texts kept in tests/calc/approval/.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "report/report_text.h"
#include "support/test_support.h"

namespace velmaro {
namespace {

// Sections 4 to 6 of `report` as plain text with line feeds.
std::string SeismicSectionsText(const TReport& report) {
    TReport part;
    bool inside = false;
    for (int i = 0; i < report.Count(); ++i) {
        const TRepItem item = report.GetItem(i);
        inside = inside || (item.Kind == rkHeading1 && item.Text1.starts_with("4. "));
        if (inside) part.AddItem(item.Kind, item.Text1, item.Text2, item.Text3, item.Text4, item.Flag);
    }
    std::string text = ReportToText(part);
    std::erase(text, '\r');
    return text;
}

std::string ReadApproved(const std::string& name) {
    std::ifstream file(std::string(VELMARO_TESTS_DIR) + "/calc/approval/" + name);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class SeismicApprovalTest : public testing::TestWithParam<std::pair<TWallType, const char*>> {};

TEST_P(SeismicApprovalTest, PresetWallMatchesTheReviewedText) {
    const auto [wallType, file] = GetParam();
    test::TempFigureFolder folder;
    const std::string approved = ReadApproved(file);
    ASSERT_FALSE(approved.empty()) << file;
    EXPECT_EQ(SeismicSectionsText(test::Calculate(test::PresetInput(wallType), folder.Path())), approved);
}

INSTANTIATE_TEST_SUITE_P(WallTypes, SeismicApprovalTest,
                         testing::Values(std::pair{wtUnreinforced, "seismic_nearmirano.txt"},
                                         std::pair{wtReinforced, "seismic_armirano.txt"},
                                         std::pair{wtConfined, "seismic_omedeno.txt"}));

}  // namespace
}  // namespace velmaro
