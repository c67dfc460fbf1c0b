// The fields of a range: Add puts a page number or a page count at an insertion point.
#include "word/docx/server_objects.h"

#include "word/word_vocabulary.h"

namespace velmaro::docx {

// Add(range, type): the field wdFieldPage or wdFieldNumPages at the insertion point `range`,
// formatted as text typed there would be.
Variant TFieldsObject::Member(TInvokeKind kind, std::string_view member, std::span<const Variant> args) {
    if (!Is(kind, member, TInvokeKind::Call, "Add")) RaiseUnknownMember(member);
    const TPosition& at = InsertionPoint(Argument(args, 0, member, 2, 2), Document,
                                         "Polje se umeće samo na točku umetanja u istom dokumentu.");
    const std::int32_t type = args[1].ToInteger();
    if (type != wdFieldPage && type != wdFieldNumPages) RaiseBadValue(member);
    Document->InsertInline(at, TField{Document->FormatAt(at), static_cast<TFieldKind>(type)});
    return {};
}

}  // namespace velmaro::docx
