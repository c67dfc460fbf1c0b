// What the .docx server reads from outside accepts any bytes: a picture file gives a size
// or a clear error, and any typed text gives a well-formed document part.
#include <pugixml.hpp>

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "report/markup.h"
#include "word/docx/docx_model.h"
#include "word/docx/docx_xml.h"
#include "word/docx/jpeg_info.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        const velmaro::docx::TJpegSize jpeg = velmaro::docx::ReadJpegSize(bytes);
        if (jpeg.Width <= 0 || jpeg.Height <= 0 || !(jpeg.DpiX > 0) || !(jpeg.DpiY > 0)) std::abort();
    } catch (const std::runtime_error&) {
    }

    velmaro::docx::TDocxDocument document;
    document.InsertText(document.Start(), velmaro::TextToUnicode(bytes), {});
    const std::string xml = velmaro::docx::DocumentXml(document, {});
    pugi::xml_document parsed;
    if (!parsed.load_buffer(xml.data(), xml.size())) std::abort();
    return 0;
}
