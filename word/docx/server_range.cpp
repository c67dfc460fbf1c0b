// A range of a document: its font and paragraph format, its fields, text added after it,
// collapsing and selecting it.
#include "word/docx/server_objects.h"

#include <stdexcept>

#include "word/word_vocabulary.h"

namespace velmaro::docx {

const TPosition& InsertionPoint(const Variant& range, const std::shared_ptr<TDocxDocument>& document,
                                const char* refusal) {
    const auto* object = dynamic_cast<const TRangeObject*>(range.ObjectReference().get());
    if (object == nullptr || object->Owner() != document || !object->Covered().At)
        throw std::runtime_error(refusal);
    return *object->Covered().At;
}

Variant TRangeObject::Member(TInvokeKind kind, std::string_view member, std::span<const Variant> args) {
    if (Is(kind, member, TInvokeKind::Get, "Font")) {
        // A collapsed range holds no characters to format.
        return New<TFontObject>([document = Document, range = Range](const TRunEditor& edit) {
            if (range.At) return;
            for (const TParagraphRef& paragraph : document->Paragraphs(range)) {
                for (TInline& element : paragraph->Content)
                    std::visit([&](auto& e) { edit(e.Format); }, element);
                edit(paragraph->Mark);
            }
        });
    }
    if (Is(kind, member, TInvokeKind::Get, "ParagraphFormat")) {
        return New<TParagraphFormatObject>(
            [document = Document, range = Range](const TParagraphEditor& edit) {
                for (const TParagraphRef& paragraph : document->Paragraphs(range))
                    edit(paragraph->Format);
            });
    }
    if (Is(kind, member, TInvokeKind::Call, "Collapse")) {
        const std::int32_t direction =
            args.empty() ? wdCollapseStart : Argument(args, 0, member, 1, 1).ToInteger();
        if (direction != wdCollapseStart && direction != wdCollapseEnd) RaiseBadValue(member);
        Range = TRange::Point(Document->Collapse(Range, direction == wdCollapseStart), Range.Story);
        return {};
    }
    if (Is(kind, member, TInvokeKind::Call, "InsertAfter")) {
        // Word extends the range over the new text; a range here covers no run of text, so
        // it ends up after the text, where Collapse would put the end of Word's.
        const std::u16string text = Argument(args, 0, member, 1, 1).ToText();
        const TPosition end = Document->Collapse(Range, false);
        Range = TRange::Point(Document->InsertText(end, text, Document->FormatAt(end)), Range.Story);
        return {};
    }
    if (Is(kind, member, TInvokeKind::Get, "Fields")) return New<TFieldsObject>(Document);
    if (Is(kind, member, TInvokeKind::Call, "Select")) {
        CheckCount(args, member, 0, 0);
        if (!Range.At) throw std::runtime_error("Označiti se može samo točka umetanja.");
        // The selection types into the body; a header or footer is written through its range.
        if (Range.Story != nullptr)
            throw std::runtime_error("Zaglavlje i podnožje pišu se kroz njihov raspon.");
        State->MoveSelection(Document, *Range.At);
        return {};
    }
    RaiseUnknownMember(member);
}

}  // namespace velmaro::docx
