// The package of a .docx file: zip parts, their content types and relationships.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "word/docx/docx_model.h"

namespace velmaro::docx {

// An Open Packaging Conventions package being assembled in memory.
class TPackage {
  public:
    // Adds a part; `name` has no leading slash. A part whose content type is not the
    // default of its extension gets an override.
    void AddPart(std::string name, std::string contentType, std::string data);
    void AddDefault(std::string extension, std::string contentType);
    // A relationship of an Office document's `type` ("styles", "image", ...) from the part
    // `source` ("" for the package itself); returns its id.
    std::string AddRelationship(std::string_view source, std::string_view type, std::string_view target);
    // A relationship of the package itself, its type given in full (core properties).
    void AddPackageRelationship(std::string_view type, std::string_view target);
    // The package as the bytes of a zip file: [Content_Types].xml, the parts, then the
    // relationship parts.
    std::string Zip() const;

  private:
    struct TPart {
        std::string Name;
        std::string ContentType;
        std::string Data;
    };
    struct TRelationship {
        std::string Source;
        std::string Id;
        std::string Type;
        std::string Target;
    };
    struct TDefault {
        std::string Extension;
        std::string ContentType;
    };
    std::vector<TPart> Parts;
    std::vector<TRelationship> Relationships;
    std::vector<TDefault> Defaults;

    std::string AddRelationshipOfType(std::string_view source, std::string type, std::string_view target);
    std::string ContentTypesXml() const;
    std::string RelationshipsXml(const std::string& source) const;
};

// The document as a .docx file's bytes.
std::string DocxBytes(const TDocxDocument& document);

}  // namespace velmaro::docx
