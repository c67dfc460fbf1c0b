// Small helpers for writing XML parts with pugixml, without its locale-dependent number
// setters.
#pragma once

#include <pugixml.hpp>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace velmaro::docx {

// Decimal text of an integer.
std::string Number(long long value);

using TAttributes = std::initializer_list<std::pair<const char*, std::string_view>>;

// Appends the element `name` with the given attributes.
pugi::xml_node Add(pugi::xml_node parent, const char* name, TAttributes attributes = {});

// A new XML document with the declaration Word writes.
void StartXml(pugi::xml_document& xml);

// The document as UTF-8 text, unindented.
std::string XmlText(const pugi::xml_document& xml);

}  // namespace velmaro::docx
