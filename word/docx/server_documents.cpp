// The Documents collection: Add opens a new empty document.
#include "word/docx/server_objects.h"

#include <ctime>

namespace velmaro::docx {
namespace {

// The time now as W3CDTF text in UTC, to the second: "2026-12-16T18:20:00Z".
std::string CurrentTimeText() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[sizeof "2026-12-16T18:20:00Z"] = {};
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

}  // namespace

// Add: a new empty document, created now, which becomes the active one.
Variant TDocumentsObject::Member(TInvokeKind kind, std::string_view member, std::span<const Variant> args) {
    if (!Is(kind, member, TInvokeKind::Call, "Add")) RaiseUnknownMember(member);
    CheckCount(args, member, 0, 0);
    auto document = std::make_shared<TDocxDocument>();
    document->Properties.Created = CurrentTimeText();
    State->Server->Documents.push_back(document);
    State->MoveSelection(document, document->Start());
    return New<TDocumentObject>(State, document);
}

}  // namespace velmaro::docx
