#include "input/number_reading.h"

#include <cctype>
#include <charconv>
#include <string>

namespace velmaro {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Length of the run of digits starting at `i`.
std::size_t DigitsAt(std::string_view text, std::size_t i) {
    std::size_t n = 0;
    while (i + n < text.size() && IsDigit(text[i + n]))
        ++n;
    return n;
}

// True when `text` (separator already turned into '.') follows the grammar.
bool IsPlainDecimal(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t mantissaDigits = DigitsAt(text, i);
    i += mantissaDigits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        const std::size_t fraction = DigitsAt(text, i);
        mantissaDigits += fraction;
        i += fraction;
    }
    if (mantissaDigits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        const std::size_t exponentDigits = DigitsAt(text, i);
        if (exponentDigits == 0) return false;
        i += exponentDigits;
    }
    return i == text.size();
}

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::optional<double> ReadNumber(std::string_view text) {
    std::string number(TrimBlanks(text));
    for (char& c : number) {
        if (c == ',') c = '.';
    }
    if (!IsPlainDecimal(number)) return std::nullopt;

    // from_chars takes no leading '+'.
    const char* first = number.data() + (number.front() == '+' ? 1 : 0);
    double value = 0;
    const auto [end, error] = std::from_chars(first, number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
    return value;
}

}  // namespace velmaro
