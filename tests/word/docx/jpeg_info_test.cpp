#include "word/docx/jpeg_info.h"

#include <gtest/gtest.h>

#include <string>

namespace velmaro::docx {
namespace {

std::string Segment(unsigned marker, const std::string& body) {
    const std::size_t length = body.size() + 2;
    return std::string{'\xFF', static_cast<char>(marker), static_cast<char>(length >> 8),
                       static_cast<char>(length & 0xFF)} +
           body;
}

std::string Word16(unsigned value) {
    return {static_cast<char>(value >> 8), static_cast<char>(value & 0xFF)};
}

std::string Jfif(unsigned units, unsigned x, unsigned y) {
    return Segment(0xE0, std::string("JFIF\0\x01\x02", 7) + static_cast<char>(units) + Word16(x) + Word16(y) +
                             std::string(2, '\0'));
}

std::string Frame(unsigned marker, unsigned width, unsigned height) {
    return Segment(marker, "\x08" + Word16(height) + Word16(width) + std::string("\x03\x01\x22\x00", 4));
}

const std::string Start("\xFF\xD8", 2);
const std::string End("\xFF\xD9", 2);

struct SizeCase {
    const char* Name;
    std::string Data;
    TJpegSize Size;
};

class ReadJpegSizeTest : public testing::TestWithParam<SizeCase> {};

TEST_P(ReadJpegSizeTest, ReadsPixelsAndDensity) {
    const TJpegSize size = ReadJpegSize(GetParam().Data);
    EXPECT_EQ(size.Width, GetParam().Size.Width);
    EXPECT_EQ(size.Height, GetParam().Size.Height);
    EXPECT_DOUBLE_EQ(size.DpiX, GetParam().Size.DpiX);
    EXPECT_DOUBLE_EQ(size.DpiY, GetParam().Size.DpiY);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadJpegSizeTest,
    testing::Values(
        SizeCase{"DotsPerInch", Start + Jfif(1, 96, 96) + Frame(0xC0, 820, 520) + End, {820, 520, 96, 96}},
        SizeCase{
            "DotsPerCentimetre", Start + Jfif(2, 100, 50) + Frame(0xC0, 10, 20) + End, {10, 20, 254, 127}},
        SizeCase{"AspectRatioOnlyMeans96", Start + Jfif(0, 1, 1) + Frame(0xC0, 8, 8) + End, {8, 8, 96, 96}},
        SizeCase{"ZeroDensityMeans96", Start + Jfif(1, 0, 0) + Frame(0xC0, 8, 8) + End, {8, 8, 96, 96}},
        SizeCase{
            "NoJfifMeans96", Start + Segment(0xE1, "Exif") + Frame(0xC2, 640, 480) + End, {640, 480, 96, 96}},
        SizeCase{"FillBytesBeforeAMarker", Start + "\xFF" + Frame(0xC1, 3, 4) + End, {3, 4, 96, 96}}),
    [](const testing::TestParamInfo<SizeCase>& c) { return std::string(c.param.Name); });

class NotAJpegTest : public testing::TestWithParam<std::string> {};

TEST_P(NotAJpegTest, IsRefused) {
    try {
        ReadJpegSize(GetParam());
        FAIL() << "accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Datoteka nije ispravna JPEG slika.");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, NotAJpegTest,
                         testing::Values(std::string(), std::string("\x89PNG\r\n\x1A\n", 8),
                                         Start + Jfif(1, 96, 96),                     // no frame
                                         Start + Frame(0xC0, 820, 520).substr(0, 7),  // cut short
                                         Start + Frame(0xC0, 0, 520) + End,           // no width
                                         Start + Segment(0xDA, "scan") +
                                             Frame(0xC0, 8, 8)));  // frame after scan

}  // namespace
}  // namespace velmaro::docx
