// Reading a .docx package back, and JPEG files to put into one.
#pragma once

#include <pugixml.hpp>

#include <map>
#include <string>

namespace velmaro::test {

// Every entry of the zip file at `path`, by name.
std::map<std::string, std::string> ReadZip(const std::string& path);

// The compression method (ZIP_CM_STORE, ZIP_CM_DEFLATE, ...) of every entry, by name.
std::map<std::string, int> ZipMethods(const std::string& path);

// Parses an XML part; fails the test when it is not well-formed.
void ParseXml(pugi::xml_document& xml, const std::string& text);

// The element as unindented XML text.
std::string Fragment(const pugi::xml_node& node);

// Writes a grey JPEG picture of the given size and JFIF density.
void WriteJpeg(const std::string& path, int width, int height, int dpi);

}  // namespace velmaro::test
