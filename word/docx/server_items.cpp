// A collection whose members are reached through Item.
#include "word/docx/server_objects.h"

namespace velmaro::docx {

Variant TItemsObject::Member(TInvokeKind kind, std::string_view member, std::span<const Variant> args) {
    if (!Is(kind, member, TInvokeKind::Call, "Item")) RaiseUnknownMember(member);
    return ItemOf(Argument(args, 0, member, 1, 1));
}

}  // namespace velmaro::docx
