#include "report/replace_file.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "report/file_error.h"

namespace velmaro {
namespace {

// How many links a chain may have before it counts as a loop, as the kernel counts them.
constexpr int MaxLinkDepth = 40;

struct TSaveFailure {
    std::string Reason;
};

[[noreturn]] void Fail(int error) {
    throw TSaveFailure{FileErrorReason(error)};
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "./" : path.substr(0, slash + 1);
}

// The file a chain of symbolic links at `path` ends in, also when that file does not exist
// yet: writing through a link replaces its target, never the link.
std::string LinkTarget(std::string path) {
    for (int depth = 0; depth < MaxLinkDepth; ++depth) {
        struct stat info {};
        if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
        std::error_code error;
        const std::filesystem::path target = std::filesystem::read_symlink(path, error);
        if (error) Fail(error.value());
        path = target.is_absolute() ? target.string() : FolderOf(path) + target.string();
    }
    Fail(ELOOP);
}

// Writes all of `data` to the open file `fd` and closes it; `sync` flushes it to the disk
// first. Returns 0 or the first system error.
int WriteAndClose(int fd, const std::string& data, bool sync) {
    std::size_t written = 0;
    int error = 0;
    while (error == 0 && written < data.size()) {
        const ssize_t n = write(fd, data.data() + written, data.size() - written);
        if (n < 0 && errno != EINTR) error = errno;
        if (n > 0) written += static_cast<std::size_t>(n);
    }
    if (error == 0 && sync && fsync(fd) != 0) error = errno;
    if (close(fd) != 0 && error == 0) error = errno;
    return error;
}

// The permissions of the file being replaced: its own, else those a new file gets under the
// process's umask.
mode_t ModeFor(const struct stat* existing) {
    if (existing != nullptr) return existing->st_mode & 07777;
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// Writes `data` to a new file with a temporary name beside `path` and returns its name.
std::string WriteTemporary(const std::string& path, const std::string& data, const struct stat* existing) {
    std::string temporary = FolderOf(path) + ".velmaro-XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0) Fail(errno);
    int error = fchmod(fd, ModeFor(existing)) == 0 ? 0 : errno;
    // The owner follows where the system lets it (as root); otherwise the file is the user's.
    if (error == 0 && existing != nullptr && fchown(fd, existing->st_uid, existing->st_gid) != 0) error = 0;
    if (error == 0) {
        error = WriteAndClose(fd, data, true);
    } else {
        close(fd);
    }
    if (error != 0) {
        unlink(temporary.c_str());
        Fail(error);
    }
    return temporary;
}

// Writes `data` into the character device or pipe `path`, which renaming a file over would
// replace.
void WriteInto(const std::string& path, const std::string& data) {
    const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) Fail(errno);
    if (const int error = WriteAndClose(fd, data, false); error != 0) Fail(error);
}

// The folder's entry for the renamed file reaches the disk too.
void SyncFolder(const std::string& path) {
    const int fd = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// Files of the kernel's own (/proc, /sys) look like files but are none to save to.
bool IsKernelFileSystem(const std::string& folder) {
    struct statfs info {};
    return statfs(folder.c_str(), &info) == 0 &&
           (info.f_type == PROC_SUPER_MAGIC || info.f_type == SYSFS_MAGIC);
}

// Refuses what the content must not replace; `info` describes the existing file at `target`.
void RefuseNonFile(const std::string& path, const std::string& target, bool exists, const struct stat& info) {
    if (IsKernelFileSystem(FolderOf(target)))
        throw TSaveFailure{"na tom mjestu je datoteka sustava, a ne obična datoteka"};
    if (exists && S_ISDIR(info.st_mode)) Fail(EISDIR);
    if (path.ends_with('/')) throw TSaveFailure{"ime završava znakom /, pa označava mapu, a ne datoteku"};
    // A disk or a socket is never written over.
    if (exists && (S_ISBLK(info.st_mode) || S_ISSOCK(info.st_mode)))
        throw TSaveFailure{"na tom mjestu je uređaj ili priključnica, a ne datoteka"};
}

void Replace(const std::string& path, const std::string& data, TReplace mode) {
    struct stat info {};
    // A device or pipe, also behind a link (/dev/stdout), is written into.
    if (stat(path.c_str(), &info) == 0 && (S_ISCHR(info.st_mode) || S_ISFIFO(info.st_mode))) {
        WriteInto(path, data);
        return;
    }
    const std::string target = LinkTarget(path);
    const bool exists = stat(target.c_str(), &info) == 0;
    RefuseNonFile(path, target, exists, info);
    if (exists && mode == TReplace::OnlyWhenMissing) return;
    const std::string temporary = WriteTemporary(target, data, exists ? &info : nullptr);
    // Without RENAME_NOREPLACE content an error ended could replace a file made meanwhile.
    const unsigned flags = mode == TReplace::OnlyWhenMissing ? RENAME_NOREPLACE : 0;
    if (renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), flags) != 0) {
        const int error = errno;
        unlink(temporary.c_str());
        if (error == EEXIST && mode == TReplace::OnlyWhenMissing) return;
        Fail(error);
    }
    SyncFolder(target);
}

}  // namespace

void ReplaceFile(const std::string& path, const std::string& data, std::string_view subject, TReplace mode) {
    try {
        Replace(path, data, mode);
    } catch (const TSaveFailure& failure) {
        throw std::runtime_error(std::string(subject) + " se ne može spremiti u " + path + ": " +
                                 failure.Reason + ".");
    }
}

}  // namespace velmaro
