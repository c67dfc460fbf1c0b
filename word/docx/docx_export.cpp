#include "word/docx/docx_export.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <exception>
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

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "./" : path.substr(0, slash + 1);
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

// Writes `data` to a new file with a temporary name in `folder` and returns its path.
std::string WriteTemporary(const std::string& folder, const std::string& data, const std::string& target) {
    std::string temporary = folder + ".velmaro-XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0) RaiseSaveError(target, errno);
    const mode_t mask = umask(0);
    umask(mask);
    int error = fchmod(fd, 0666 & ~mask) == 0 ? 0 : errno;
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

// Writes `data` into the character device or pipe `path` (/dev/null, /dev/stdout, a FIFO),
// which renaming a file over would replace.
void WriteInto(const std::string& path, const std::string& data) {
    const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) RaiseSaveError(path, errno);
    if (const int error = WriteAndClose(fd, data, false); error != 0) RaiseSaveError(path, error);
}

void WriteReplacing(const std::string& path, const std::string& data) {
    struct stat info {};
    if (stat(path.c_str(), &info) == 0) {
        if (S_ISCHR(info.st_mode) || S_ISFIFO(info.st_mode)) {
            WriteInto(path, data);
            return;
        }
        // A disk or a socket is never written over.
        if (S_ISBLK(info.st_mode) || S_ISSOCK(info.st_mode))
            RaiseSaveError(path, "na tom mjestu je uređaj ili priključnica, a ne datoteka");
    }
    const std::string temporary = WriteTemporary(FolderOf(path), data, path);
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        unlink(temporary.c_str());
        RaiseSaveError(path, error);
    }
}

// "izvjestaj_01.docx", "izvjestaj_02.docx", ...: the first name not taken.
std::string WriteFresh(const std::string& folder, const std::string& data) {
    const std::string temporary = WriteTemporary(folder, data, folder);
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
// file bytes, to `save`, whether the export ended normally or by an error.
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
            save(DocxBytes(*document));
        } catch (...) {
            // The export's own error tells more than a failed save of its remains.
            if (!failure) throw;
        }
    }
    if (failure) std::rethrow_exception(failure);
}

}  // namespace

void ExportToDocxFile(const TReport& report, const std::string& path) {
    ExportAndSave(report, [&](const std::string& bytes) { WriteReplacing(path, bytes); });
}

void ExportToNewDocxFile(const TReport& report, const std::string& folder,
                         const std::function<void(const std::string& path)>& saved) {
    ExportAndSave(report, [&](const std::string& bytes) { saved(WriteFresh(folder, bytes)); });
}

}  // namespace velmaro::docx
