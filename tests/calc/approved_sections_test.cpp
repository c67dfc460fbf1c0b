// Sections 2 and 3 of the preset reports against reviewed texts. On a difference the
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
    const char* Name;
    TWallType WallType;
};

class ApprovedSectionsTest : public testing::TestWithParam<ApprovalCase> {
  protected:
    test::TempFigureFolder Folder;
};

// The items of sections 2 and 3 as plain text with line feeds.
std::string SectionsTwoAndThree(const TReport& report) {
    TReport sections;
    bool inside = false;
    for (int i = 0; i < report.Count(); ++i) {
        const TRepItem item = report.GetItem(i);
        if (item.Kind == rkHeading1) inside = item.Text1.starts_with("2. ") || item.Text1.starts_with("3. ");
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
    const std::string received =
        SectionsTwoAndThree(test::Calculate(test::PresetInput(c.WallType), Folder.Path()));
    const std::string name = std::string("sections_2_3_") + c.Name;
    const std::string approvedPath = std::string(VELMARO_APPROVED_DIR) + "/" + name + ".txt";
    const std::string approved = ReadFile(approvedPath);
    if (received != approved) {
        std::ofstream(name + ".received.txt", std::ios::binary) << received;
        ADD_FAILURE() << "differs from " << approvedPath << "; received text written to " << name
                      << ".received.txt in the test's working directory";
    }
}

INSTANTIATE_TEST_SUITE_P(Presets, ApprovedSectionsTest,
                         testing::Values(ApprovalCase{"nearmirano", wtUnreinforced},
                                         ApprovalCase{"armirano", wtReinforced},
                                         ApprovalCase{"omedeno", wtConfined}),
                         [](const testing::TestParamInfo<ApprovalCase>& info) { return info.param.Name; });

}  // namespace
}  // namespace velmaro
