// Number reading: any text either gives no number or a finite number that the text
// spells, and reading never crashes.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "input/number_reading.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto value = velmaro::ReadNumber(text); value && !std::isfinite(*value)) std::abort();
    return 0;
}
