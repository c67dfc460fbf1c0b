#include "word/docx/jpeg_info.h"

#include <stdexcept>

namespace velmaro::docx {
namespace {

// Resolution assumed for a picture that states none, as Word does.
constexpr double DefaultDpi = 96;
constexpr double CmPerInch = 2.54;

unsigned Byte(std::string_view data, std::size_t i) {
    return static_cast<unsigned char>(data[i]);
}

unsigned Word16(std::string_view data, std::size_t i) {
    return Byte(data, i) << 8 | Byte(data, i + 1);
}

// Start-of-frame markers: every SOFn except DHT (C4), JPG (C8) and DAC (CC).
bool IsStartOfFrame(unsigned marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

[[noreturn]] void RaiseNotJpeg() {
    throw std::runtime_error("Datoteka nije ispravna JPEG slika.");
}

// The JFIF density (APP0 segment of `length` bytes at `i`) as dots per inch.
void ReadJfifDensity(std::string_view data, std::size_t i, std::size_t length, TJpegSize& size) {
    if (length < 14 || data.substr(i, 5) != std::string_view("JFIF\0", 5)) return;
    const unsigned units = Byte(data, i + 7);
    const unsigned x = Word16(data, i + 8);
    const unsigned y = Word16(data, i + 10);
    if ((units != 1 && units != 2) || x == 0 || y == 0) return;
    const double perInch = units == 1 ? 1.0 : CmPerInch;
    size.DpiX = x * perInch;
    size.DpiY = y * perInch;
}

}  // namespace

TJpegSize ReadJpegSize(std::string_view data) {
    if (data.size() < 4 || Byte(data, 0) != 0xFF || Byte(data, 1) != 0xD8) RaiseNotJpeg();
    TJpegSize size{0, 0, DefaultDpi, DefaultDpi};
    std::size_t i = 2;
    while (i + 4 <= data.size()) {
        if (Byte(data, i) != 0xFF) RaiseNotJpeg();
        const unsigned marker = Byte(data, i + 1);
        if (marker == 0xFF) {  // fill byte
            ++i;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // markers without a length
            i += 2;
            continue;
        }
        const std::size_t length = Word16(data, i + 2);
        const std::size_t body = i + 4;
        if (length < 2 || body + length - 2 > data.size()) RaiseNotJpeg();
        if (marker == 0xE0) ReadJfifDensity(data, body, length - 2, size);
        if (IsStartOfFrame(marker)) {
            if (length < 7) RaiseNotJpeg();
            size.Height = static_cast<int>(Word16(data, body + 1));
            size.Width = static_cast<int>(Word16(data, body + 3));
            if (size.Width == 0 || size.Height == 0) RaiseNotJpeg();
            return size;
        }
        if (marker == 0xDA || marker == 0xD9) break;  // scan data or end before any frame
        i = body + length - 2;
    }
    RaiseNotJpeg();
}

}  // namespace velmaro::docx
