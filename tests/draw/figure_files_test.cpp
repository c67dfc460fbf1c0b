#include "draw/figure_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "draw/run_folder.h"
#include "support/test_support.h"

namespace velmaro {
namespace {

namespace fs = std::filesystem;

std::string FileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// Figure `number` of a run: a spectrum, whose curve follows `q`.
TFigureRequest Spectrum(int number, double q) {
    return {number, "spektar" + std::to_string(number), "Spektar",
            TSpectrumFigure{0.25, 1.2, 0.15, 0.5, 2, q, 0.3, 0.2}};
}

class FigureFilesTest : public testing::Test {
  protected:
    test::TempFigureFolder Folder;

    std::vector<std::string> Entries(const std::string& folder) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::vector<std::string> Entries() const { return Entries(Folder.Path()); }
};

TEST_F(FigureFilesTest, AGoodRunPublishesItsSetAndTheReportCitesItsOwnFiles) {
    std::string cited;
    {
        TFigureFiles files(Folder.Path());
        cited = files.Write(Spectrum(1, 1.5));
        EXPECT_EQ(fs::path(cited).filename(), "slika_01_spektar1.jpg");
        EXPECT_EQ(fs::path(cited).parent_path().parent_path().string() + "/", Folder.Path());
        files.Commit();
        EXPECT_EQ(FileBytes(cited), FileBytes(Folder.Path() + "slika_01_spektar1.jpg"));
    }
    // The run folder goes with the run; the published set stays.
    EXPECT_FALSE(fs::exists(cited));
    EXPECT_EQ(Entries(), (std::vector<std::string>{".velmaro.lock", "slika_01_spektar1.jpg"}));
}

// A failed run (no Commit) leaves the published figures of the run before it as they were;
// figure files of an earlier set that the next set does not have are removed.
TEST_F(FigureFilesTest, AFailedRunLeavesThePublishedSetAndANewSetReplacesAllOfIt) {
    {
        TFigureFiles first(Folder.Path());
        first.Write(Spectrum(1, 1.5));
        first.Write(Spectrum(2, 1.5));
        first.Commit();
    }
    const std::string published = FileBytes(Folder.Path() + "slika_01_spektar1.jpg");
    {
        TFigureFiles failed(Folder.Path());
        failed.Write(Spectrum(1, 3));
    }
    EXPECT_EQ(FileBytes(Folder.Path() + "slika_01_spektar1.jpg"), published);
    EXPECT_EQ(Entries(),
              (std::vector<std::string>{".velmaro.lock", "slika_01_spektar1.jpg", "slika_02_spektar2.jpg"}));
    {
        TFigureFiles next(Folder.Path());
        next.Write(Spectrum(1, 3));
        next.Commit();
    }
    EXPECT_NE(FileBytes(Folder.Path() + "slika_01_spektar1.jpg"), published);
    EXPECT_EQ(Entries(), (std::vector<std::string>{".velmaro.lock", "slika_01_spektar1.jpg"}));
}

TEST_F(FigureFilesTest, APublishedFigureKeepsThePermissionsOfTheFileItReplaces) {
    std::ofstream(Folder.Path() + "slika_01_spektar1.jpg") << "old";
    ASSERT_EQ(chmod((Folder.Path() + "slika_01_spektar1.jpg").c_str(), 0600), 0);
    TFigureFiles files(Folder.Path());
    files.Write(Spectrum(1, 1.5));
    files.Commit();
    struct stat info {};
    ASSERT_EQ(stat((Folder.Path() + "slika_01_spektar1.jpg").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
}

// The run folder replaced by a symbolic link to another folder between two figures: the run
// goes on in its own folder, and the other folder is neither written to nor emptied.
TEST_F(FigureFilesTest, ARunFolderSwappedForALinkNeverReachesTheLinkedFolder) {
    const std::string victim = Folder.Path() + "dokumenti/";
    fs::create_directory(victim);
    std::ofstream(victim + "ugovor.txt") << "keep";
    {
        TFigureFiles files(Folder.Path());
        const fs::path run = fs::path(files.Write(Spectrum(1, 1.5))).parent_path();
        fs::rename(run, Folder.Path() + "premjestena");
        fs::create_directory_symlink(victim, run);
        files.Write(Spectrum(2, 1.5));
        files.Commit();
        EXPECT_EQ(Entries(Folder.Path() + "premjestena"),
                  (std::vector<std::string>{"slika_01_spektar1.jpg", "slika_02_spektar2.jpg"}));
    }
    EXPECT_EQ(Entries(victim), std::vector<std::string>{"ugovor.txt"});
    EXPECT_EQ(FileBytes(victim + "ugovor.txt"), "keep");
    EXPECT_TRUE(fs::exists(Folder.Path() + "slika_02_spektar2.jpg"));
}

// What a killed run left (its run folder, a link of an unfinished publication) is removed by
// the next run; the folder of a run still going, whose lock is held, is not.
TEST_F(FigureFilesTest, TheNextRunRemovesWhatEndedRunsLeftAndOnlyThat) {
    fs::create_directory(Folder.Path() + ".velmaro-run-AbC123");
    std::ofstream(Folder.Path() + ".velmaro-run-AbC123/.slika_01_pogled.jpg.part") << "half";
    std::ofstream(Folder.Path() + ".velmaro-run-AbC123-slika_01_pogled.jpg") << "link";
    const auto running = std::make_unique<TRunFolder>(Folder.Path());
    const std::string runningPath = fs::path(running->RunPath("x")).parent_path().string();
    {
        TFigureFiles next(Folder.Path());
        next.Write(Spectrum(1, 1.5));
        next.Commit();
    }
    EXPECT_EQ(Entries(), (std::vector<std::string>{fs::path(runningPath).filename().string(), ".velmaro.lock",
                                                   "slika_01_spektar1.jpg"}));
}

}  // namespace
}  // namespace velmaro
