// The figures of one calculation as JPEG files in a figure folder.
#pragma once

#include <string>
#include <vector>

#include "calc/figure_request.h"
#include "draw/paint_thread.h"
#include "draw/run_folder.h"

namespace velmaro {

// Draws each figure on a new figure bitmap and writes it as "slika_NN_word.jpg" into a
// private run folder of its own inside the figure folder (TRunFolder); the report cites
// those files, so a document embeds this run's figures whatever other runs do. Commit puts
// the complete set into the figure folder under the figures' names. Without Commit nothing
// of the run reaches the figure folder. The run folder and its files go with the object:
// keep it as long as the report's figures are shown or exported. The figures of a run are
// painted and encoded side by side (TPaintTasks), each on a canvas of its own; Write names the
// file at once, and Commit or CheckWritten waits for them.
class TFigureFiles : public TFigureSink {
  public:
    // Figures into `folder`, which ends with a path delimiter and exists.
    explicit TFigureFiles(std::string folder);

    std::string Write(const TFigureRequest& figure) override;
    void Commit() override;
    void CheckWritten() override;

  private:
    TRunFolder FRun;
    std::vector<std::string> FNames;  // the figure files written, in figure order
    TPaintTasks FPainting;            // last: its tasks write into FRun until they are waited for
};

}  // namespace velmaro
