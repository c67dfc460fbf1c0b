// A scratch folder for the files of a test, a benchmark or a fuzzing run.
#pragma once

#include <string>

namespace velmaro::test {

// A fresh, empty folder in the user's temporary folder, ending in '/', removed with its
// contents on destruction.
class TempFigureFolder {
  public:
    TempFigureFolder();
    ~TempFigureFolder();
    TempFigureFolder(const TempFigureFolder&) = delete;
    TempFigureFolder& operator=(const TempFigureFolder&) = delete;
    const std::string& Path() const { return FPath; }

  private:
    std::string FPath;
};

}  // namespace velmaro::test
