// A table, its rows and its cells.
#include "word/docx/server_objects.h"

#include "word/word_vocabulary.h"

namespace velmaro::docx {

Variant TTableContext::Range(int row, int column) const {
    return Variant::Object(std::make_shared<TRangeObject>(State, Document, TRange::Part(Table, row, column)));
}

int TTableContext::RowIndex(const Variant& row) const {
    const std::int32_t r = row.ToInteger();
    if (r < 1 || static_cast<std::size_t>(r) > Table->Rows.size()) RaiseNoSuchMember();
    return r - 1;
}

Variant TTableContext::Row(int row) const {
    return Variant::Object(std::make_shared<TRowObject>(*this, row));
}

Variant TTableObject::Member(TInvokeKind kind, std::string_view member, std::span<const Variant> args) {
    if (Is(kind, member, TInvokeKind::Get, "Range")) return Table.Range();
    if (Is(kind, member, TInvokeKind::Get, "Rows")) return New<TRowsObject>(Table);
    if (Is(kind, member, TInvokeKind::Get, "Borders")) {
        return New<TPropertyObject>(
            "Enable", [table = Table.Table](const Variant& v) { table->Borders = v.ToBoolean(); });
    }
    if (Is(kind, member, TInvokeKind::Call, "Cell")) {
        const int row = Table.RowIndex(Argument(args, 0, member, 2, 2));
        const std::int32_t column = args[1].ToInteger();
        if (column < 1 || column > Table.Table->Columns) RaiseNoSuchMember();
        return New<TCellObject>(Table.Range(row, column - 1));
    }
    if (Is(kind, member, TInvokeKind::Call, "AutoFitBehavior")) {
        const std::int32_t behaviour = Argument(args, 0, member, 1, 1).ToInteger();
        if (behaviour < wdAutoFitFixed || behaviour > wdAutoFitWindow) RaiseBadValue(member);
        Table.Table->AutoFit = static_cast<TAutoFit>(behaviour);
        return {};
    }
    RaiseUnknownMember(member);
}

Variant TRowsObject::Member(TInvokeKind kind, std::string_view member, std::span<const Variant> args) {
    if (Is(kind, member, TInvokeKind::Call, "Item"))
        return Table.Row(Table.RowIndex(Argument(args, 0, member, 1, 1)));
    RaiseUnknownMember(member);
}

// Range, Shading (its BackgroundPatternColor) and HeadingFormat: a heading row is repeated at
// the top of every page the table runs on.
Variant TRowObject::Member(TInvokeKind kind, std::string_view member, std::span<const Variant> args) {
    const auto index = static_cast<std::size_t>(Row);
    if (Is(kind, member, TInvokeKind::Get, "Range")) return Table.Range(Row);
    if (Is(kind, member, TInvokeKind::Get, "Shading")) {
        return New<TPropertyObject>("BackgroundPatternColor", [table = Table.Table, index](const Variant& v) {
            const std::int32_t color = Color(v, "BackgroundPatternColor");
            for (TCell& cell : table->Rows[index])
                cell.Shading = color;
        });
    }
    if (Is(kind, member, TInvokeKind::Set, "HeadingFormat")) {
        Table.Table->HeadingRows[index] = args[0].ToBoolean();
        return {};
    }
    RaiseUnknownMember(member);
}

Variant TCellObject::Member(TInvokeKind kind, std::string_view member, std::span<const Variant>) {
    if (Is(kind, member, TInvokeKind::Get, "Range")) return RangeVariant;
    RaiseUnknownMember(member);
}

}  // namespace velmaro::docx
