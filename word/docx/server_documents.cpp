// The Documents collection: Add opens a new empty document.
#include "word/docx/server_objects.h"

namespace velmaro::docx {

// Add: a new empty document, which becomes the active one.
Variant TDocumentsObject::Member(TInvokeKind kind, std::string_view member, std::span<const Variant> args) {
    if (!Is(kind, member, TInvokeKind::Call, "Add")) RaiseUnknownMember(member);
    CheckCount(args, member, 0, 0);
    auto document = std::make_shared<TDocxDocument>();
    State->Server->Documents.push_back(document);
    State->MoveSelection(document, document->Start());
    return New<TDocumentObject>(State, document);
}

}  // namespace velmaro::docx
