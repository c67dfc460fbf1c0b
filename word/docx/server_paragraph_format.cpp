// The paragraph format of a selection or a range: indents, spacing, alignment, tab stops and
// the line under the paragraph.
#include "word/docx/server_objects.h"

#include "word/word_vocabulary.h"

namespace velmaro::docx {

Variant TParagraphFormatObject::Member(TInvokeKind kind, std::string_view member,
                                       std::span<const Variant> args) {
    if (Is(kind, member, TInvokeKind::Get, "TabStops")) return New<TTabStopsObject>(Edit);
    if (Is(kind, member, TInvokeKind::Get, "Borders")) {
        // Of a paragraph's borders only the bottom one is kept.
        return New<TItemsObject>([edit = Edit](const Variant& index) {
            if (index.ToInteger() != wdBorderBottom) RaiseNoSuchMember();
            return Variant::Object(std::make_shared<TPropertyObject>("LineStyle", [edit](const Variant& v) {
                const std::int32_t style = v.ToInteger();
                if (style != wdLineStyleNone && style != wdLineStyleSingle) RaiseBadValue("LineStyle");
                edit([on = style == wdLineStyleSingle](TParagraphFormat& f) { f.BottomBorder = on; });
            }));
        });
    }
    if (kind != TInvokeKind::Set) RaiseUnknownMember(member);
    const Variant& value = args[0];
    if (member == "LeftIndent") {
        Edit([twips = Twips(value, member, -LargestLengthPt)](TParagraphFormat& f) { f.LeftIndent = twips; });
    } else if (member == "SpaceBefore") {
        Edit([twips = Twips(value, member, 0)](TParagraphFormat& f) { f.SpaceBefore = twips; });
    } else if (member == "SpaceAfter") {
        Edit([twips = Twips(value, member, 0)](TParagraphFormat& f) { f.SpaceAfter = twips; });
    } else if (member == "Alignment") {
        const std::int32_t alignment = value.ToInteger();
        if (alignment < wdAlignParagraphLeft || alignment > wdAlignParagraphJustify) RaiseBadValue(member);
        Edit([alignment](TParagraphFormat& f) { f.Alignment = alignment; });
    } else {
        RaiseUnknownMember(member);
    }
    return {};
}

}  // namespace velmaro::docx
