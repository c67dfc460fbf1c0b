#include "support/temp_figure_folder.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "draw/figure_folder.h"

namespace velmaro::test {

TempFigureFolder::TempFigureFolder() {
    std::string pattern = TempFolder() + "velmaro-scratch-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
    FPath = pattern + "/";
}

TempFigureFolder::~TempFigureFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(FPath, ignored);
}

}  // namespace velmaro::test
