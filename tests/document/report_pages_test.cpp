#include "document/report_pages.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <filesystem>

#include "calc/calculate_wall.h"
#include "document/figure_pictures.h"
#include "draw/figure_files.h"
#include "report/markup.h"
#include "report/version.h"
#include "support/temp_figure_folder.h"
#include "support/test_support.h"

namespace velmaro {
namespace {

// The standard output of a poppler tool run on `pdf`; `args` go before the file.
QString Poppler(const QString& tool, QStringList args, const std::string& pdf) {
    QProcess process;
    args << QString::fromStdString(pdf);
    if (tool == "pdftotext") args << "-";
    process.start(tool, args);
    EXPECT_TRUE(process.waitForFinished(60000)) << tool.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << tool.toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of each page, in the order it was set (a justified line's wide gaps must not read
// as columns).
QStringList PageTexts(const std::string& pdf) {
    QStringList pages = Poppler("pdftotext", {"-raw", "-enc", "UTF-8"}, pdf).split('\f');
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

// The words of the report's texts, in report order: table cells and figure captions
// included, sub- and superscripts as their characters.
QStringList ReportWords(const TReport& report) {
    QStringList words;
    for (int i = 0; i < report.Count(); ++i) {
        const TRepItem item = report.GetItem(i);
        const bool table = item.Kind == rkTableHeader || item.Kind == rkTableRow;
        const std::string text = item.Kind == rkFigure ? item.Text2
                                 : table ? item.Text1 + " " + item.Text2 + " " + item.Text3 + " " + item.Text4
                                         : item.Text1;
        QString plain;
        for (const TMarkupRun& run : SplitMarkupRuns(text))
            plain += QString::fromStdU16String(MarkupToUnicode(run.Text));
        words << plain.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    }
    return words;
}

const TPageFurniture Furniture{"Stambena zgrada", "Z1 – prizemlje, os A", "", "16. 12. 2026."};

class ReportPdfTest : public testing::Test {
  protected:
    test::TempFigureFolder Folder;
    std::string Pdf = Folder.Path() + "izvjestaj.pdf";
};

struct TPresetCase {
    std::string Name;
    TWallType WallType;
    test::Texts Texts;
};

class PresetPdfTest : public ReportPdfTest, public testing::WithParamInterface<TPresetCase> {};

// The preset walls and an overturning pier: the whole report in order, on pages that
// each carry the header and their number, set in embedded fonts with vector figures.
TEST_P(PresetPdfTest, IsTheWholeReportOnFurnishedPages) {
    TReport report;
    TFigureFiles files(Folder.Path());
    TFigurePictures pictures;
    TRecordingFigureSink figures(files, pictures);
    CalculateWall(test::PresetInput(GetParam().WallType, GetParam().Texts), report, figures);
    WriteReportPdf(report, &pictures, Furniture, Pdf);

    const QStringList pages = PageTexts(Pdf);
    ASSERT_GE(pages.size(), 2);
    for (int p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE(p + 1);
        EXPECT_TRUE(pages[p].contains("Projekt: Stambena zgrada"));
        EXPECT_TRUE(pages[p].contains(QString::fromUtf8("Oznaka zida: Z1 – prizemlje, os A")));
        EXPECT_TRUE(pages[p].contains(QString("Stranica %1 od %2").arg(p + 1).arg(pages.size())));
        EXPECT_TRUE(pages[p].contains(QString::fromUtf8(ProgramNameVersion)));
    }

    // Without white space: a long formula wraps inside its "words".
    const QString text = pages.join(QString()).remove(QRegularExpression("\\s+"));
    qsizetype at = 0;
    for (const QString& word : ReportWords(report)) {
        // A lone sign ("-", "=", "→") says nothing of the order and may sit anywhere.
        if (!word.contains(QRegularExpression("[\\p{L}\\p{N}]"))) continue;
        const qsizetype found = text.indexOf(word, at);
        ASSERT_GE(found, 0) << "\"" << word.toStdString() << "\" missing after position " << at;
        at = found + word.size();
    }

    const QStringList fonts = Poppler("pdffonts", {}, Pdf).split('\n', Qt::SkipEmptyParts).mid(2);
    ASSERT_FALSE(fonts.isEmpty());
    for (const QString& font : fonts) {
        // Columns: name, type, encoding, emb, sub, uni, object id.
        const QStringList columns = font.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
        ASSERT_GE(columns.size(), 7) << font.toStdString();
        EXPECT_EQ(columns[columns.size() - 5], "yes") << font.toStdString();
    }
    // Only the two heading lines of the list: no raster image anywhere.
    EXPECT_EQ(Poppler("pdfimages", {"-list"}, Pdf).split('\n', Qt::SkipEmptyParts).size(), 2);
}

INSTANTIATE_TEST_SUITE_P(Walls, PresetPdfTest,
                         testing::Values(TPresetCase{"Unreinforced", wtUnreinforced, {}},
                                         TPresetCase{"Reinforced", wtReinforced, {}},
                                         TPresetCase{"Confined", wtConfined, {}},
                                         TPresetCase{"OverturningPier", wtUnreinforced, {{"L", "1,2"}}}),
                         test::CaseName<TPresetCase>);

TEST_F(ReportPdfTest, ALongTableRepeatsItsHeaderOnEveryPageAndSplitsNoRow) {
    TReport report;
    report.AddTableHeader("Provjera", "Vrsta", "{eta}", "Rezultat");
    for (int i = 1; i <= 60; ++i) {
        // Every tenth row runs over several lines of its cell, its last words "kraj N".
        std::string name = "Red " + std::to_string(i);
        if (i % 10 == 0) {
            for (int w = 0; w < 25; ++w)
                name += " dugi";
            name += " kraj " + std::to_string(i);
        }
        report.AddTableRow(name, "nosivost", "0,100", "ZADOVOLJAVA");
    }
    WriteReportPdf(report, nullptr, Furniture, Pdf);
    const QStringList pages = PageTexts(Pdf);
    ASSERT_GE(pages.size(), 2);
    for (const QString& page : pages)
        EXPECT_TRUE(page.contains("Provjera") && page.contains("Rezultat")) << page.toStdString();
    for (int i = 10; i <= 60; i += 10) {
        const QRegularExpression row(QString("Red %1\\s+dugi").arg(i));
        const auto holder =
            std::find_if(pages.begin(), pages.end(), [&](const QString& p) { return p.contains(row); });
        ASSERT_NE(holder, pages.end()) << i;
        EXPECT_TRUE(holder->contains(QString("kraj %1").arg(i))) << "row " << i << " split across pages";
    }
}

TEST_F(ReportPdfTest, AFileInAMissingFolderRaisesAnErrorNamingIt) {
    const std::string path = Folder.Path() + "nema/izvjestaj.pdf";
    TReport report;
    report.AddTitle("VELMARO");
    try {
        WriteReportPdf(report, nullptr, Furniture, path);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()).rfind("PDF se ne može spremiti u datoteku " + path + ": ", 0), 0u)
            << e.what();
    }
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace velmaro
