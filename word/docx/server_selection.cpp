// The selection: typing, breaks, moving to the start or end, paragraph style and format.
#include "word/docx/server_objects.h"

#include "word/word_vocabulary.h"

namespace velmaro::docx {

Variant TSelectionObject::Member(TInvokeKind kind, std::string_view member, std::span<const Variant> args) {
    TDocxDocument& document = State->Document();
    TApplicationState& s = *State;
    if (Is(kind, member, TInvokeKind::Call, "TypeText")) {
        s.Selection = document.InsertText(s.Selection, Argument(args, 0, member, 1, 1).ToText(), s.Typing);
    } else if (Is(kind, member, TInvokeKind::Call, "TypeParagraph")) {
        CheckCount(args, member, 0, 0);
        s.Selection = document.SplitParagraph(s.Selection, s.Typing);
    } else if (Is(kind, member, TInvokeKind::Call, "InsertBreak")) {
        if (Argument(args, 0, member, 1, 1).ToInteger() != wdPageBreak) RaiseBadValue(member);
        s.Selection = document.InsertInline(s.Selection, TPageBreak{s.Typing});
    } else if (Is(kind, member, TInvokeKind::Call, "EndKey") ||
               Is(kind, member, TInvokeKind::Call, "HomeKey")) {
        if (Argument(args, 0, member, 1, 1).ToInteger() != wdStory) RaiseBadValue(member);
        s.MoveSelection(s.Active, member == "EndKey" ? document.End() : document.Start());
    } else if (Is(kind, member, TInvokeKind::Set, "Style")) {
        // A paragraph style replaces the paragraph's direct formatting.
        TParagraphFormat format;
        format.Style = StyleOf(args[0]).Style;
        s.Selection.Paragraph->Format = format;
    } else if (Is(kind, member, TInvokeKind::Get, "Font")) {
        // At an empty paragraph the paragraph mark takes the formatting as well.
        return New<TFontObject>([state = State](const TRunEditor& edit) {
            edit(state->Typing);
            if (state->Selection.Paragraph->Content.empty()) edit(state->Selection.Paragraph->Mark);
        });
    } else if (Is(kind, member, TInvokeKind::Get, "ParagraphFormat")) {
        return New<TParagraphFormatObject>(
            [state = State](const TParagraphEditor& edit) { edit(state->Selection.Paragraph->Format); });
    } else if (Is(kind, member, TInvokeKind::Get, "Range")) {
        return New<TRangeObject>(State, State->Active, TRange::Point(s.Selection));
    } else if (Is(kind, member, TInvokeKind::Get, "InlineShapes")) {
        return New<TInlineShapesObject>(State);
    } else {
        RaiseUnknownMember(member);
    }
    return {};
}

}  // namespace velmaro::docx
