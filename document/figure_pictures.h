// The figures of a run kept as vector drawings beside their JPEG files, for the pages of
// a PDF or a print.
#pragma once

#include <QPicture>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "calc/figure_request.h"

namespace velmaro {

// The vector drawings of a run's figures by the paths of their files, each recorded from
// its figure's data when it is first asked for: a run shown only on the screen records none.
class TFigurePictures {
  public:
    // Keeps `data` for the drawing of the figure written under `path`; runs of different
    // walls may keep theirs at once.
    void Record(const std::string& path, const TFigureData& data);

    // The drawing of the figure written under `path`, recorded on a vector canvas of the
    // figure's size at the first call; null when there is none.
    const QPicture* Find(const std::string& path) const;

  private:
    struct TDrawing {
        TFigureData Data;
        std::optional<QPicture> Picture;
    };

    mutable std::mutex FLock;
    mutable std::map<std::string, TDrawing> FDrawings;
};

// A figure sink that hands each figure on to `files` and records its drawing under the
// path `files` gives it.
class TRecordingFigureSink : public TFigureSink {
  public:
    TRecordingFigureSink(TFigureSink& files, TFigurePictures& pictures)
        : FFiles(files), FPictures(pictures) {}

    std::string Write(const TFigureRequest& figure) override;
    void Commit() override { FFiles.Commit(); }
    void CheckWritten() override { FFiles.CheckWritten(); }

  private:
    TFigureSink& FFiles;
    TFigurePictures& FPictures;
};

}  // namespace velmaro
