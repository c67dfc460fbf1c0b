// The page of a document: its width, read in points, and its margins, set.
#include "word/docx/server_objects.h"

namespace velmaro::docx {

Variant TPageSetupObject::Member(TInvokeKind kind, std::string_view member, std::span<const Variant> args) {
    if (Is(kind, member, TInvokeKind::Get, "PageWidth"))
        return Variant::Single(static_cast<float>(PageWidth) / TwipsPerPoint);
    if (kind != TInvokeKind::Set) RaiseUnknownMember(member);
    TMargins& margins = Document->Margins;
    int* margin = member == "TopMargin"      ? &margins.Top
                  : member == "BottomMargin" ? &margins.Bottom
                  : member == "LeftMargin"   ? &margins.Left
                  : member == "RightMargin"  ? &margins.Right
                                             : nullptr;
    if (margin == nullptr) RaiseUnknownMember(member);
    *margin = Twips(args[0], member, 0);
    return {};
}

}  // namespace velmaro::docx
