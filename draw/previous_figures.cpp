#include "draw/previous_figures.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "draw/figure_jpeg.h"

namespace velmaro {

TPreviousFigures::TPreviousFigures(std::string folder) : Folder(std::move(folder)) {}

TPreviousFigures::~TPreviousFigures() {
    bool restored = true;
    if (!Committed) {
        for (const std::string& path : New)
            unlink(path.c_str());
        for (const auto& [path, aside] : Moved)
            restored = std::rename(aside.c_str(), path.c_str()) == 0 && restored;
    }
    // A file that could not be put back stays in the private folder rather than being lost.
    if (Aside.empty() || !restored) return;
    std::error_code ignored;
    std::filesystem::remove_all(Aside, ignored);
}

void TPreviousFigures::SetAside(const std::string& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0) {
        New.push_back(path);
        return;
    }
    // Only a file is set aside: a folder in its place stays where it is and ends the run.
    if (S_ISDIR(info.st_mode)) RaiseFigureSaveError(path, EISDIR);
    if (Aside.empty()) {
        std::string pattern = Folder + ".velmaro-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) RaiseFigureSaveError(path, errno);
        Aside = pattern + "/";
    }
    const std::string aside = Aside + std::filesystem::path(path).filename().string();
    if (std::rename(path.c_str(), aside.c_str()) != 0) RaiseFigureSaveError(path, errno);
    Moved.emplace_back(path, aside);
}

void TPreviousFigures::Commit() {
    Committed = true;
}

}  // namespace velmaro
