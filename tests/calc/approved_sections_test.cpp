// Sections of the preset reports against reviewed texts. On a difference the
// received text is written beside the test program as <name>.received.txt; after review,
// copy it over the approved file in tests/calc/approved/.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "report/report_text.h"
#include "support/test_support.h"

namespace velmaro {
namespace {

struct ApprovalCase {
    const char* Name;  // the approved file is <Name>.txt
    TWallType WallType;
    char FirstSection;  // the numbered sections compared, first to last
    char LastSection;
};

class ApprovedSectionsTest : public testing::TestWithParam<ApprovalCase> {
  protected:
    test::TempFigureFolder Folder;
};

// The items of sections `first` to `last` as plain text with line feeds.
std::string Sections(const TReport& report, char first, char last) {
    TReport sections;
    bool inside = false;
    for (int i = 0; i < report.Count(); ++i) {
        const TRepItem item = report.GetItem(i);
        if (item.Kind == rkHeading1) inside = item.Text1[0] >= first && item.Text1[0] <= last;
        if (inside) sections.AddItem(item.Kind, item.Text1, item.Text2, item.Text3, item.Text4, item.Flag);
    }
    std::string text = ReportToText(sections);
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

TEST_P(ApprovedSectionsTest, MatchTheReviewedText) {
    const ApprovalCase& c = GetParam();
    const std::string received = Sections(test::Calculate(test::PresetInput(c.WallType), Folder.Path()),
                                          c.FirstSection, c.LastSection);
    const std::string name = c.Name;
    const std::string approvedPath = std::string(VELMARO_APPROVED_DIR) + "/" + name + ".txt";
    const std::string approved = ReadFile(approvedPath);
    if (received != approved) {
        std::ofstream(name + ".received.txt", std::ios::binary) << received;
        ADD_FAILURE() << "differs from " << approvedPath << "; received text written to " << name
                      << ".received.txt in the test's working directory";
    }
}

INSTANTIATE_TEST_SUITE_P(Presets, ApprovedSectionsTest,
                         testing::Values(ApprovalCase{"sections_2_3_nearmirano", wtUnreinforced, '2', '3'},
                                         ApprovalCase{"sections_2_3_armirano", wtReinforced, '2', '3'},
                                         ApprovalCase{"sections_2_3_omedeno", wtConfined, '2', '3'},
                                         ApprovalCase{"sections_4_6_nearmirano", wtUnreinforced, '4', '6'},
                                         ApprovalCase{"sections_4_6_armirano", wtReinforced, '4', '6'},
                                         ApprovalCase{"sections_4_6_omedeno", wtConfined, '4', '6'}),
                         [](const testing::TestParamInfo<ApprovalCase>& info) { return info.param.Name; });

}  // namespace
}  // namespace velmaro
