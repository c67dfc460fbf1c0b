#include "word/word_calls.h"

#include <gtest/gtest.h>

#include "support/recording_server.h"
#include "word/expected_calls.h"

namespace velmaro {
namespace {

using test::Lines;
using test::Type;

TEST(SingleVariant, NarrowsToSinglePrecision) {
    const Variant points = SingleVariant(56.7);
    EXPECT_EQ(points.Type(), TVarType::Single);
    EXPECT_EQ(points.ToDouble(), static_cast<double>(56.7f));
    EXPECT_NE(points.ToDouble(), 56.7);
}

struct MarkupCase {
    const char* Name;
    const char* Markup;
    Lines Calls;
};

class TypeMarkupTest : public testing::TestWithParam<MarkupCase> {};

TEST_P(TypeMarkupTest, TypesRunsWithTheFontSwitched) {
    test::RecordingServer word;
    TypeMarkup(word.Object("Word.Selection"), GetParam().Markup);
    EXPECT_EQ(word.Calls(), GetParam().Calls);
}

const Lines SubscriptOn = {"get Word.Selection.Font", "set Word.Selection.Font.Subscript = Boolean(-1)"};
const Lines SubscriptOff = {"get Word.Selection.Font", "set Word.Selection.Font.Subscript = Boolean(0)"};

INSTANTIATE_TEST_SUITE_P(
    Cases, TypeMarkupTest,
    testing::Values(MarkupCase{"SubscriptGroup", "M_{Ed,w}",
                               test::Join({Type("M"), SubscriptOn, Type("Ed,w"), SubscriptOff})},
                    MarkupCase{"TokenInOneCall", "N/mm{2}", Type("N/mm²")},
                    MarkupCase{"GreekThenSubscriptThenText", "{sigma}_{max} = ",
                               test::Join({Type("σ"), SubscriptOn, Type("max"), SubscriptOff, Type(" = ")})},
                    MarkupCase{"UnclosedSuperscriptRunsToTheEnd",
                               "x^{ab",
                               {"call Word.Selection.TypeText(TextRef(\"x\"))", "get Word.Selection.Font",
                                "set Word.Selection.Font.Superscript = Boolean(-1)",
                                "call Word.Selection.TypeText(TextRef(\"ab\"))", "get Word.Selection.Font",
                                "set Word.Selection.Font.Superscript = Boolean(0)"}},
                    MarkupCase{"EmptyTextSendsNothing", "", {}}),
    [](const testing::TestParamInfo<MarkupCase>& c) { return std::string(c.param.Name); });

TEST(ApplyParagraphStyle, SetsTheNumberAndNeverReadsStylesWhenItWorks) {
    test::RecordingServer word;
    ApplyParagraphStyle(word.Object("Word.Document"), word.Object("Word.Selection"), -2);
    EXPECT_EQ(word.Calls(), test::Style(-2));
}

TEST(ApplyParagraphStyle, FallsBackToTheLocalNameWhenTheNumberIsRefused) {
    test::RecordingServer word;
    word.Fail("set Word.Selection.Style = IntegerRef(-63)", "Style not found");
    word.Answer("NameLocal", Variant::Text(std::string_view("Naslov")));
    ApplyParagraphStyle(word.Object("Word.Document"), word.Object("Word.Selection"), -63);
    Lines expected = {"set Word.Selection.Style = IntegerRef(-63)", "get Word.Document.Styles",
                      "call Word.Document.Styles.Item(IntegerRef(-63))",
                      "get Word.Document.Styles.Item.NameLocal",
                      "set Word.Selection.Style = Text(\"Naslov\")"};
    const Lines resets = test::Style(-63);
    expected.insert(expected.end(), resets.begin() + 1, resets.end());
    EXPECT_EQ(word.Calls(), expected);
}

TEST(ApplyParagraphStyle, AnErrorOfTheFallbackPropagates) {
    test::RecordingServer word;
    word.Fail("set Word.Selection.Style = IntegerRef(-1)", "Style not found");
    word.Fail("call Word.Document.Styles.Item(IntegerRef(-1))", "No such style");
    EXPECT_THROW(
        {
            try {
                ApplyParagraphStyle(word.Object("Word.Document"), word.Object("Word.Selection"), -1);
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "No such style");
                throw;
            }
        },
        std::runtime_error);
    EXPECT_EQ(word.Calls().back(), "call Word.Document.Styles.Item(IntegerRef(-1))");
}

TEST(WriteTableCell, SelectsTheStartOfTheCellAndTypesMarkup) {
    test::RecordingServer word;
    WriteTableCell(word.Object("Word.Table"), word.Object("Word.Selection"), 2, 3, "f_{b}");
    EXPECT_EQ(word.Calls(),
              test::Join(
                  {{"call Word.Table.Cell(IntegerRef(2), IntegerRef(3))", "get Word.Table.Cell.Range",
                    "call Word.Table.Cell.Range.Collapse(Integer(1))", "call Word.Table.Cell.Range.Select()"},
                   Type("f"),
                   SubscriptOn,
                   Type("b"),
                   SubscriptOff}));
}

}  // namespace
}  // namespace velmaro
