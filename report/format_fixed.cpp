#include "report/format_fixed.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace velmaro {
namespace {

constexpr int ExpansionDigits = 18;
constexpr int MaxSignificantDigits = 15;

// |value| as ExpansionDigits significant digits and the decimal exponent of the first.
struct TDecimalExpansion {
    std::array<char, ExpansionDigits> Digits;
    int Exponent = 0;
};

TDecimalExpansion Expand(double magnitude) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                      std::chars_format::scientific, ExpansionDigits - 1);
    // "d.ddddddddddddddddde±xx"
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = text.find('e');
    TDecimalExpansion expansion;
    expansion.Digits[0] = text[0];
    std::copy_n(text.begin() + 2, ExpansionDigits - 1, expansion.Digits.begin() + 1);
    const std::string_view exponent = text.substr(e + 1);
    std::from_chars(exponent.data() + (exponent.front() == '+' ? 1 : 0), exponent.data() + exponent.size(),
                    expansion.Exponent);
    return expansion;
}

// Keeps the first `keep` digits of the expansion, rounding half away from zero on the
// first dropped digit. Returns the kept digits; `integerDigits` grows by one on a carry
// out of the first digit.
std::string RoundDigits(const TDecimalExpansion& expansion, int keep, int& integerDigits) {
    if (keep < 0) return {};
    std::string kept(expansion.Digits.data(), static_cast<std::size_t>(std::min(keep, ExpansionDigits)));
    const char dropped = keep < ExpansionDigits ? expansion.Digits[static_cast<std::size_t>(keep)] : '0';
    if (dropped < '5') return kept;
    for (auto it = kept.rbegin(); it != kept.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return kept;
        }
        *it = '0';
    }
    ++integerDigits;
    return '1' + kept;
}

bool AllZero(const std::string& digits) {
    return std::all_of(digits.begin(), digits.end(), [](char c) { return c == '0'; });
}

// Digit at significant position p of the rounded value, '0' outside the kept digits.
char DigitAt(const std::string& digits, int p) {
    return p >= 0 && p < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(p)] : '0';
}

// General form of a large value: 15 significant digits without trailing zeros, then
// "E" and the exponent, as in 1E15 or 1,5E20.
std::string FormatGeneral(double value) {
    const TDecimalExpansion expansion = Expand(std::fabs(value));
    int integerDigits = expansion.Exponent + 1;
    std::string digits = RoundDigits(expansion, MaxSignificantDigits, integerDigits);
    digits.erase(digits.find_last_not_of('0') + 1);
    std::string text = value < 0 ? "-" : "";
    text += digits[0];
    if (digits.size() > 1) text += ',' + digits.substr(1);
    return text + "E" + std::to_string(integerDigits - 1);
}

}  // namespace

std::string FormatFixed(double value, int decimals) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    if (std::fabs(value) >= 1e15) return FormatGeneral(value);

    decimals = std::max(decimals, 0);
    const TDecimalExpansion expansion = Expand(std::fabs(value));
    int integerDigits = expansion.Exponent + 1;
    const std::string digits =
        RoundDigits(expansion, std::min(integerDigits + decimals, MaxSignificantDigits), integerDigits);

    std::string text = (value < 0 && !AllZero(digits)) ? "-" : "";
    if (integerDigits <= 0) text += '0';
    for (int p = 0; p < integerDigits; ++p)
        text += DigitAt(digits, p);
    if (decimals > 0) {
        text += ',';
        for (int j = 0; j < decimals; ++j)
            text += DigitAt(digits, integerDigits + j);
    }
    return text;
}

}  // namespace velmaro
