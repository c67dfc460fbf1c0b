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
    auto shading = [table = Table, row] {
        return Variant::Object(
            std::make_shared<TPropertyObject>("BackgroundPatternColor", [table, row](const Variant& v) {
                const std::int32_t color = Color(v, "BackgroundPatternColor");
                for (TCell& cell : table->Rows[static_cast<std::size_t>(row)])
                    cell.Shading = color;
            }));
    };
    return Variant::Object(std::make_shared<TTablePartObject>(Range(row), shading));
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
        return New<TTablePartObject>(Table.Range(row, column - 1), nullptr);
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

Variant TTablePartObject::Member(TInvokeKind kind, std::string_view member, std::span<const Variant>) {
    if (Is(kind, member, TInvokeKind::Get, "Range")) return RangeVariant;
    if (ShadingOf && Is(kind, member, TInvokeKind::Get, "Shading")) return ShadingOf();
    RaiseUnknownMember(member);
}

}  // namespace velmaro::docx
