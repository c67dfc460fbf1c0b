#include "report/report.h"

#include <gtest/gtest.h>

#include "report/report_text.h"

namespace velmaro {
namespace {

TEST(TReport, NewReportIsEmpty) {
    const TReport report;
    EXPECT_EQ(report.Count(), 0);
    EXPECT_EQ(report.Capacity(), 0);
    EXPECT_EQ(ReportToText(report), "");
}

TEST(TReport, GrowsInStepsOf64AndKeepsItems) {
    TReport report;
    for (int i = 0; i < 64; ++i)
        report.AddFormula("f" + std::to_string(i));
    EXPECT_EQ(report.Capacity(), 64);
    report.AddCheck("c", false);
    EXPECT_EQ(report.Count(), 65);
    EXPECT_EQ(report.Capacity(), 128);
    EXPECT_EQ(report.GetItem(0).Text1, "f0");
    EXPECT_EQ(report.GetItem(63).Text1, "f63");
    EXPECT_FALSE(report.GetItem(64).Flag);
}

TEST(TReport, AddOperationsFillTheirFields) {
    TReport report;
    report.AddFigure("/tmp/a.jpg", "Slika 1: x");
    report.AddTableRow("a", "b", "c", "d");
    report.AddTitle("T");
    const TRepItem figure = report.GetItem(0);
    EXPECT_EQ(figure.Kind, rkFigure);
    EXPECT_EQ(figure.Text1, "/tmp/a.jpg");
    EXPECT_EQ(figure.Text2, "Slika 1: x");
    EXPECT_TRUE(figure.Flag);
    const TRepItem row = report.GetItem(1);
    EXPECT_EQ(row.Kind, rkTableRow);
    EXPECT_EQ(row.Text4, "d");
    EXPECT_EQ(report.GetItem(2).Text2, "");
}

TEST(ReportToText, WritesEachKindsLines) {
    TReport report;
    report.AddTitle("VELMARO – {gamma}");
    report.AddHeading1("1. Ulazni podaci");
    report.AddHeading2("1.1 Geometrija");
    report.AddText("Tekst f_{k}");
    report.AddFormula("f_{d} = 1");
    report.AddCheck("Prolazi", true);
    report.AddCheck("Pada", false);
    report.AddFigure("/tmp/slika.jpg", "Slika 1: N_{Ed}");
    report.AddTableHeader("Parametar", "Oznaka", "Vrijednost", "Jedinica");
    report.AddTableRow("Duljina zida", "L", "5,00", "m");
    report.AddItem(rkBlank, "", "", "", "", true);
    const std::string rule(90, '='), dashes(90, '-');
    const std::string expected =
        rule + "\r\n  VELMARO – gama\r\n" + rule + "\r\n" + "\r\n1. Ulazni podaci\r\n" + dashes + "\r\n" +
        "\r\n  1.1 Geometrija\r\n" + "  Tekst fk\r\n" + "      fd = 1\r\n" + "  [OK]  Prolazi\r\n" +
        "  [!!]  Pada\r\n" + "  [Slika 1: NEd]\r\n" + "    Parametar" + std::string(46, ' ') + " Oznaka" +
        std::string(8, ' ') + " " + std::string(6, ' ') + "Vrijednost  Jedinica\r\n" + "    Duljina zida" +
        std::string(43, ' ') + " L" + std::string(13, ' ') + " " + std::string(12, ' ') + "5,00  m\r\n" +
        "\r\n";
    EXPECT_EQ(ReportToText(report), expected);
}

TEST(ReportToText, TableColumnsCountCharactersAndOverflowWithoutCutting) {
    TReport report;
    // 55 characters, with two-byte letters: exactly fills the first column.
    const std::string name = "Širina vertikalnog serklaža" + std::string(28, '.');
    report.AddTableRow(name, "b_{c}", "01234567890123456789", "m");
    EXPECT_EQ(ReportToText(report), "    " + name + " bc             01234567890123456789  m\r\n");
}

}  // namespace
}  // namespace velmaro
