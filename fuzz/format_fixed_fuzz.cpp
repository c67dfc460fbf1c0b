// FormatFixed over arbitrary doubles and 0 to 6 decimals: finite values give a plain
// decimal text (or the exponent form from 10^15 on) that reads back close to the value.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "input/number_reading.h"
#include "report/format_fixed.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(double) + 1) return 0;
    double value = 0;
    std::memcpy(&value, data, sizeof value);
    const int decimals = data[sizeof value] % 7;
    const std::string text = velmaro::FormatFixed(value, decimals);
    // Beyond 1e300 the 15-digit text may round past the largest double.
    if (!std::isfinite(value) || std::fabs(value) > 1e300) return 0;
    if (std::fabs(value) < 1e15) {
        const std::size_t comma = text.find(',');
        if ((decimals == 0) != (comma == std::string::npos)) std::abort();
        if (decimals > 0 && text.size() - comma - 1 != static_cast<std::size_t>(decimals)) std::abort();
    }
    const auto back = velmaro::ReadNumber(text);
    if (!back) std::abort();
    // Half a unit of the last written digit, plus the spacing of doubles near the value.
    const double magnitude = std::fabs(value);
    const double tolerance = std::max(magnitude * 1e-14, 0.5 * std::pow(10.0, -decimals)) + magnitude * 1e-15;
    if (std::fabs(*back - value) > tolerance) std::abort();
    return 0;
}
