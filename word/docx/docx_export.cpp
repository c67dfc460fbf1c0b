#include "word/docx/docx_export.h"

#include <exception>
#include <stdexcept>

#include "report/replace_file.h"
#include "word/docx/docx_package.h"
#include "word/docx/docx_server.h"
#include "word/export_to_word.h"

namespace velmaro::docx {
namespace {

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
    ExportAndSave(report, [&](const std::string& bytes) { ReplaceFile(path, bytes, "Dokument"); });
}

}  // namespace velmaro::docx
