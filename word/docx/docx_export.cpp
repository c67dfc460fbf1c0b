#include "word/docx/docx_export.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <stdexcept>

#include "report/file_error.h"
#include "word/docx/docx_package.h"
#include "word/docx/docx_server.h"
#include "word/export_to_word.h"

namespace velmaro::docx {
namespace {

constexpr int MaxFreshNames = 9999;

[[noreturn]] void RaiseSaveError(const std::string& path, const std::string& reason) {
    throw std::runtime_error("Dokument se ne može spremiti u " + path + ": " + reason + ".");
}

[[noreturn]] void RaiseSaveError(const std::string& path, int error) {
    RaiseSaveError(path, FileErrorReason(error));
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

// Writes `data` to a new file with a temporary name in `folder`, with the permission bits
// `mode`, and returns its path.
std::string WriteTemporary(const std::string& folder, const std::string& data, const std::string& target,
                           mode_t mode) {
    std::string temporary = folder + ".velmaro-XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0) RaiseSaveError(target, errno);
    int error = fchmod(fd, mode) == 0 ? 0 : errno;
    if (error == 0) {
        error = WriteAndClose(fd, data, true);
    } else {
        close(fd);
    }
    if (error != 0) {
        unlink(temporary.c_str());
        RaiseSaveError(target, error);
    }
    return temporary;
}

// The permissions any other program's new file gets.
mode_t NewFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// Writes `data` into the character device or pipe `path` (/dev/null, /dev/stdout, a FIFO),
// which renaming a file over would replace.
void WriteInto(const std::string& path, const std::string& data) {
    const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) RaiseSaveError(path, errno);
    if (const int error = WriteAndClose(fd, data, false); error != 0) RaiseSaveError(path, error);
}

// The file a symbolic link leads to, through every link of a chain, as an editor saves
// through a link: the link stays, its target gets the document.
std::filesystem::path LinkTarget(const std::string& path) {
    constexpr int MaxLinks = 40;  // the kernel's own limit on a path's links
    std::filesystem::path target(path);
    for (int links = 0; links <= MaxLinks; ++links) {
        std::error_code error;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(target, error))) return target;
        const std::filesystem::path next = std::filesystem::read_symlink(target, error);
        if (error) RaiseSaveError(path, error.value());
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    RaiseSaveError(path, ELOOP);
}

// Files of the kernel's own (/proc, /sys) look like files but are none to save to.
bool IsKernelFileSystem(const std::filesystem::path& folder) {
    struct statfs info {};
    const std::string name = folder.empty() ? "." : folder.string();
    return statfs(name.c_str(), &info) == 0 &&
           (info.f_type == PROC_SUPER_MAGIC || info.f_type == SYSFS_MAGIC);
}

// Refuses a path the document must not replace: a folder, a name that ends like a folder's,
// a file of the kernel, a disk or a socket, one of the report's own figures.
void CheckReplaceable(const std::string& path, const std::filesystem::path& target, const TReport& report) {
    if (IsKernelFileSystem(target.parent_path()))
        RaiseSaveError(path, "na tom mjestu je datoteka sustava, a ne obična datoteka");
    struct stat info {};
    const bool exists = stat(target.c_str(), &info) == 0;
    if (exists && S_ISDIR(info.st_mode)) RaiseSaveError(path, EISDIR);
    if (path.ends_with('/')) RaiseSaveError(path, "ime završava znakom /, pa označava mapu, a ne datoteku");
    if (!exists) return;
    // A disk or a socket is never written over.
    if (S_ISBLK(info.st_mode) || S_ISSOCK(info.st_mode))
        RaiseSaveError(path, "na tom mjestu je uređaj ili priključnica, a ne datoteka");
    for (int i = 0; i < report.Count(); ++i) {
        const TRepItem item = report.GetItem(i);
        struct stat figure {};
        if (item.Kind == rkFigure && stat(item.Text1.c_str(), &figure) == 0 && figure.st_dev == info.st_dev &&
            figure.st_ino == info.st_ino) {
            RaiseSaveError(path, "na tom mjestu je slika ovog proračuna");
        }
    }
}

// Saves `data` as the file `path`: into a device or pipe; else through symbolic links onto
// the target file, written aside and renamed over it, keeping an existing file's permissions.
// `complete` is false for a document an error ended: it never replaces an existing file.
void WriteReplacing(const std::string& path, const std::string& data, bool complete, const TReport& report) {
    struct stat info {};
    if (stat(path.c_str(), &info) == 0 && (S_ISCHR(info.st_mode) || S_ISFIFO(info.st_mode))) {
        WriteInto(path, data);
        return;
    }
    const std::filesystem::path target = LinkTarget(path);
    CheckReplaceable(path, target, report);
    const bool exists = stat(target.c_str(), &info) == 0;
    if (exists && !complete) return;
    const std::string folder = target.has_parent_path() ? target.parent_path().string() + "/" : "./";
    const std::string temporary =
        WriteTemporary(folder, data, path, exists ? info.st_mode & 07777 : NewFileMode());
    // Without RENAME_NOREPLACE an incomplete document could replace a file made meanwhile.
    const int flags = complete ? 0 : RENAME_NOREPLACE;
    if (renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), flags) != 0) {
        const int error = errno;
        unlink(temporary.c_str());
        if (!complete && error == EEXIST) return;
        RaiseSaveError(path, error);
    }
}

// "izvjestaj_01.docx", "izvjestaj_02.docx", ...: the first name not taken.
std::string WriteFresh(const std::string& folder, const std::string& data) {
    const std::string temporary = WriteTemporary(folder, data, folder, NewFileMode());
    for (int n = 1; n <= MaxFreshNames; ++n) {
        const std::string number = std::to_string(n);
        const std::string path = folder + "izvjestaj_" + (n < 10 ? "0" : "") + number + ".docx";
        if (renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0)
            return path;
        if (errno != EEXIST) {
            const int error = errno;
            unlink(temporary.c_str());
            RaiseSaveError(path, error);
        }
    }
    unlink(temporary.c_str());
    RaiseSaveError(folder, "sva imena od izvjestaj_01.docx do izvjestaj_" + std::to_string(MaxFreshNames) +
                               ".docx su zauzeta");
}

// Runs the export against a fresh .docx server and hands the document built so far, as
// file bytes, to `save` with whether the export completed, whether it ended normally or by
// an error.
template <class TSave>
void ExportAndSave(const TReport& report, TSave save) {
    TDocxServer server;
    TServerRegistry servers;
    server.Register(servers);
    std::exception_ptr failure;
    try {
        ExportToWord(report, servers);
    } catch (...) {
        failure = std::current_exception();
    }
    if (const auto document = server.LastDocument()) {
        try {
            save(DocxBytes(*document), !failure);
        } catch (...) {
            // The export's own error tells more than a failed save of its remains.
            if (!failure) throw;
        }
    }
    if (failure) std::rethrow_exception(failure);
}

}  // namespace

void ExportToDocxFile(const TReport& report, const std::string& path) {
    ExportAndSave(report, [&](const std::string& bytes, bool complete) {
        WriteReplacing(path, bytes, complete, report);
    });
}

void ExportToNewDocxFile(const TReport& report, const std::string& folder,
                         const std::function<void(const std::string& path)>& saved) {
    ExportAndSave(report, [&](const std::string& bytes, bool) { saved(WriteFresh(folder, bytes)); });
}

}  // namespace velmaro::docx
