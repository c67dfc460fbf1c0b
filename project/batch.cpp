#include "project/batch.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#include "calc/calculate_wall.h"
#include "draw/figure_files.h"
#include "draw/figure_folder.h"
#include "input/input_error.h"
#include "input/read_input.h"
#include "report/report_text.h"

namespace velmaro {
namespace {

// A batch run without figures: the report's figure items stand, no file is drawn.
class TNoFigures : public TFigureSink {
  public:
    std::string Write(const TFigureRequest&) override { return {}; }
    void Commit() override {}
};

// The error of a wall, naming the wall, and for a wall of a spreadsheet its row and the
// column of the field at fault.
std::string WallMessage(const TBatchWall& wall, const std::string& error, const std::string& key = {}) {
    std::string place = wall.Place;
    if (!place.empty() && !key.empty()) place += ", stupac " + key;
    return "Zid \"" + wall.Wall.Name + "\"" + (place.empty() ? "" : " (" + place + ")") + ": " + error;
}

bool AllPassed(const std::vector<TSummaryItem>& checks) {
    return std::all_of(checks.begin(), checks.end(), [](const TSummaryItem& item) { return item.Passed; });
}

// The folder of the figures of wall `index` (from 0) in `folder`: "zid_001/".
std::string WallFigureFolder(const std::string& folder, std::size_t index) {
    char name[32];
    std::snprintf(name, sizeof name, "zid_%.3zu/", index + 1);
    return folder + (folder.ends_with('/') ? "" : "/") + name;
}

// The figures of a wall of the batch: the report cites each file where Commit puts it, in
// the wall's own folder, as the run folder the files are drawn in goes with the wall's run.
class TPublishedFigures : public TFigureSink {
  public:
    TPublishedFigures(TFigureSink& files, std::string folder) : FFiles(files), FFolder(std::move(folder)) {}

    std::string Write(const TFigureRequest& figure) override {
        const std::string path = FFiles.Write(figure);
        return FFolder + path.substr(path.rfind('/') + 1);
    }
    void Commit() override { FFiles.Commit(); }

  private:
    TFigureSink& FFiles;
    std::string FFolder;
};

void Calculate(const TInputData& input, std::size_t index, const TBatchOptions& options, TReport& report) {
    if (options.FigureFolder.empty()) {
        TNoFigures none;
        CalculateWall(input, report, none);
        return;
    }
    const std::string folder = ChosenFigureFolder(WallFigureFolder(options.FigureFolder, index));
    TFigureFiles files(folder);
    TPublishedFigures published(files, folder);
    if (!options.FigureSink) {
        CalculateWall(input, report, published);
        return;
    }
    const std::unique_ptr<TFigureSink> sink = options.FigureSink(index, published);
    CalculateWall(input, report, *sink);
}

// Calculates wall `index` of a batch as a run of that wall alone.
TWallResult CalculateBatchWall(const TBatchWall& wall, std::size_t index, const TBatchOptions& options) {
    TWallResult result;
    MapSheet sheet;
    TInputData input;
    try {
        ApplyWall(wall.Wall, sheet);
        input = ReadInput(sheet);
    } catch (const TInputError& e) {
        result.Outcome = woInputError;
        result.Message = WallMessage(wall, e.what(), e.Keys().empty() ? std::string() : e.Keys().front());
        return result;
    } catch (const std::exception& e) {
        result.Outcome = woInputError;
        result.Message = WallMessage(wall, e.what());
        return result;
    }
    try {
        TReport report;
        Calculate(input, index, options, report);
        result.Checks = SummaryItems();
        result.Outcome = AllPassed(result.Checks) ? woPassed : woCheckFailed;
        if (options.KeepReports) result.ReportText = ReportToText(report);
        if (options.KeepReportItems) result.Report = std::move(report);
    } catch (const std::exception& e) {
        result.Outcome = woOtherError;
        result.Message = WallMessage(wall, e.what());
    }
    return result;
}

}  // namespace

std::vector<TWallResult> RunBatch(const std::vector<TBatchWall>& walls, const TBatchOptions& options) {
    std::vector<TWallResult> results(walls.size());
    std::atomic<std::size_t> next = 0;
    std::size_t done = 0;
    std::mutex progress;
    const auto work = [&] {
        for (std::size_t i = next++; i < walls.size(); i = next++) {
            results[i] = CalculateBatchWall(walls[i], i, options);
            const std::lock_guard lock(progress);
            ++done;
            if (options.Progress) options.Progress(done, walls.size());
        }
    };
    const unsigned cores =
        options.Threads != 0 ? options.Threads : std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::jthread> threads;
    for (unsigned i = 1; i < std::min<std::size_t>(cores, walls.size()); ++i)
        threads.emplace_back(work);
    work();
    threads.clear();  // joins: every result is written before it is handed back
    return results;
}

}  // namespace velmaro
