#include "document/project_document.h"

#include <memory>

#include "document/figure_pictures.h"
#include "document/report_pages.h"
#include "word/docx/docx_export.h"

namespace velmaro {

void KeepForProjectDocuments(TBatchOptions& options, TFigurePictures& pictures) {
    options.KeepReportItems = true;
    options.FigureSink = [&pictures](std::size_t, TFigureSink& files) -> std::unique_ptr<TFigureSink> {
        return std::make_unique<TRecordingFigureSink>(files, pictures);
    };
}

void WriteProjectDocuments(const TProjectTitle& title, const std::vector<TBatchWall>& walls,
                           std::vector<TWallResult>& results, const TFigurePictures& pictures,
                           const TProjectDocuments& documents) {
    const TReport report = ProjectReport(title, walls, results);
    if (!documents.Docx.empty()) docx::ExportToDocxFile(report, documents.Docx);
    if (!documents.Pdf.empty())
        WriteReportPdf(report, &pictures, {title.Project, {}, title.Engineer, title.Date}, documents.Pdf);
}

}  // namespace velmaro
