#include "word/docx/docx_export.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/test_support.h"
#include "word/docx/docx_test_support.h"

namespace velmaro {
namespace {

std::string FileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

class DocxExportTest : public testing::Test {
  protected:
    test::TempFigureFolder Folder;
    const std::string Figure = Folder.Path() + "slika_01_pogled.jpg";
    const std::string Path = Folder.Path() + "izvjestaj.docx";
    TReport Report;
    pugi::xml_document Document;
    std::map<std::string, std::string> Parts;

    void ExportAndRead() {
        docx::ExportToDocxFile(Report, Path);
        ReadBack();
    }
    void ReadBack() {
        Parts = test::ReadZip(Path);
        test::ParseXml(Document, Parts["word/document.xml"]);
    }
    std::string Find(const char* xpath) const { return test::Fragment(Document.select_node(xpath).node()); }

    // Names in the folder other than the figure.
    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Folder.Path())) {
            if (entry.path() != Figure) names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(DocxExportTest, ThePackageHoldsTheDocumentItsStylesAndPictures) {
    test::WriteJpeg(Figure, 820, 520, 96);
    Report.AddTitle("VELMARO");
    Report.AddFigure(Figure, "Slika 1: Pogled");
    ExportAndRead();

    std::vector<std::string> names;
    for (const auto& [name, data] : Parts)
        names.push_back(name);
    EXPECT_EQ(names,
              (std::vector<std::string>{"[Content_Types].xml", "_rels/.rels", "word/_rels/document.xml.rels",
                                        "word/document.xml", "word/media/image1.jpeg", "word/settings.xml",
                                        "word/styles.xml"}));
    for (const auto& [name, data] : Parts) {
        if (!name.ends_with(".jpeg")) {
            pugi::xml_document xml;
            test::ParseXml(xml, data);
        }
    }
    EXPECT_EQ(Parts["word/media/image1.jpeg"], FileBytes(Figure));
    EXPECT_NE(Parts["[Content_Types].xml"].find("<Default Extension=\"jpeg\" ContentType=\"image/jpeg\"/>"),
              std::string::npos);
    EXPECT_NE(Parts["word/_rels/document.xml.rels"].find("Target=\"media/image1.jpeg\""), std::string::npos);
    // JPEG data is stored as it is; the XML parts are deflated.
    for (const auto& [name, method] : test::ZipMethods(Path))
        EXPECT_EQ(method, name.ends_with(".jpeg") ? ZIP_CM_STORE : ZIP_CM_DEFLATE) << name;
}

TEST_F(DocxExportTest, WritesTheFormattingAsWordprocessingML) {
    test::WriteJpeg(Figure, 820, 520, 96);
    Report.AddText("M_{Ed}");
    Report.AddFigure(Figure, "Slika 1: Pogled");
    Report.AddItem(rkBlank, "", "", "", "", true);
    Report.AddTableRow("Duljina", "L", "5,00", "m");
    ExportAndRead();

    EXPECT_EQ(Find("//w:body/w:p[1]"),
              "<w:p><w:pPr><w:ind w:left=\"0\"/><w:jc w:val=\"both\"/></w:pPr>"
              "<w:r><w:t xml:space=\"preserve\">M</w:t></w:r>"
              "<w:r><w:rPr><w:vertAlign w:val=\"subscript\"/></w:rPr><w:t "
              "xml:space=\"preserve\">Ed</w:t></w:r></w:p>");
    // 820 px at 96 dpi is 615 pt, narrowed to 453 pt with the aspect ratio kept.
    EXPECT_EQ(Find("//wp:inline/wp:extent"), "<wp:extent cx=\"5753100\" cy=\"3648307\"/>");
    EXPECT_EQ(Find("//w:r[w:br]"), "<w:r><w:br w:type=\"page\"/></w:r>");
    EXPECT_EQ(Find("//w:tr[1]/w:tc[1]/w:tcPr/w:shd"),
              "<w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"D9D9D9\"/>");
    EXPECT_EQ(Find("//w:tr[1]/w:tc[1]/w:p/w:r"),
              "<w:r><w:rPr><w:b/><w:sz w:val=\"18\"/><w:szCs w:val=\"18\"/></w:rPr>"
              "<w:t xml:space=\"preserve\">Parametar</w:t></w:r>");
    EXPECT_EQ(Find("//w:pgMar"),
              "<w:pgMar w:top=\"1134\" w:right=\"1134\" w:bottom=\"1134\" w:left=\"1248\" w:header=\"708\" "
              "w:footer=\"708\" w:gutter=\"0\"/>");
}

TEST_F(DocxExportTest, AnExportEndedByAnErrorSavesTheDocumentBuiltSoFar) {
    std::ofstream(Figure) << "not a picture";
    Report.AddTitle("Prije slike");
    Report.AddFigure(Figure, "Slika 1: Pogled");
    Report.AddText("Nakon slike");
    try {
        docx::ExportToDocxFile(Report, Path);
        FAIL() << "the export did not fail";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Slika se ne može umetnuti (" + Figure + "): Datoteka nije ispravna JPEG slika.");
    }
    ReadBack();
    EXPECT_EQ(Find("//w:t"), "<w:t xml:space=\"preserve\">Prije slike</w:t>");
    EXPECT_EQ(Document.select_nodes("//w:t").size(), 1u);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"izvjestaj.docx"});  // no temporary file left
}

TEST_F(DocxExportTest, AFileThatCannotBeWrittenIsReported) {
    Report.AddTitle("VELMARO");
    const std::string missing = Folder.Path() + "nema/izvjestaj.docx";
    EXPECT_THROW(docx::ExportToDocxFile(Report, missing), std::runtime_error);
    EXPECT_TRUE(FolderEntries().empty());
}

}  // namespace
}  // namespace velmaro
