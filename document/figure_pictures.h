// The figures of a run kept as vector drawings beside their JPEG files, for the pages of
// a PDF or a print.
#pragma once

#include <QPicture>
#include <map>
#include <mutex>
#include <string>

#include "calc/figure_request.h"

namespace velmaro {

// The vector drawings of a run's figures by the paths of their files.
class TFigurePictures {
  public:
    // Records the painting of `data` on a vector canvas of the figure's size; runs of
    // different walls may record at once.
    void Record(const std::string& path, const TFigureData& data);

    // The drawing of the figure written under `path`; null when there is none. Asked once
    // every recording has ended.
    const QPicture* Find(const std::string& path) const;

  private:
    std::mutex FRecording;
    std::map<std::string, QPicture> FPictures;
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
