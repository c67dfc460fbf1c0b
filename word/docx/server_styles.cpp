// The styles of a document and one style of them.
#include "word/docx/server_objects.h"

namespace velmaro::docx {

Variant TStylesObject::Member(TInvokeKind kind, std::string_view member, std::span<const Variant> args) {
    if (Is(kind, member, TInvokeKind::Call, "Item"))
        return New<TStyleObject>(StyleOf(Argument(args, 0, member, 1, 1)));
    RaiseUnknownMember(member);
}

Variant TStyleObject::Member(TInvokeKind kind, std::string_view member, std::span<const Variant>) {
    if (Is(kind, member, TInvokeKind::Get, "NameLocal")) return Variant::Text(Info.Name);
    RaiseUnknownMember(member);
}

}  // namespace velmaro::docx
