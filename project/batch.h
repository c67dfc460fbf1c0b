// Many walls calculated at once, on every core: each wall's calculation is the one of a wall
// alone (ReadInput, CalculateWall), and the results come back in the walls' order.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calc/figure_request.h"
#include "calc/summary.h"
#include "project/project.h"

namespace velmaro {

// A wall of the batch and where it was written, named in its messages ("redak 4"; empty
// for a wall of a project).
struct TBatchWall {
    TWall Wall;
    std::string Place;
};

enum TWallOutcome {
    woPassed,       // every check passed
    woCheckFailed,  // calculated, a check failed
    woInputError,   // an input value could not be read
    woOtherError,   // the calculation or its figures stopped with an error
};

// What is kept of one wall's run: its summary row, and the report text when asked for.
struct TWallResult {
    TWallOutcome Outcome = woOtherError;
    std::string Message;  // the error of woInputError and woOtherError, naming the wall
    std::vector<TSummaryItem> Checks;
    std::string ReportText;  // ReportToText of the report, when TBatchOptions::KeepReports
    // The report itself, when TBatchOptions::KeepReportItems and the wall was calculated;
    // its figures cite their files in the wall's figure folder.
    std::optional<TReport> Report;
};

struct TBatchOptions {
    bool KeepReports = false;
    // Empty: no figures. Else each wall's figures go into a folder of its own in it,
    // "zid_001/" for the first wall, so the files of different walls never clash.
    std::string FigureFolder;
    bool KeepReportItems = false;  // TWallResult::Report
    // With a FigureFolder, wraps the figure sink of wall `index` (from 0), as a recording of
    // its figures does; called on the thread that calculates the wall. Empty: the figures go
    // to their files alone.
    std::function<std::unique_ptr<TFigureSink>(std::size_t index, TFigureSink& files)> FigureSink;
    unsigned Threads = 0;  // 0: one for each core
    // Called after each wall with the number of walls done, one call at a time.
    std::function<void(std::size_t done, std::size_t total)> Progress;
};

// Calculates every wall, in parallel; the results stand in the walls' order and are those
// of each wall calculated alone.
std::vector<TWallResult> RunBatch(const std::vector<TBatchWall>& walls, const TBatchOptions& options);

}  // namespace velmaro
