// The application object: the root every CreateOleObject("Word.Application") returns.
#include "word/docx/server_objects.h"

namespace velmaro::docx {

Variant TApplicationObject::Member(TInvokeKind kind, std::string_view member, std::span<const Variant> args) {
    if (Is(kind, member, TInvokeKind::Set, "Visible") ||
        Is(kind, member, TInvokeKind::Set, "ScreenUpdating")) {
        args[0].ToBoolean();  // the server has no window to show or redraw
    } else if (Is(kind, member, TInvokeKind::Get, "Documents")) {
        return New<TDocumentsObject>(State);
    } else if (Is(kind, member, TInvokeKind::Get, "Selection")) {
        State->Document();  // Word has no selection without a document
        return New<TSelectionObject>(State);
    } else {
        RaiseUnknownMember(member);
    }
    return {};
}

}  // namespace velmaro::docx
