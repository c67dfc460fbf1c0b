// The figures of one calculation as JPEG files in a figure folder.
#pragma once

#include <string>

#include "calc/figure_request.h"
#include "draw/previous_figures.h"

namespace velmaro {

// Draws each figure on a new figure bitmap and writes it as "slika_NN_word.jpg" into the
// folder (DrawFigureFile). A file of that name from an earlier run is set aside until Commit;
// without Commit the files of the earlier run are put back when the sink goes.
class TFigureFiles : public TFigureSink {
  public:
    // Figures into `folder`, which ends with a path delimiter and exists.
    explicit TFigureFiles(std::string folder);

    std::string Write(const TFigureRequest& figure) override;
    void Commit() override;

  private:
    std::string FFolder;
    TPreviousFigures FPrevious;
};

}  // namespace velmaro
