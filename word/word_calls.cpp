#include "word/word_calls.h"

#include "word/word_vocabulary.h"

namespace velmaro {

Variant SingleVariant(double value) {
    return Variant::Single(static_cast<float>(value));
}

void TypeMarkup(const Variant& selection, std::string_view text) {
    for (const TMarkupRun& run : SplitMarkupRuns(text))
        TypeRun(selection, run.Text, run.Kind);
}

void TypeRun(const Variant& selection, std::string_view run, TRunKind kind) {
    if (run.empty()) return;
    const char* switched = kind == TRunKind::Subscript     ? "Subscript"
                           : kind == TRunKind::Superscript ? "Superscript"
                                                           : nullptr;
    if (switched != nullptr) selection.Get("Font").Set(switched, Variant::Boolean(true));
    std::u16string text = MarkupToUnicode(run);
    selection.Call("TypeText", {Variant::TextRef(text)});
    if (switched != nullptr) selection.Get("Font").Set(switched, Variant::Boolean(false));
}

void ApplyParagraphStyle(const Variant& document, const Variant& selection, std::int32_t styleNumber) {
    try {
        selection.Set("Style", Variant::IntegerRef(styleNumber));
    } catch (...) {
        // Some installations refuse the built-in number; the style's name in the language
        // of the installed Word is accepted everywhere.
        const Variant style = document.Get("Styles").Call("Item", {Variant::IntegerRef(styleNumber)});
        selection.Set("Style", style.Get("NameLocal"));
    }
    selection.Get("ParagraphFormat").Set("LeftIndent", SingleVariant(0));
    selection.Get("ParagraphFormat").Set("Alignment", Variant::Integer(wdAlignParagraphLeft));
    selection.Get("Font").Set("Bold", Variant::Boolean(false));
    selection.Get("Font").Set("Italic", Variant::Boolean(false));
    selection.Get("Font").Set("Color", Variant::Integer(wdColorAutomatic));
}

void WriteTableCell(const Variant& table, const Variant& selection, std::int32_t row, std::int32_t column,
                    std::string_view text) {
    const Variant range =
        table.Call("Cell", {Variant::IntegerRef(row), Variant::IntegerRef(column)}).Get("Range");
    range.Call("Collapse", {Variant::Integer(wdCollapseStart)});
    range.Call("Select");
    TypeMarkup(selection, text);
}

}  // namespace velmaro
