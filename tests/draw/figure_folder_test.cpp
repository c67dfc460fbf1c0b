#include "draw/figure_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>

#include "support/test_support.h"

namespace velmaro {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable (or removes it) for the lifetime of the object.
class ScopedEnvironment {
  public:
    ScopedEnvironment(const char* name, const std::optional<std::string>& value) : Name(name) {
        if (const char* old = std::getenv(name)) Old = old;
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnvironment() {
        if (Old) {
            setenv(Name, Old->c_str(), 1);
        } else {
            unsetenv(Name);
        }
    }

  private:
    const char* Name;
    std::optional<std::string> Old;
};

class FigureFolderTest : public testing::Test {
  protected:
    test::TempFigureFolder Root;
    ScopedEnvironment Runtime{"XDG_RUNTIME_DIR", Root.Path()};
    ScopedEnvironment Temp{"TMPDIR", Root.Path() + "tmp"};
    std::string Expected = Root.Path() + "Velmaro/";
};

TEST_F(FigureFolderTest, CreatedPrivateInTheRuntimeDirectoryAndReused) {
    EXPECT_EQ(FigureFolder(), Expected);
    struct stat info {};
    ASSERT_EQ(lstat(Expected.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 07777, 0700u);
    std::ofstream(Expected + "slika_01_pogled.jpg") << "x";
    EXPECT_EQ(FigureFolder(), Expected);
    EXPECT_TRUE(fs::exists(Expected + "slika_01_pogled.jpg"));
}

TEST_F(FigureFolderTest, WithoutARuntimeDirectoryAPerUserFolderInTheTemporaryFolder) {
    fs::create_directory(Root.Path() + "tmp");
    const std::string perUser = Root.Path() + "tmp/Velmaro-" + std::to_string(getuid()) + "/";
    for (const std::optional<std::string>& runtime :
         {std::optional<std::string>(), std::optional<std::string>("relative"),
          std::optional<std::string>(Root.Path() + "missing")}) {
        ScopedEnvironment unusable("XDG_RUNTIME_DIR", runtime);
        EXPECT_EQ(FigureFolder(), perUser);
        EXPECT_TRUE(fs::is_directory(perUser));
    }
    EXPECT_EQ(TempFolder(), Root.Path() + "tmp/");
}

struct RefusedCase {
    const char* Name;
    std::function<void(const std::string& path)> Occupy;
    const char* Reason;
};

class FigureFolderRefusedTest : public FigureFolderTest, public testing::WithParamInterface<RefusedCase> {};

TEST_P(FigureFolderRefusedTest, SomethingElseInItsPlaceIsRefused) {
    const std::string path = Root.Path() + "Velmaro";
    GetParam().Occupy(path);
    if (IsSkipped()) return;
    try {
        FigureFolder();
        FAIL() << "accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Mapa za slike " + Expected + " ne može se koristiti: " + GetParam().Reason);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FigureFolderRefusedTest,
    testing::Values(RefusedCase{"SymbolicLinkToAFolder",
                                [](const std::string& path) {
                                    fs::create_directory(path + "-target");
                                    fs::create_directory_symlink(path + "-target", path);
                                },
                                "na tom mjestu je simbolička poveznica."},
                    RefusedCase{"DanglingSymbolicLink",
                                [](const std::string& path) {
                                    fs::create_directory_symlink(path + "-nowhere", path);
                                },
                                "na tom mjestu je simbolička poveznica."},
                    RefusedCase{"File", [](const std::string& path) { std::ofstream(path) << "x"; },
                                "na tom mjestu je datoteka, a ne mapa."},
                    RefusedCase{"AnotherUsersFolder",
                                [](const std::string& path) {
                                    if (geteuid() != 0)
                                        GTEST_SKIP() << "only the superuser can give a folder away";
                                    fs::create_directory(path);
                                    ASSERT_EQ(chown(path.c_str(), getuid() + 1, getgid()), 0);
                                },
                                "mapa pripada drugom korisniku."},
                    RefusedCase{"AFolderOthersMayWriteTo",
                                [](const std::string& path) {
                                    fs::create_directory(path);
                                    ASSERT_EQ(chmod(path.c_str(), 02775), 0);
                                },
                                "u mapu mogu pisati i drugi korisnici."}),
    test::CaseName<RefusedCase>);

// A temporary folder that does not exist is no place to make one: only the figure folder
// itself is created.
TEST_F(FigureFolderTest, AMissingTemporaryFolderIsNotCreated) {
    ScopedEnvironment noRuntime("XDG_RUNTIME_DIR", std::nullopt);
    ScopedEnvironment missing("TMPDIR", Root.Path() + "nema/x");
    EXPECT_THROW(FigureFolder(), std::runtime_error);
    EXPECT_FALSE(fs::exists(Root.Path() + "nema"));
}

// A shared folder with the sticky bit, as /tmp, may hold a chosen figure folder's files.
TEST_F(FigureFolderTest, AChosenFolderOthersMayWriteToIsRefusedUnlessSticky) {
    const std::string shared = Root.Path() + "zajednicka";
    fs::create_directory(shared);
    ASSERT_EQ(chmod(shared.c_str(), 0777), 0);
    EXPECT_THROW(ChosenFigureFolder(shared), std::runtime_error);
    ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
    EXPECT_EQ(ChosenFigureFolder(shared), shared + "/");
}

}  // namespace
}  // namespace velmaro
