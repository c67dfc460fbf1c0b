// A document: its page setup, styles and tables.
#include "word/docx/server_objects.h"

namespace velmaro::docx {

Variant TDocumentObject::Member(TInvokeKind kind, std::string_view member, std::span<const Variant>) {
    if (Is(kind, member, TInvokeKind::Get, "PageSetup")) return New<TPageSetupObject>(Document);
    if (Is(kind, member, TInvokeKind::Get, "Styles")) return New<TStylesObject>();
    if (Is(kind, member, TInvokeKind::Get, "Tables")) return New<TTablesObject>(State, Document);
    RaiseUnknownMember(member);
}

}  // namespace velmaro::docx
