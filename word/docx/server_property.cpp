// An object with one property to set (Borders.Enable, Shading.BackgroundPatternColor).
#include "word/docx/server_objects.h"

namespace velmaro::docx {

Variant TPropertyObject::Member(TInvokeKind kind, std::string_view member, std::span<const Variant> args) {
    if (!Is(kind, member, TInvokeKind::Set, Property)) RaiseUnknownMember(member);
    Setter(args[0]);
    return {};
}

}  // namespace velmaro::docx
