#include "cli/cli.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/test_support.h"

namespace velmaro {
namespace {

struct CliResult {
    int Status;
    std::string Out;
    std::string Err;
};

class CliTest : public testing::Test {
  protected:
    void SetUp() override { setenv("XDG_RUNTIME_DIR", Folder.Path().c_str(), 1); }
    void TearDown() override { unsetenv("XDG_RUNTIME_DIR"); }

    static CliResult Run(const std::vector<std::string>& args) {
        std::ostringstream out, err;
        const int status = RunCli(args, out, err);
        return {status, out.str(), err.str()};
    }

    test::TempFigureFolder Folder;
};

struct InputErrorCase {
    std::vector<std::string> Args;
    const char* Message;
};

class CliInputErrorTest : public CliTest, public testing::WithParamInterface<InputErrorCase> {};

TEST_P(CliInputErrorTest, ExitsWithStatusTwoAndTheMessage) {
    const CliResult r = Run(GetParam().Args);
    EXPECT_EQ(r.Status, csInputError);
    EXPECT_EQ(r.Out, "");
    EXPECT_EQ(r.Err, std::string(GetParam().Message) + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CliInputErrorTest,
    testing::Values(InputErrorCase{{"L=abc"}, "Neispravna brojčana vrijednost (L): \"abc\""},
                    InputErrorCase{{"L=0"},
                                   "Duljina, visina, debljina i faktor rho_n moraju biti veći od nule."},
                    InputErrorCase{{"Lx=1"}, "Nepoznat parametar: Lx"},
                    InputErrorCase{{"oops"}, "Nepoznat argument: oops"},
                    InputErrorCase{{"soil=F"}, "Neispravna kategorija tla: \"F\" (A, B, C, D ili E)."},
                    InputErrorCase{{"--type", "zidano"},
                                   "Nepoznat tip ziđa: \"zidano\" (nearmirano, armirano ili omedeno)."},
                    InputErrorCase{{"--type"}, "Argumentu --type nedostaje tip ziđa."},
                    InputErrorCase{{"--docx"}, "Argumentu --docx nedostaje ime datoteke."},
                    InputErrorCase{{"--figures"}, "Argumentu --figures nedostaje mapa."},
                    InputErrorCase{{"--figures", ""}, "Argumentu --figures nedostaje mapa."},
                    InputErrorCase{{"--type", "armirano", "aEnd=2,5"},
                                   "Udaljenost armature od ruba a je prevelika u odnosu na duljinu zida."}));

TEST_F(CliTest, PrintsTheReportOfThePresetWall) {
    const CliResult r = Run({});
    EXPECT_EQ(r.Err, "Mapa za slike: " + Folder.Path() + "Velmaro/\n");
    EXPECT_TRUE(std::filesystem::exists(Folder.Path() + "Velmaro/slika_01_pogled.jpg"));
    // a_g · S = 0,3 g exceeds the limit for unreinforced masonry
    EXPECT_EQ(r.Status, csCheckFailed);
    EXPECT_TRUE(std::filesystem::exists(Folder.Path() + "Velmaro/slika_04_naprezanja.jpg"));
    EXPECT_TRUE(r.Out.ends_with("oslonjena ploča.\n")) << r.Out;
    EXPECT_TRUE(r.Out.starts_with(std::string(90, '=') + "\n  VELMARO – Nearmirano ziđe\n")) << r.Out;
    EXPECT_EQ(r.Out.find('\r'), std::string::npos);
}

TEST_F(CliTest, AppliesArgumentsInOrder) {
    // --type sets q as a click would; a later q= wins, an earlier one does not.
    EXPECT_NE(Run({"--type", "armirano", "q=3,3"}).Out.find("Faktor ponašanja"), std::string::npos);
    EXPECT_NE(Run({"--type", "armirano", "q=3,3"}).Out.find("3,30"), std::string::npos);
    const CliResult overwritten = Run({"q=3,3", "--type", "omedeno", "soil=d", "fb=12.5"});
    EXPECT_NE(overwritten.Out.find("VELMARO – Omeđeno ziđe"), std::string::npos);
    EXPECT_EQ(overwritten.Out.find("3,30"), std::string::npos);
    EXPECT_NE(overwritten.Out.find("12,50"), std::string::npos);
    EXPECT_NE(overwritten.Out.find(" D  "), std::string::npos);
}

TEST_F(CliTest, DocxWritesTheWordDocumentBesideTheReportText) {
    const std::string path = Folder.Path() + "izvjestaj.docx";
    const CliResult r = Run({"--docx", path});
    EXPECT_EQ(r.Err, "Mapa za slike: " + Folder.Path() + "Velmaro/\n");
    EXPECT_TRUE(r.Out.starts_with(std::string(90, '='))) << r.Out;
    std::ifstream file(path, std::ios::binary);
    std::string signature(4, '\0');
    file.read(signature.data(), 4);
    EXPECT_EQ(signature, std::string("PK\x03\x04", 4));  // a zip package
}

TEST_F(CliTest, ADocxThatCannotBeSavedIsAnOtherError) {
    const CliResult r = Run({"--docx", Folder.Path() + "nema/izvjestaj.docx"});
    EXPECT_EQ(r.Status, csOtherError);
    EXPECT_NE(r.Err.find("\nDokument se ne može spremiti u " + Folder.Path() + "nema/izvjestaj.docx: "),
              std::string::npos)
        << r.Err;
}

TEST_F(CliTest, HelpDescribesTheArguments) {
    const CliResult r = Run({"--help"});
    EXPECT_EQ(r.Status, 0);
    EXPECT_NE(r.Out.find("--type"), std::string::npos);
    EXPECT_NE(r.Out.find("--figures MAPA"), std::string::npos);
}

TEST_F(CliTest, FiguresGoIntoTheChosenFolderCreatedIfMissing) {
    const std::string chosen = Folder.Path() + "izvjestaj/slike";
    const CliResult r = Run({"--figures", chosen, "--type", "armirano", "L=6"});
    EXPECT_EQ(r.Status, csAllPassed);
    EXPECT_EQ(r.Err, "Mapa za slike: " + chosen + "/\n");
    for (const char* file :
         {"slika_01_pogled.jpg", "slika_02_presjek.jpg", "slika_03_spektar.jpg", "slika_04_ravnoteza.jpg"}) {
        EXPECT_TRUE(std::filesystem::exists(chosen + "/" + file)) << file;
    }
    EXPECT_FALSE(std::filesystem::exists(Folder.Path() + "Velmaro"));
}

TEST_F(CliTest, ChosenFolderThatIsAFileIsAnError) {
    const std::string file = Folder.Path() + "datoteka";
    std::ofstream(file) << "x";
    const CliResult r = Run({"--figures", file});
    EXPECT_EQ(r.Status, csOtherError);
    EXPECT_EQ(r.Err,
              "Mapa za slike " + file + "/ ne može se koristiti: na tom mjestu je datoteka, a ne mapa.\n");
    EXPECT_EQ(r.Out, "");
}

}  // namespace
}  // namespace velmaro
