// The figure files of the previous run, kept until the running calculation has succeeded,
// so that a run that fails leaves the figures of the previous one in place.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace velmaro {

class TPreviousFigures {
  public:
    // Figures of the folder `folder` (ending in '/').
    explicit TPreviousFigures(std::string folder);
    // Without Commit: puts every file that was set aside back under its name, replacing what
    // the failed run wrote there, and removes the files that had no predecessor.
    ~TPreviousFigures();
    TPreviousFigures(const TPreviousFigures&) = delete;
    TPreviousFigures& operator=(const TPreviousFigures&) = delete;

    // Called before a figure is written to `path`: an earlier file of that name is set aside
    // in a private folder inside the figure folder. Raises the figure's save error when a
    // folder stands under that name or the file cannot be set aside.
    void SetAside(const std::string& path);

    // The run has succeeded: the files set aside are removed.
    void Commit();

  private:
    std::string Folder;
    std::string Aside;  // the private folder, empty until the first file is set aside
    std::vector<std::pair<std::string, std::string>> Moved;  // (path, where its file was set aside)
    std::vector<std::string> New;                            // paths that had no file before
    bool Committed = false;
};

}  // namespace velmaro
