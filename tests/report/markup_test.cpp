#include "report/markup.h"

#include <gtest/gtest.h>

namespace velmaro {
namespace {

struct PlainCase {
    const char* Markup;
    const char* Plain;
};

class MarkupToPlainTest : public testing::TestWithParam<PlainCase> {};

TEST_P(MarkupToPlainTest, ConvertsTokensAndGroups) {
    EXPECT_EQ(MarkupToPlain(GetParam().Markup), GetParam().Plain);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MarkupToPlainTest,
    testing::Values(PlainCase{"{gamma}_{M}", "gamaM"}, PlainCase{"N/mm{2}", "N/mm^2"},
                    PlainCase{"{phi}_{inf}", "fiinf"},
                    PlainCase{"a_{g} = {gamma}_{I}{cdot}a_{gR}", "ag = gamaI*agR"},
                    PlainCase{"{deg}", " st."}, PlainCase{"x^{2}", "x^2"}, PlainCase{"f_{vk0}", "fvk0"},
                    // A token inside a group is still a token; its brace is not the group's.
                    PlainCase{"M_{{Sum}x}", "MSumax"},
                    // Braces that are neither tokens nor the end of a group stay.
                    PlainCase{"{unknown}", "{unknown}"}, PlainCase{"{Gamma}", "{Gamma}"},
                    PlainCase{"a}", "a}"}, PlainCase{"end_", "end_"}, PlainCase{"end_{", "end"},
                    PlainCase{"a_b^c", "a_b^c"}, PlainCase{"Štef {le} 5 – ž", "Štef <= 5 – ž"},
                    PlainCase{"", ""}));

TEST(MarkupToPlain, InvalidUtf8BytesAreReadAsWindows1250) {
    EXPECT_EQ(MarkupToPlain("\xE8\x9A"), "čš");
}

TEST(MarkupToUnicode, TokensBecomeCharactersAndGroupsPassThrough) {
    EXPECT_EQ(MarkupToUnicode("{gamma}_{M}"), u"γ_{M}");
    EXPECT_EQ(MarkupToUnicode("{le}"), u"≤");
    EXPECT_EQ(MarkupToUnicode("N/mm{2}"), u"N/mm²");
    EXPECT_EQ(MarkupToUnicode("čćđšž"), u"\u010D\u0107\u0111\u0161\u017E");
    // The same letters as Windows-1250 bytes, which are not valid UTF-8.
    EXPECT_EQ(MarkupToUnicode("\xE8\xE6\xF0\x9A\x9E"), u"\u010D\u0107\u0111\u0161\u017E");
    EXPECT_EQ(MarkupToUnicode("\xF0\x9F\x98\x80"), u"\U0001F600");
}

TEST(TextToUnicode, ConvertsCharactersButNoMarkup) {
    EXPECT_EQ(TextToUnicode("/tmp/{2}_{x}/slika.jpg"), u"/tmp/{2}_{x}/slika.jpg");
    EXPECT_EQ(TextToUnicode("Cambria Math"), u"Cambria Math");
    EXPECT_EQ(TextToUnicode("ž\xE8\xF0\x9F\x98\x80"), u"ž\u010D\U0001F600");
}

TEST(AnsiCharToWide, MapsTheCodePage) {
    EXPECT_EQ(AnsiCharToWide('A'), u'A');
    EXPECT_EQ(AnsiCharToWide(0x80), u'€');
    EXPECT_EQ(AnsiCharToWide(0x96), u'–');
    EXPECT_EQ(AnsiCharToWide(0xD0), u'Đ');
    EXPECT_EQ(AnsiCharToWide(0x81), u'\u0081');  // undefined in the code page
}

TEST(FindMarkupToken, MatchesOnlyWholeTokensAtThePosition) {
    EXPECT_EQ(FindMarkupToken("a{phi}", 1), 0);
    EXPECT_EQ(FindMarkupToken("a{phi}", 0), -1);
    EXPECT_EQ(FindMarkupToken("{Phi}", 0), 1);
    EXPECT_EQ(FindMarkupToken("{phi", 0), -1);  // would run past the end
    EXPECT_EQ(FindMarkupToken("{times}", 0), 25);
}

struct RunsCase {
    const char* Markup;
    std::vector<std::pair<std::string, TRunKind>> Runs;
};

class SplitMarkupRunsTest : public testing::TestWithParam<RunsCase> {};

TEST_P(SplitMarkupRunsTest, SplitsNormalSubscriptAndSuperscriptRuns) {
    std::vector<std::pair<std::string, TRunKind>> runs;
    for (const TMarkupRun& run : SplitMarkupRuns(GetParam().Markup))
        runs.emplace_back(run.Text, run.Kind);
    EXPECT_EQ(runs, GetParam().Runs);
}

constexpr TRunKind N = TRunKind::Normal, Sub = TRunKind::Subscript, Sup = TRunKind::Superscript;

INSTANTIATE_TEST_SUITE_P(
    Cases, SplitMarkupRunsTest,
    testing::Values(RunsCase{"M_{Ed,w}", {{"M", N}, {"Ed,w", Sub}}},
                    RunsCase{"S_{d}(T) [g]", {{"S", N}, {"d", Sub}, {"(T) [g]", N}}},
                    RunsCase{"N/mm{2}", {{"N/mm{2}", N}}},
                    RunsCase{"{sigma}_{max} = ", {{"{sigma}", N}, {"max", Sub}, {" = ", N}}},
                    RunsCase{"10^{-6}", {{"10", N}, {"-6", Sup}}},
                    RunsCase{"a_{open", {{"a", N}, {"open", Sub}}}, RunsCase{"x_", {{"x_", N}}},
                    RunsCase{"x_y^", {{"x_y^", N}}}, RunsCase{"", {}}, RunsCase{"_{}", {}}));

}  // namespace
}  // namespace velmaro
