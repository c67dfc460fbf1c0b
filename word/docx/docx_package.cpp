#include "word/docx/docx_package.h"

#include <zip.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "word/docx/docx_xml.h"
#include "word/docx/xml_text.h"

namespace velmaro::docx {
namespace {

constexpr const char* RelationshipType =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
constexpr const char* CorePropertiesRelationship =
    "http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties";

// The relationship part of `source`: "_rels/.rels" for the package, "dir/_rels/name.rels".
std::string RelationshipPartName(const std::string& source) {
    const std::size_t slash = source.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : source.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? source : source.substr(slash + 1);
    return folder + "_rels/" + name + ".rels";
}

[[noreturn]] void RaiseZipError(const char* what, zip_error_t* error) {
    throw std::runtime_error(std::string("Dokument se ne može sastaviti (") + what +
                             "): " + zip_error_strerror(error));
}

struct TZipSourceDeleter {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};

// An archive not closed is discarded: nothing is written to its source.
struct TZipDiscarder {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};

}  // namespace

void TPackage::AddPart(std::string name, std::string contentType, std::string data) {
    Parts.push_back({std::move(name), std::move(contentType), std::move(data)});
}

void TPackage::AddDefault(std::string extension, std::string contentType) {
    Defaults.push_back({std::move(extension), std::move(contentType)});
}

std::string TPackage::AddRelationship(std::string_view source, std::string_view type,
                                      std::string_view target) {
    return AddRelationshipOfType(source, RelationshipType + std::string(type), target);
}

void TPackage::AddPackageRelationship(std::string_view type, std::string_view target) {
    AddRelationshipOfType("", std::string(type), target);
}

std::string TPackage::AddRelationshipOfType(std::string_view source, std::string type,
                                            std::string_view target) {
    const auto count = std::count_if(Relationships.begin(), Relationships.end(),
                                     [&](const TRelationship& r) { return r.Source == source; });
    std::string id = "rId" + Number(count + 1);
    Relationships.push_back({std::string(source), id, std::move(type), std::string(target)});
    return id;
}

std::string TPackage::ContentTypesXml() const {
    pugi::xml_document xml;
    StartXml(xml);
    pugi::xml_node types =
        Add(xml, "Types", {{"xmlns", "http://schemas.openxmlformats.org/package/2006/content-types"}});
    Add(types, "Default",
        {{"Extension", "rels"}, {"ContentType", "application/vnd.openxmlformats-package.relationships+xml"}});
    for (const TDefault& d : Defaults)
        Add(types, "Default", {{"Extension", d.Extension}, {"ContentType", d.ContentType}});
    for (const TPart& part : Parts) {
        const std::size_t dot = part.Name.rfind('.');
        const std::string extension = dot == std::string::npos ? "" : part.Name.substr(dot + 1);
        const bool byDefault = std::any_of(Defaults.begin(), Defaults.end(), [&](const TDefault& d) {
            return d.Extension == extension && d.ContentType == part.ContentType;
        });
        if (!byDefault)
            Add(types, "Override", {{"PartName", "/" + part.Name}, {"ContentType", part.ContentType}});
    }
    return XmlText(xml);
}

std::string TPackage::RelationshipsXml(const std::string& source) const {
    pugi::xml_document xml;
    StartXml(xml);
    pugi::xml_node root = Add(xml, "Relationships",
                              {{"xmlns", "http://schemas.openxmlformats.org/package/2006/relationships"}});
    for (const TRelationship& r : Relationships) {
        if (r.Source == source)
            Add(root, "Relationship", {{"Id", r.Id}, {"Type", r.Type}, {"Target", r.Target}});
    }
    return XmlText(xml);
}

std::string TPackage::Zip() const {
    struct TEntry {
        std::string Name;
        std::string Data;
        bool Stored;  // written as it is, not deflated
    };
    // Pictures are JPEG data, which deflating shrinks little at a cost of several times the
    // rest of the export; they are stored. The XML parts are deflated.
    std::vector<TEntry> entries;
    entries.push_back({"[Content_Types].xml", ContentTypesXml(), false});
    for (const TPart& part : Parts)
        entries.push_back({part.Name, part.Data, part.ContentType == "image/jpeg"});
    std::vector<std::string> sources;
    for (const TRelationship& r : Relationships) {
        if (std::find(sources.begin(), sources.end(), r.Source) == sources.end()) sources.push_back(r.Source);
    }
    for (const std::string& source : sources)
        entries.push_back({RelationshipPartName(source), RelationshipsXml(source), false});

    // The zip is written into a memory source that outlives the archive.
    zip_error_t error;
    zip_error_init(&error);
    std::unique_ptr<zip_source_t, TZipSourceDeleter> memory(zip_source_buffer_create(nullptr, 0, 0, &error));
    if (!memory) RaiseZipError("memorija", &error);
    zip_source_keep(memory.get());
    std::unique_ptr<zip_t, TZipDiscarder> archive(zip_open_from_source(memory.get(), ZIP_TRUNCATE, &error));
    if (!archive) RaiseZipError("otvaranje", &error);
    for (const TEntry& entry : entries) {
        std::unique_ptr<zip_source_t, TZipSourceDeleter> source(
            zip_source_buffer(archive.get(), entry.Data.data(), entry.Data.size(), 0));
        const zip_int64_t index =
            source ? zip_file_add(archive.get(), entry.Name.c_str(), source.get(), ZIP_FL_ENC_UTF_8) : -1;
        if (index >= 0) source.release();  // the archive owns it now
        if (index < 0 || zip_set_file_compression(archive.get(), static_cast<zip_uint64_t>(index),
                                                  entry.Stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                                                  entry.Stored ? 0 : 1) < 0) {
            throw std::runtime_error("Dokument se ne može sastaviti (" + entry.Name +
                                     "): " + zip_error_strerror(zip_get_error(archive.get())));
        }
    }
    if (zip_close(archive.get()) < 0) {
        throw std::runtime_error(std::string("Dokument se ne može sastaviti: ") +
                                 zip_error_strerror(zip_get_error(archive.get())));
    }
    archive.release();  // closed and freed by zip_close

    if (zip_source_open(memory.get()) < 0) RaiseZipError("čitanje", zip_source_error(memory.get()));
    zip_source_seek(memory.get(), 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(memory.get());
    zip_source_seek(memory.get(), 0, SEEK_SET);
    std::string bytes(static_cast<std::size_t>(std::max<zip_int64_t>(size, 0)), '\0');
    const zip_int64_t read = zip_source_read(memory.get(), bytes.data(), bytes.size());
    zip_source_close(memory.get());
    if (size < 0 || read != size) RaiseZipError("čitanje", zip_source_error(memory.get()));
    return bytes;
}

std::string DocxBytes(const TDocxDocument& document) {
    TPackage package;
    package.AddDefault("xml", "application/xml");
    package.AddDefault("jpeg", "image/jpeg");
    package.AddRelationship("", "officeDocument", "word/document.xml");
    package.AddPart("docProps/core.xml", "application/vnd.openxmlformats-package.core-properties+xml",
                    CorePropertiesXml(document.Properties));
    package.AddPackageRelationship(CorePropertiesRelationship, "docProps/core.xml");

    const std::string main = "word/document.xml";
    const std::string wordml = "application/vnd.openxmlformats-officedocument.wordprocessingml.";
    package.AddRelationship(main, "styles", "styles.xml");
    package.AddRelationship(main, "settings", "settings.xml");
    TPartIds ids;
    if (!document.Header.Empty()) {
        ids.Header = package.AddRelationship(main, "header", "header1.xml");
        package.AddPart("word/header1.xml", wordml + "header+xml", HeaderXml(document));
    }
    if (!document.Footer.Empty()) {
        ids.Footer = package.AddRelationship(main, "footer", "footer1.xml");
        package.AddPart("word/footer1.xml", wordml + "footer+xml", FooterXml(document));
    }
    for (std::size_t i = 0; i < document.Media().size(); ++i) {
        const std::string name = "media/image" + Number(static_cast<long long>(i + 1)) + ".jpeg";
        ids.Images.push_back(package.AddRelationship(main, "image", name));
        package.AddPart("word/" + name, "image/jpeg", document.Media()[i]);
    }
    package.AddPart(main, wordml + "document.main+xml", DocumentXml(document, ids));
    package.AddPart("word/styles.xml", wordml + "styles+xml", StylesXml());
    package.AddPart("word/settings.xml", wordml + "settings+xml", SettingsXml());
    return package.Zip();
}

}  // namespace velmaro::docx
