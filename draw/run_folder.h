// The private folder one run draws its figures into, inside the shared figure folder, and
// the publication of its figures there.
#pragma once

#include <string>
#include <vector>

namespace velmaro {

// A folder ".velmaro-run-XXXXXX" made with mkdtemp inside the figure folder, reached only
// through descriptors: every operation on it or on the figure folder is relative to one
// (openat, linkat, renameat, unlinkat), never a path walked again, so no folder swapped in
// by name is ever written to or emptied. The run holds a lock on its folder while it lives;
// a folder whose lock is free belongs to a run that has ended without removing it and is
// removed by the next run. Creating, removing and publishing happen under one lock of the
// figure folder (the file ".velmaro.lock").
class TRunFolder {
  public:
    // A new run folder in `folder` (ending in '/', existing); removes the run folders of
    // runs that no longer exist first. Raises an error with a Croatian message when the
    // folder cannot be made.
    explicit TRunFolder(std::string folder);
    // Removes the run folder and the files in it; published figures stay.
    ~TRunFolder();
    TRunFolder(const TRunFolder&) = delete;
    TRunFolder& operator=(const TRunFolder&) = delete;

    // The run folder's descriptor, for files written into it.
    int Descriptor() const { return FRun; }

    // The path of the file `name` in the run folder, for the report.
    std::string RunPath(const std::string& name) const;

    // The path the file `name` gets in the figure folder, for messages.
    std::string PublishedPath(const std::string& name) const { return FFolderPath + name; }

    // Puts the files `names` of the run folder into the figure folder under their names (hard
    // links, copies where the disk has none), so the figure folder holds this run's complete
    // set: each is renamed over the file of its name (whose permissions it takes), and figure files
    // ("slika_NN_….jpg") of earlier runs not among them are removed. Raises an error with a Croatian message
    // naming the file that cannot be put there.
    void Publish(const std::vector<std::string>& names) const;

  private:
    std::string FFolderPath;
    std::string FName;  // the run folder's name in the figure folder
    int FFolder = -1;   // the figure folder
    int FRun = -1;      // the run folder, locked while the run lives
};

// Raises the process's soft limit of open files to its hard limit: a run folder holds two
// descriptors while it lives, and a project keeps one for each wall until its document is
// written. A limit that cannot be raised stays as it was.
void RaiseOpenFileLimit();

}  // namespace velmaro
