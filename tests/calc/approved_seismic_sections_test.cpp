// Sections 4 to 6 of the preset reports against reviewed texts. On a difference the
// received text is written beside the test program as <name>.received.txt; after review,
// copy it over the approved file in tests/calc/approved/.
#include <gtest/gtest.h>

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

void PrintTo(const ApprovalCase& c, std::ostream* os) {
    *os << c.Name;
}

class ApprovedSeismicSectionsTest : public testing::TestWithParam<ApprovalCase> {
  protected:
    test::TempFigureFolder Folder;
};

// Sections 4 to 6 as plain text with line feeds.
std::string SectionsFourToSix(const TReport& report) {
    TReport sections;
    bool inside = false;
    for (int i = 0; i < report.Count(); ++i) {
        const TRepItem item = report.GetItem(i);
        inside = inside || (item.Kind == rkHeading1 && item.Text1.starts_with("4. "));
        if (inside) sections.AddItem(item.Kind, item.Text1, item.Text2, item.Text3, item.Text4, item.Flag);
    }
    std::string text = ReportToText(sections);
    std::erase(text, '\r');
    return text;
}

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

TEST_P(ApprovedSeismicSectionsTest, MatchTheReviewedText) {
    const ApprovalCase& c = GetParam();
    const std::string received =
        SectionsFourToSix(test::Calculate(test::PresetInput(c.WallType), Folder.Path()));
    const std::string name = std::string("sections_4_6_") + c.Name;
    const std::string approvedPath = std::string(VELMARO_APPROVED_DIR) + "/" + name + ".txt";
    if (received != ReadFile(approvedPath)) {
        std::ofstream(name + ".received.txt", std::ios::binary) << received;
        ADD_FAILURE() << "differs from " << approvedPath << "; received text written to " << name
                      << ".received.txt in the test's working directory";
    }
}

INSTANTIATE_TEST_SUITE_P(WallTypes, ApprovedSeismicSectionsTest,
                         testing::Values(ApprovalCase{"nearmirano", wtUnreinforced},
                                         ApprovalCase{"armirano", wtReinforced},
                                         ApprovalCase{"omedeno", wtConfined}));

}  // namespace
}  // namespace velmaro
