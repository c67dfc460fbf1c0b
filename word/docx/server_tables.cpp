// The tables of a document: Add inserts one at an insertion point.
#include "word/docx/server_objects.h"

namespace velmaro::docx {

// Add(range, rows, columns): an empty table at the insertion point `range`; the selection
// moves into its first cell.
Variant TTablesObject::Member(TInvokeKind kind, std::string_view member, std::span<const Variant> args) {
    if (!Is(kind, member, TInvokeKind::Call, "Add")) RaiseUnknownMember(member);
    const TPosition& at = InsertionPoint(Argument(args, 0, member, 3, 3), Document,
                                         "Tablica se umeće samo na točku umetanja u istom dokumentu.");
    const std::int32_t rows = args[1].ToInteger();
    const std::int32_t columns = args[2].ToInteger();
    if (rows < 1 || rows > MaxTableRows || columns < 1 || columns > MaxTableColumns) RaiseBadValue(member);
    TTableRef table = Document->AddTable(at, rows, columns, Document->FormatAt(at));
    State->MoveSelection(Document, Document->Collapse(TRange::Part(table), true));
    return New<TTableObject>(TTableContext{State, Document, table});
}

}  // namespace velmaro::docx
