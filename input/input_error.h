// The error of an input the calculation cannot start from: its message names the fields by
// label and key, and it carries their keys so that the window can find them on the sheet.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace velmaro {

class TInputError : public std::runtime_error {
  public:
    TInputError(const std::string& message, std::vector<std::string> keys)
        : std::runtime_error(message), FKeys(std::move(keys)) {}

    // The keys of the fields at fault, the one to correct first in front.
    const std::vector<std::string>& Keys() const { return FKeys; }

  private:
    std::vector<std::string> FKeys;
};

}  // namespace velmaro
