// The paragraph format of a selection or a range.
#include "word/docx/server_objects.h"

#include "word/word_vocabulary.h"

namespace velmaro::docx {

Variant TParagraphFormatObject::Member(TInvokeKind kind, std::string_view member,
                                       std::span<const Variant> args) {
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
