#include "input/plain_text.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace velmaro {
namespace {

struct PlainTextCase {
    std::string Name;
    std::string Text;
    bool LineBreaks;
    std::string Refused;  // the code the message names; empty: accepted
};

class PlainTextTest : public testing::TestWithParam<PlainTextCase> {};

TEST_P(PlainTextTest, RefusesControlCharactersNamingTheField) {
    const PlainTextCase& c = GetParam();
    if (c.Refused.empty()) {
        EXPECT_NO_THROW(RequirePlainText("Naziv zida", c.Text, c.LineBreaks));
        return;
    }
    try {
        RequirePlainText("Naziv zida", c.Text, c.LineBreaks);
        FAIL() << "accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Polje „Naziv zida“ sadrži nedopušteni kontrolni znak (" + c.Refused + ").");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PlainTextTest,
    testing::Values(PlainTextCase{"CroatianLettersAndTab", "Zid Đ\tčšž – „A“", false, ""},
                    PlainTextCase{"Empty", "", false, ""},
                    PlainTextCase{"Nul", std::string("A\0B", 3), false, "U+0000"},
                    PlainTextCase{"Escape", "A\x1B[31m", false, "U+001B"},
                    PlainTextCase{"CarriageReturn", "A\r", true, "U+000D"},
                    PlainTextCase{"LineFeedInAName", "A\nB", false, "U+000A"},
                    PlainTextCase{"LineFeedInANote", "A\nB", true, ""},
                    PlainTextCase{"Delete", "A\x7F", false, "U+007F"},
                    PlainTextCase{"NextLineC1", "A\xC2\x85", false, "U+0085"},
                    PlainTextCase{"LastC1", "\xC2\x9F", false, "U+009F"},
                    PlainTextCase{"NoBreakSpaceIsText",
                                  "A\xC2\xA0"
                                  "B",
                                  false, ""},
                    // A byte that begins no UTF-8 sequence is a Windows-1250 letter, not a control.
                    PlainTextCase{"Windows1250Byte", "Zid \x9A", false, ""}),
    [](const testing::TestParamInfo<PlainTextCase>& info) { return info.param.Name; });

}  // namespace
}  // namespace velmaro
