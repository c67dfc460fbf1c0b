#include "word/docx/xml_text.h"

#include <charconv>

namespace velmaro::docx {
namespace {

struct TStringWriter : pugi::xml_writer {
    std::string Text;
    void write(const void* data, std::size_t size) override {
        Text.append(static_cast<const char*>(data), size);
    }
};

}  // namespace

std::string Number(long long value) {
    char digits[24];
    const auto [end, error] = std::to_chars(std::begin(digits), std::end(digits), value);
    return std::string(digits, end);
}

pugi::xml_node Add(pugi::xml_node parent, const char* name, TAttributes attributes) {
    pugi::xml_node node = parent.append_child(name);
    for (const auto& [attribute, value] : attributes)
        node.append_attribute(attribute).set_value(std::string(value).c_str());
    return node;
}

void StartXml(pugi::xml_document& xml) {
    pugi::xml_node declaration = xml.append_child(pugi::node_declaration);
    declaration.append_attribute("version").set_value("1.0");
    declaration.append_attribute("encoding").set_value("UTF-8");
    declaration.append_attribute("standalone").set_value("yes");
}

std::string XmlText(const pugi::xml_document& xml) {
    TStringWriter writer;
    xml.save(writer, "", pugi::format_raw, pugi::encoding_utf8);
    return writer.Text;
}

}  // namespace velmaro::docx
