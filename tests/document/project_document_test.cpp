#include "document/project_document.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QString>
#include <map>

#include "document/figure_pictures.h"
#include "input/read_input.h"
#include "support/pdf_text.h"
#include "support/test_support.h"

namespace velmaro {
namespace {

TBatchWall Wall(const std::string& name, int type, const test::Texts& texts = {}) {
    return {test::PresetWall(name, type, texts), {}};
}

// The schema of each XML part a .docx of ours holds, by the part's name.
const std::map<QString, QString> PartSchemas = {
    {"[Content_Types].xml", "opc-xsd/opc-contentTypes.xsd"},
    {"_rels/.rels", "opc-xsd/opc-relationships.xsd"},
    {"word/_rels/document.xml.rels", "opc-xsd/opc-relationships.xsd"},
    {"word/document.xml", "wml.xsd"},
    {"word/styles.xml", "wml.xsd"},
    {"word/settings.xml", "wml.xsd"},
};

// A project of a wall of each type, of different sizes, and a wall that cannot be read, its
// documents written as "Izvoz projekta" writes them.
class ProjectDocumentTest : public testing::Test {
  protected:
    void SetUp() override {
        TBatchOptions options;
        options.FigureFolder = Folder.Path();
        KeepForProjectDocuments(options, Pictures);
        Results = RunBatch(Walls, options);
        std::vector<TWallResult> copy = Results;
        Composed = ProjectReport(Title, Walls, copy);
        WriteProjectDocuments(Title, Walls, Results, Pictures, {Docx, Pdf});
    }

    test::TempFigureFolder Folder;
    const std::string Docx = Folder.Path() + "projekt.docx";
    const std::string Pdf = Folder.Path() + "projekt.pdf";
    const TProjectTitle Title{"Vila Ana", "Ana Horvat", "Statika d.o.o.", "16. 12. 2026."};
    const std::vector<TBatchWall> Walls = {
        Wall("Z1", wtUnreinforced, {{"L", "5,00"}}), Wall("Z2", wtReinforced, {{"L", "6,50"}, {"H", "3,10"}}),
        Wall("Z3", wtConfined, {{"L", "4,00"}, {"t", "0,30"}}), Wall("Z4", wtReinforced, {{"H", "visoko"}})};
    TFigurePictures Pictures;
    std::vector<TWallResult> Results;
    TReport Composed;
};

// The PDF: the project's report word for word with the project in every page's header; the
// title page, the summary and each wall's chapter each begin a page; every figure is its
// wall's own vector drawing, none a raster image.
TEST_F(ProjectDocumentTest, PdfHoldsEveryChapterOnItsOwnPagesWithItsOwnVectorFigures) {
    const QStringList pages = test::PageTexts(Pdf);
    test::ExpectWordsInOrder(pages, Composed);
    QStringList starts;
    for (const QString& page : pages) {
        EXPECT_TRUE(page.contains("Projekt: Vila Ana"));
        if (page.startsWith("VELMARO") || page.startsWith("Pregled projekta"))
            starts << page.section('\n', 0, 0);
    }
    EXPECT_EQ(starts, QStringList({QString::fromUtf8("VELMARO – Proračun zidova projekta"),
                                   "Pregled projekta", QString::fromUtf8("VELMARO – Nearmirano ziđe"),
                                   QString::fromUtf8("VELMARO – Armirano ziđe"),
                                   QString::fromUtf8("VELMARO – Omeđeno ziđe"),
                                   QString::fromUtf8("VELMARO – Armirano ziđe")}));
    EXPECT_EQ(test::Poppler("pdfimages", {"-list"}, Pdf).split('\n', Qt::SkipEmptyParts).size(), 2);

    std::vector<QByteArray> drawings;
    for (int i = 0; i < Composed.Count(); ++i) {
        const TRepItem item = Composed.GetItem(i);
        if (item.Kind != rkFigure) continue;
        const QPicture* picture = Pictures.Find(item.Text1);
        ASSERT_NE(picture, nullptr) << item.Text1;
        drawings.emplace_back(picture->data(), picture->size());
    }
    ASSERT_EQ(drawings.size(), 12u);
    // The first figure of each wall, the wall with its sizes, differs from wall to wall.
    EXPECT_NE(drawings[0], drawings[4]);
    EXPECT_NE(drawings[4], drawings[8]);
    EXPECT_NE(drawings[0], drawings[8]);
}

// The .docx: every XML part valid by the ECMA-376 schemas, a picture for each wall's figure.
TEST_F(ProjectDocumentTest, DocxPartsValidateAndHoldEveryWallsFigures) {
    const QString schemas = VELMARO_OOXML_XSD_DIR;
    if (!QDir(schemas).exists()) GTEST_SKIP() << "no ECMA-376 schemas in " << schemas.toStdString();
    const QString parts = QString::fromStdString(Folder.Path() + "dijelovi");
    QProcess unzip;
    unzip.start("unzip", {"-q", QString::fromStdString(Docx), "-d", parts});
    ASSERT_TRUE(unzip.waitForFinished(60000));
    ASSERT_EQ(unzip.exitCode(), 0);
    int pictures = 0;
    for (QDirIterator it(parts, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
        const QString part = QDir(parts).relativeFilePath(it.next());
        if (part.startsWith("word/media/")) {
            ++pictures;
            continue;
        }
        const auto schema = PartSchemas.find(part);
        ASSERT_NE(schema, PartSchemas.end()) << "a part without a schema: " << part.toStdString();
        QProcess xmllint;
        xmllint.setWorkingDirectory(schemas);
        xmllint.start("xmllint", {"--noout", "--schema", schema->second, parts + "/" + part});
        ASSERT_TRUE(xmllint.waitForFinished(60000));
        EXPECT_EQ(xmllint.exitCode(), 0)
            << part.toStdString() << ": " << xmllint.readAllStandardError().toStdString();
    }
    EXPECT_EQ(pictures, 12);
}

}  // namespace
}  // namespace velmaro
