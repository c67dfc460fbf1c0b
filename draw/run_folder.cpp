#include "draw/run_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <functional>
#include <string_view>

#include "draw/figure_folder.h"
#include "draw/figure_jpeg.h"
#include "report/file_error.h"

namespace velmaro {
namespace {

constexpr std::string_view RunPrefix = ".velmaro-run-";
constexpr std::string_view RunPattern = ".velmaro-run-XXXXXX";
constexpr const char* LockName = ".velmaro.lock";

// Calls `visit` with the name of every entry of the open folder `folder` but "." and "..".
void ForEachEntry(int folder, const std::function<void(const std::string&)>& visit) {
    const int listing = dup(folder);
    if (listing < 0) return;
    DIR* const entries = fdopendir(listing);
    if (entries == nullptr) {
        close(listing);
        return;
    }
    // The copy shares the descriptor's position, which an earlier listing left at the end.
    rewinddir(entries);
    std::vector<std::string> names;
    while (const dirent* entry = readdir(entries)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    closedir(entries);
    for (const std::string& name : names)
        visit(name);
}

// Removes the files of the open folder `folder` (a run folder holds files only).
void RemoveFiles(int folder) {
    ForEachEntry(folder, [folder](const std::string& name) { unlinkat(folder, name.c_str(), 0); });
}

// Opens the folder `name` of `folder` without following a symbolic link; -1 on failure.
int OpenFolderAt(int folder, const std::string& name) {
    return openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

bool IsOwnedByUser(int fd) {
    struct stat info {};
    return fstat(fd, &info) == 0 && info.st_uid == geteuid();
}

// The figure folder's lock, held while it lives.
class TFolderLock {
  public:
    TFolderLock(int folder, const std::string& path)
        : FLock(openat(folder, LockName, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600)) {
        if (FLock < 0) RaiseFolderError(path, FileErrorReason(errno) + ".");
        while (flock(FLock, LOCK_EX) != 0) {
            if (errno != EINTR) {
                const int error = errno;
                close(FLock);
                RaiseFolderError(path, FileErrorReason(error) + ".");
            }
        }
    }
    ~TFolderLock() { close(FLock); }
    TFolderLock(const TFolderLock&) = delete;
    TFolderLock& operator=(const TFolderLock&) = delete;

  private:
    int FLock;
};

// Removes what runs that no longer exist left: their run folders (the user's own, whose lock
// is free) and the copies a publication had made but not yet renamed. Called under the
// folder's lock, which every publication holds until its copies are renamed.
void RemoveEndedRuns(int folder) {
    ForEachEntry(folder, [folder](const std::string& name) {
        if (!name.starts_with(RunPrefix)) return;
        if (name.size() > RunPattern.size()) {
            struct stat info {};
            if (fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode) &&
                info.st_uid == geteuid())
                unlinkat(folder, name.c_str(), 0);
            return;
        }
        const int run = OpenFolderAt(folder, name);
        if (run < 0) return;
        if (IsOwnedByUser(run) && flock(run, LOCK_EX | LOCK_NB) == 0) {
            RemoveFiles(run);
            unlinkat(folder, name.c_str(), AT_REMOVEDIR);
        }
        close(run);
    });
}

// Copies the file `name` of the folder `from` into the new file `copy` of the folder `to`,
// with the permissions `keep` when they are given, else those of the file copied, and flushes
// it to the disk. Returns 0 or the first system error. For a disk without hard links (a FAT
// memory stick).
int CopyFile(int from, const std::string& name, int to, const std::string& copy, const struct stat* keep) {
    const int in = openat(from, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (in < 0) return errno;
    struct stat source {};
    const int out = openat(to, copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    int error = out < 0 || fstat(in, &source) != 0 ? errno : 0;
    for (off_t offset = 0; error == 0 && offset < source.st_size;) {
        if (sendfile(out, in, &offset, static_cast<std::size_t>(source.st_size - offset)) < 0 &&
            errno != EINTR)
            error = errno;
    }
    if (error == 0 && fchmod(out, (keep != nullptr ? keep->st_mode : source.st_mode) & 07777) != 0)
        error = errno;
    if (error == 0 && fsync(out) != 0) error = errno;
    if (out >= 0 && close(out) != 0 && error == 0) error = errno;
    close(in);
    return error;
}

// "slika_NN_word.jpg": the name of a figure file.
bool IsFigureName(std::string_view name) {
    return name.size() > 13 && name.starts_with("slika_") && name.ends_with(".jpg") &&
           std::isdigit(static_cast<unsigned char>(name[6])) &&
           std::isdigit(static_cast<unsigned char>(name[7])) && name[8] == '_';
}

}  // namespace

TRunFolder::TRunFolder(std::string folder) : FFolderPath(std::move(folder)) {
    FFolder = open(FFolderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (FFolder < 0) RaiseFolderError(FFolderPath, FileErrorReason(errno) + ".");
    try {
        const TFolderLock lock(FFolder, FFolderPath);
        RemoveEndedRuns(FFolder);
        std::string path = FFolderPath + std::string(RunPattern);
        if (mkdtemp(path.data()) == nullptr) RaiseFolderError(FFolderPath, FileErrorReason(errno) + ".");
        FName = path.substr(FFolderPath.size());
        FRun = OpenFolderAt(FFolder, FName);
        // Made a moment ago by this run in a folder others cannot rename in: anything else
        // under its name now is no folder of this run's.
        if (FRun < 0 || !IsOwnedByUser(FRun) || flock(FRun, LOCK_EX | LOCK_NB) != 0)
            RaiseFolderError(FFolderPath, FileErrorReason(FRun < 0 ? errno : EBUSY) + ".");
    } catch (...) {
        if (FRun >= 0) close(FRun);
        close(FFolder);
        throw;
    }
}

TRunFolder::~TRunFolder() {
    RemoveFiles(FRun);
    {
        // A run folder is removed under the lock, as the next run may be removing it too.
        try {
            const TFolderLock lock(FFolder, FFolderPath);
            unlinkat(FFolder, FName.c_str(), AT_REMOVEDIR);
        } catch (const std::exception&) {
            // Left to the next run, which removes a folder whose lock is free.
        }
    }
    close(FRun);
    close(FFolder);
}

std::string TRunFolder::RunPath(const std::string& name) const {
    return FFolderPath + FName + "/" + name;
}

void TRunFolder::Publish(const std::vector<std::string>& names) const {
    const TFolderLock lock(FFolder, FFolderPath);
    for (const std::string& name : names) {
        struct stat existing {};
        const bool replaces =
            fstatat(FFolder, name.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(existing.st_mode);
        if (replaces) fchmodat(FRun, name.c_str(), existing.st_mode & 07777, 0);
        // A hard link shares the file with the run, so the run's document knows it as its own.
        const std::string copy = FName + "-" + name;
        int error = linkat(FRun, name.c_str(), FFolder, copy.c_str(), 0) == 0 ? 0 : errno;
        if (error == EPERM || error == EOPNOTSUPP || error == EMLINK)
            error = CopyFile(FRun, name, FFolder, copy, replaces ? &existing : nullptr);
        if (error == 0 && renameat(FFolder, copy.c_str(), FFolder, name.c_str()) != 0) error = errno;
        if (error != 0) {
            unlinkat(FFolder, copy.c_str(), 0);
            RaiseFigureSaveError(PublishedPath(name), error);
        }
    }
    ForEachEntry(FFolder, [&](const std::string& name) {
        struct stat info {};
        if (IsFigureName(name) && std::find(names.begin(), names.end(), name) == names.end() &&
            fstatat(FFolder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode))
            unlinkat(FFolder, name.c_str(), 0);
    });
}

void RaiseOpenFileLimit() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur >= files.rlim_max) return;
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

}  // namespace velmaro
