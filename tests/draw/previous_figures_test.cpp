// A calculation that fails, however far it got, leaves the figure files of the run before it
// as they were, so that the results still on screen keep their figures.
#include "draw/previous_figures.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>

#include "support/file_size_limit.h"
#include "support/test_support.h"

namespace velmaro {
namespace {

namespace fs = std::filesystem;

class PreviousFiguresTest : public testing::Test {
  protected:
    // Every entry of the folder, hidden ones and those of sub-folders included: files with
    // their contents, folders as "folder".
    std::map<std::string, std::string> Contents() const {
        std::map<std::string, std::string> contents;
        for (const auto& entry : fs::recursive_directory_iterator(Folder.Path())) {
            std::ifstream in(entry.path(), std::ios::binary);
            contents[entry.path().string()] =
                entry.is_directory()
                    ? "folder"
                    : std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return contents;
    }

    // Runs `input` and returns the error's message; fails the test when the run succeeds.
    std::string FailingRun(const TInputData& input) const {
        try {
            test::Calculate(input, Folder.Path());
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        ADD_FAILURE() << "calculated";
        return {};
    }

    std::string Figure(const char* name) const { return Folder.Path() + name; }

    test::TempFigureFolder Folder;
};

// A slender wall whose load lies far outside the thickness: the creep eccentricity of 3.3
// has no real value, after figures 1 and 2 have been drawn.
TInputData FailsInSection3() {
    return test::PresetInput(wtUnreinforced, {{"t", "0,10"}, {"e0", "-0,5"}, {"L", "6,00"}});
}

TEST_F(PreviousFiguresTest, AFailedRunKeepsTheFiguresOfTheRunBefore) {
    test::Calculate(test::PresetInput(wtUnreinforced), Folder.Path());
    const auto before = Contents();
    ASSERT_EQ(before.size(), 4u);
    EXPECT_TRUE(FailingRun(FailsInSection3()).starts_with("Proračun je prekinut u poglavlju 3.3 "));
    EXPECT_EQ(Contents(), before);
    // A run that succeeds replaces them and leaves nothing else behind.
    test::Calculate(test::PresetInput(wtUnreinforced, {{"L", "6,00"}}), Folder.Path());
    const auto after = Contents();
    ASSERT_EQ(after.size(), 4u);
    EXPECT_NE(after.at(Figure("slika_01_pogled.jpg")), before.at(Figure("slika_01_pogled.jpg")));
}

TEST_F(PreviousFiguresTest, AFailedFirstRunLeavesNoFigure) {
    FailingRun(FailsInSection3());
    EXPECT_TRUE(Contents().empty());
}

// Figure 2 cannot replace a folder of its name: the run stops before figure 1 is replaced.
TEST_F(PreviousFiguresTest, AFolderInPlaceOfAFigureFileStopsTheRunAndStays) {
    test::Calculate(test::PresetInput(wtUnreinforced), Folder.Path());
    fs::remove(Figure("slika_02_presjek.jpg"));
    fs::create_directory(Figure("slika_02_presjek.jpg"));
    const auto before = Contents();
    EXPECT_EQ(FailingRun(test::PresetInput(wtUnreinforced, {{"L", "6,00"}})),
              "Slika se ne može spremiti u datoteku " + Figure("slika_02_presjek.jpg") +
                  ": na tom mjestu je mapa, a ne datoteka.");
    EXPECT_EQ(Contents(), before);
}

// The file size limit stops the first figure halfway, as a full disk would.
TEST_F(PreviousFiguresTest, AWriteThatFailsHalfwayKeepsTheFiguresOfTheRunBefore) {
    test::Calculate(test::PresetInput(wtUnreinforced), Folder.Path());
    const auto before = Contents();
    std::string message;
    {
        const test::TFileSizeLimit limit(4096);
        ASSERT_TRUE(limit.Applied);
        message = FailingRun(test::PresetInput(wtUnreinforced, {{"L", "6,00"}}));
    }
    EXPECT_EQ(message, "Slika se ne može spremiti u datoteku " + Figure("slika_01_pogled.jpg") +
                           ": datoteka premašuje najveću dopuštenu veličinu.");
    EXPECT_EQ(Contents(), before);
}

TEST_F(PreviousFiguresTest, AnUnwritableFolderKeepsTheFiguresOfTheRunBefore) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    test::Calculate(test::PresetInput(wtUnreinforced), Folder.Path());
    const auto before = Contents();
    fs::permissions(Folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    const std::string message = FailingRun(test::PresetInput(wtUnreinforced, {{"L", "6,00"}}));
    fs::permissions(Folder.Path(), fs::perms::owner_all);
    EXPECT_EQ(message, "Slika se ne može spremiti u datoteku " + Figure("slika_01_pogled.jpg") +
                           ": pristup nije dopušten.");
    EXPECT_EQ(Contents(), before);
}

}  // namespace
}  // namespace velmaro
