#include "draw/figure_jpeg.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <vector>

#include <jpeglib.h>

#include "draw/pixel.h"
#include "support/file_size_limit.h"
#include "support/test_support.h"

namespace velmaro {
namespace {

namespace fs = std::filesystem;

// The folder of `path`, open for the functions that write into an open folder.
class TParentFolder {
  public:
    explicit TParentFolder(const std::string& path)
        : Fd(open(fs::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
          Name(fs::path(path).filename().string()) {}
    ~TParentFolder() {
        if (Fd >= 0) close(Fd);
    }
    TParentFolder(const TParentFolder&) = delete;
    TParentFolder& operator=(const TParentFolder&) = delete;

    const int Fd;
    const std::string Name;
};

void SaveFigureJpeg(const TFigureBitmap& bitmap, const std::string& path) {
    const TParentFolder folder(path);
    velmaro::SaveFigureJpeg(bitmap, folder.Fd, folder.Name, path);
}

void DrawFigureFile(const std::string& path, const std::function<void(TCanvas&)>& paint) {
    const TParentFolder folder(path);
    velmaro::DrawFigureFile(folder.Fd, folder.Name, path, paint);
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::string& path, const std::string& contents) {
    std::ofstream(path, std::ios::binary) << contents;
}

std::vector<std::string> FolderEntries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

// A JPEG file read back with libjpeg.
struct TDecodedJpeg {
    int Width = 0, Height = 0, Components = 0;
    bool Progressive = true;
    int DensityUnit = 0, XDensity = 0, YDensity = 0;
    std::vector<std::vector<UINT16>> QuantTables;
    std::vector<unsigned char> Pixels;  // RGB
};

TDecodedJpeg Decode(const std::string& path) {
    TDecodedJpeg result;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) throw std::runtime_error("cannot open " + path);
    jpeg_decompress_struct cinfo;
    jpeg_error_mgr errors;
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&cinfo);
    jpeg_stdio_src(&cinfo, file);
    jpeg_read_header(&cinfo, TRUE);
    result.Progressive = cinfo.progressive_mode;
    result.Components = cinfo.num_components;
    result.DensityUnit = cinfo.density_unit;
    result.XDensity = cinfo.X_density;
    result.YDensity = cinfo.Y_density;
    for (int i = 0; i < NUM_QUANT_TBLS && cinfo.quant_tbl_ptrs[i] != nullptr; ++i)
        result.QuantTables.emplace_back(cinfo.quant_tbl_ptrs[i]->quantval,
                                        cinfo.quant_tbl_ptrs[i]->quantval + DCTSIZE2);
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    result.Width = static_cast<int>(cinfo.output_width);
    result.Height = static_cast<int>(cinfo.output_height);
    result.Pixels.resize(static_cast<std::size_t>(result.Width) * result.Height * 3);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = &result.Pixels[cinfo.output_scanline * static_cast<std::size_t>(result.Width) * 3];
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    std::fclose(file);
    return result;
}

// The quantisation tables libjpeg makes for quality 95.
std::vector<std::vector<UINT16>> Quality95Tables() {
    jpeg_compress_struct cinfo;
    jpeg_error_mgr errors;
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 95, TRUE);
    std::vector<std::vector<UINT16>> tables;
    for (int i = 0; i < 2; ++i)
        tables.emplace_back(cinfo.quant_tbl_ptrs[i]->quantval, cinfo.quant_tbl_ptrs[i]->quantval + DCTSIZE2);
    jpeg_destroy_compress(&cinfo);
    return tables;
}

class SaveFigureJpegTest : public testing::Test {
  protected:
    // A figure with a red block from (100, 100) to (300, 200).
    SaveFigureJpegTest() : Bitmap(NewFigureBitmap()) {
        Bitmap->Canvas().Brush.Color = clRed;
        Bitmap->Canvas().FillRect({100, 100, 300, 200});
    }

    void ExpectSaveError(const std::string& path) {
        try {
            SaveFigureJpeg(*Bitmap, path);
            FAIL() << path;
        } catch (const std::runtime_error& e) {
            EXPECT_TRUE(
                std::string(e.what()).starts_with("Slika se ne može spremiti u datoteku " + path + ": "))
                << e.what();
        }
    }

    test::TempFigureFolder Folder;
    std::unique_ptr<TFigureBitmap> Bitmap;
};

TEST_F(SaveFigureJpegTest, WritesABaselineColourJpegAtQuality95) {
    const std::string path = Folder.Path() + "slika_01_pogled.jpg";
    SaveFigureJpeg(*Bitmap, path);
    const TDecodedJpeg jpeg = Decode(path);
    EXPECT_EQ(jpeg.Width, 820);
    EXPECT_EQ(jpeg.Height, 520);
    EXPECT_EQ(jpeg.Components, 3);
    EXPECT_FALSE(jpeg.Progressive);
    EXPECT_EQ(jpeg.DensityUnit, 1);
    EXPECT_EQ(jpeg.XDensity, 96);
    EXPECT_EQ(jpeg.YDensity, 96);
    EXPECT_EQ(jpeg.QuantTables, Quality95Tables());
    // Start of frame marker of a baseline DCT image (entropy-coded data never holds 0xFF 0xC0).
    const std::string bytes = ReadFile(path);
    EXPECT_NE(bytes.find("\xFF\xC0"), std::string::npos);
    const auto pixel = [&](int x, int y, int channel) {
        return int(jpeg.Pixels[(static_cast<std::size_t>(y) * 820 + x) * 3 + channel]);
    };
    EXPECT_GT(pixel(200, 150, 0), 245);
    EXPECT_LT(pixel(200, 150, 1), 10);
    EXPECT_GT(pixel(600, 400, 1), 245);
    EXPECT_EQ(FolderEntries(Folder.Path()), std::vector<std::string>{"slika_01_pogled.jpg"});
}

TEST_F(SaveFigureJpegTest, ReplacesAnExistingFile) {
    const std::string path = Folder.Path() + "slika.jpg";
    WriteFile(path, "old contents");
    SaveFigureJpeg(*Bitmap, path);
    EXPECT_EQ(Decode(path).Width, 820);
}

TEST_F(SaveFigureJpegTest, MissingFolderIsAnError) {
    const std::string path = Folder.Path() + "missing/slika.jpg";
    ExpectSaveError(path);
    EXPECT_TRUE(FolderEntries(Folder.Path()).empty());
}

TEST_F(SaveFigureJpegTest, DirectoryUnderTheNameStaysAndNoTemporaryFileRemains) {
    const std::string path = Folder.Path() + "slika.jpg";
    fs::create_directory(path);
    ExpectSaveError(path);
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_EQ(FolderEntries(Folder.Path()), std::vector<std::string>{"slika.jpg"});
}

// A write that fails halfway (here: the file size limit) leaves the old file as it was.
TEST_F(SaveFigureJpegTest, FailedWriteLeavesTheOldFileIntact) {
    const std::string path = Folder.Path() + "slika.jpg";
    WriteFile(path, "old contents");
    {
        const test::TFileSizeLimit limit(4096);
        ASSERT_TRUE(limit.Applied);
        ExpectSaveError(path);
    }
    EXPECT_EQ(ReadFile(path), "old contents");
    EXPECT_EQ(FolderEntries(Folder.Path()), std::vector<std::string>{"slika.jpg"});
}

// Runs `body` in a child process whose own view of the file system has a tmpfs of 16 KiB
// mounted on `folder`, and returns what `body` returned; nothing when such a mount cannot be
// made here (the superuser makes it in a mount namespace, any other user in a user namespace
// of its own).
std::optional<std::string> OnATinyDisk(const std::string& folder, const std::function<std::string()>& body) {
    int channel[2];
    if (pipe(channel) != 0) return std::nullopt;
    const uid_t uid = geteuid();
    const gid_t gid = getegid();
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const auto writeTo = [](const char* path, const std::string& text) {
            const int fd = open(path, O_WRONLY);
            const bool written = fd >= 0 && write(fd, text.data(), text.size()) == ssize_t(text.size());
            if (fd >= 0) close(fd);
            return written;
        };
        const bool isolated =
            uid == 0 ? unshare(CLONE_NEWNS) == 0
                     : unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 && writeTo("/proc/self/setgroups", "deny") &&
                           writeTo("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") &&
                           writeTo("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
        if (!isolated || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=16k") != 0) {
            _exit(1);
        }
        const std::string result = body();
        const bool sent = write(channel[1], result.data(), result.size()) == ssize_t(result.size());
        _exit(sent ? 0 : 1);
    }
    close(channel[1]);
    std::string result;
    char buffer[512];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;)
        result.append(buffer, static_cast<std::size_t>(n));
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (child < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return result;
}

// A disk that fills up while the figure is written: the old file stays as it was and nothing
// else is left behind.
TEST_F(SaveFigureJpegTest, FullDiskLeavesTheOldFileIntact) {
    const std::string path = Folder.Path() + "slika.jpg";
    const std::optional<std::string> outcome = OnATinyDisk(Folder.Path(), [&] {
        WriteFile(path, "old contents");
        // Leave a little over 2 KiB free.
        WriteFile(Folder.Path() + "puno", std::string(12 * 1024, 'x'));
        std::string message = "saved";
        try {
            SaveFigureJpeg(*Bitmap, path);
        } catch (const std::runtime_error& e) {
            message = e.what();
        }
        std::vector<std::string> entries = FolderEntries(Folder.Path());
        std::sort(entries.begin(), entries.end());
        std::string result = message + "\n" + ReadFile(path);
        for (const std::string& entry : entries)
            result += "\n" + entry;
        return result;
    });
    if (!outcome) GTEST_SKIP() << "no tmpfs can be mounted here";
    EXPECT_EQ(*outcome, "Slika se ne može spremiti u datoteku " + path +
                            ": na disku nema dovoljno mjesta.\nold contents\npuno\nslika.jpg");
}

TEST_F(SaveFigureJpegTest, UnwritableFolderLeavesTheOldFileIntact) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    const std::string path = Folder.Path() + "slika.jpg";
    WriteFile(path, "old contents");
    fs::permissions(Folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    ExpectSaveError(path);
    fs::permissions(Folder.Path(), fs::perms::owner_all);
    EXPECT_EQ(ReadFile(path), "old contents");
}

TEST_F(SaveFigureJpegTest, FigureThatFailsToDrawIsNamedAndLeavesNoFile) {
    const std::string path = Folder.Path() + "slika.jpg";
    try {
        DrawFigureFile(path, [](TCanvas& canvas) { canvas.MoveTo(RoundPixel(1e300), 0); });
        FAIL() << "drawn";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Slika " + path +
                                             " se ne može nacrtati: vrijednost izvan opsega koji slika može "
                                             "prikazati. Provjerite ulazne podatke.");
    }
    EXPECT_TRUE(FolderEntries(Folder.Path()).empty());
    DrawFigureFile(path, [](TCanvas& canvas) { canvas.Line(0, 0, 100, 100); });
    EXPECT_EQ(Decode(path).Height, 520);
}

}  // namespace
}  // namespace velmaro
