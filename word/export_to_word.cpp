#include "word/export_to_word.h"

#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "report/utf8.h"
#include "word/word_calls.h"
#include "word/word_vocabulary.h"

namespace velmaro {
namespace {

// Page margins in points: 2 cm, and 2.2 cm on the left.
constexpr double MarginPt = 56.7;
constexpr double LeftMarginPt = 62.4;
constexpr double IndentPt = 28.35;  // 1 cm, formulas and check lines
constexpr double FormulaSpaceAfterPt = 3;
constexpr double WidestPicturePt = 453;
constexpr double CaptionSizePt = 9;
constexpr double TableFontSizePt = 9;

constexpr std::int32_t PassedColor = 32768;       // red 0, green 128, blue 0
constexpr std::int32_t FailedColor = 192;         // red 192
constexpr std::int32_t HeaderShading = 14277081;  // D9D9D9 grey
constexpr int TableColumns = 4;

// The walk over the report's items, typing into the document at the selection.
struct TExport {
    const TReport& Report;
    const Variant& Document;
    const Variant& Selection;

    Variant Font() const { return Selection.Get("Font"); }
    Variant ParagraphFormat() const { return Selection.Get("ParagraphFormat"); }

    void Paragraph(std::int32_t style, const std::string& text) const {
        ApplyParagraphStyle(Document, Selection, style);
        TypeMarkup(Selection, text);
        Selection.Call("TypeParagraph");
    }

    void Text(const TRepItem& item) const {
        ApplyParagraphStyle(Document, Selection, wdStyleNormal);
        ParagraphFormat().Set("Alignment", Variant::Integer(wdAlignParagraphJustify));
        TypeMarkup(Selection, item.Text1);
        Selection.Call("TypeParagraph");
    }

    void Formula(const TRepItem& item) const {
        ApplyParagraphStyle(Document, Selection, wdStyleNormal);
        ParagraphFormat().Set("LeftIndent", SingleVariant(IndentPt));
        ParagraphFormat().Set("SpaceAfter", SingleVariant(FormulaSpaceAfterPt));
        Font().Set("Name", Variant::Text(std::string_view("Cambria Math")));
        TypeMarkup(Selection, item.Text1);
        Selection.Call("TypeParagraph");
        Font().Call("Reset");
    }

    void Check(const TRepItem& item) const {
        ApplyParagraphStyle(Document, Selection, wdStyleNormal);
        ParagraphFormat().Set("LeftIndent", SingleVariant(IndentPt));
        Font().Set("Bold", Variant::Boolean(true));
        Font().Set("Color", Variant::Integer(item.Flag ? PassedColor : FailedColor));
        TypeMarkup(Selection, item.Text1);
        Selection.Call("TypeParagraph");
        Font().Set("Bold", Variant::Boolean(false));
        Font().Set("Color", Variant::Integer(wdColorAutomatic));
    }

    // A figure whose file is missing is left out, caption included.
    void Figure(const TRepItem& item) const {
        std::error_code ignored;
        if (!std::filesystem::is_regular_file(item.Text1, ignored)) return;
        ApplyParagraphStyle(Document, Selection, wdStyleNormal);
        ParagraphFormat().Set("Alignment", Variant::Integer(wdAlignParagraphCenter));
        const Variant shape = Selection.Get("InlineShapes")
                                  .Call("AddPicture", {Variant::Text(PathToUtf16(item.Text1)),
                                                       Variant::Boolean(false), Variant::Boolean(true)});
        if (shape.Get("Width").ToDouble() > WidestPicturePt) {
            shape.Set("LockAspectRatio", Variant::Integer(msoTrue));
            shape.Set("Width", SingleVariant(WidestPicturePt));
        }
        Selection.Call("TypeParagraph");
        Font().Set("Italic", Variant::Boolean(true));
        Font().Set("Size", SingleVariant(CaptionSizePt));
        TypeMarkup(Selection, item.Text2);
        Selection.Call("TypeParagraph");
        Font().Call("Reset");
    }

    // Writes the table that begins at item `first` (a header, or rows under the default
    // header) and returns the index of the first item after it.
    int Table(int first) const {
        std::array<std::string, TableColumns> header = {"Parametar", "Oznaka", "Vrijednost", "Jedinica"};
        int next = first;
        if (const TRepItem item = Report.GetItem(first); item.Kind == rkTableHeader) {
            header = {item.Text1, item.Text2, item.Text3, item.Text4};
            ++next;
        }
        int rows = 0;
        while (next + rows < Report.Count() && Report.GetItem(next + rows).Kind == rkTableRow)
            ++rows;
        if (rows == 0) return next;

        ApplyParagraphStyle(Document, Selection, wdStyleNormal);
        const Variant range = Selection.Get("Range");
        const Variant table = Document.Get("Tables").Call(
            "Add", {range, Variant::Integer(rows + 1), Variant::Integer(TableColumns)});
        table.Get("Borders").Set("Enable", Variant::Boolean(true));
        table.Get("Range").Get("Font").Set("Size", SingleVariant(TableFontSizePt));
        table.Get("Range").Get("ParagraphFormat").Set("SpaceAfter", SingleVariant(0));
        table.Get("Range").Get("ParagraphFormat").Set("SpaceBefore", SingleVariant(0));

        for (int column = 1; column <= TableColumns; ++column)
            WriteTableCell(table, Selection, 1, column, header[static_cast<std::size_t>(column - 1)]);
        const auto headerRow = [&] { return table.Get("Rows").Call("Item", {Variant::Integer(1)}); };
        headerRow().Get("Range").Get("Font").Set("Bold", Variant::Boolean(true));
        headerRow().Get("Shading").Set("BackgroundPatternColor", Variant::Integer(HeaderShading));

        for (int r = 1; r <= rows; ++r) {
            const TRepItem row = Report.GetItem(next + r - 1);
            const std::array<const std::string*, TableColumns> cells = {&row.Text1, &row.Text2, &row.Text3,
                                                                        &row.Text4};
            for (int column = 1; column <= TableColumns; ++column)
                WriteTableCell(table, Selection, r + 1, column, *cells[static_cast<std::size_t>(column - 1)]);
        }
        table.Call("AutoFitBehavior", {Variant::Integer(wdAutoFitWindow)});
        Selection.Call("EndKey", {Variant::Integer(wdStory)});
        Selection.Call("TypeParagraph");
        return next + rows;
    }

    void Items() const {
        int i = 0;
        while (i < Report.Count()) {
            const TRepItem item = Report.GetItem(i);
            switch (item.Kind) {
                case rkTitle:
                    Paragraph(wdStyleTitle, item.Text1);
                    break;
                case rkHeading1:
                    Paragraph(wdStyleHeading1, item.Text1);
                    break;
                case rkHeading2:
                    Paragraph(wdStyleHeading2, item.Text1);
                    break;
                case rkText:
                    Text(item);
                    break;
                case rkFormula:
                    Formula(item);
                    break;
                case rkCheck:
                    Check(item);
                    break;
                case rkFigure:
                    Figure(item);
                    break;
                case rkTableHeader:
                case rkTableRow:
                    i = Table(i);
                    continue;
                case rkBlank:
                    Selection.Call("InsertBreak", {Variant::Integer(wdPageBreak)});
                    break;
            }
            ++i;
        }
    }
};

// Runs `write` with Word's screen updating switched off and switches it back on however
// `write` ends; an error while switching back after a failure gives way to that failure.
template <class TWrite>
void WithoutScreenUpdating(const Variant& word, TWrite write) {
    word.Set("ScreenUpdating", Variant::Boolean(false));
    try {
        write();
    } catch (...) {
        try {
            word.Set("ScreenUpdating", Variant::Boolean(true));
        } catch (...) {
        }
        throw;
    }
    word.Set("ScreenUpdating", Variant::Boolean(true));
}

}  // namespace

void ExportToWord(const TReport& report, const TServerRegistry& servers) {
    Variant word;
    try {
        word = CreateOleObject(servers, "Word.Application");
    } catch (...) {
        throw std::runtime_error("Microsoft Word nije instaliran ili se ne može pokrenuti.");
    }
    word.Set("Visible", Variant::Boolean(true));
    const Variant document = word.Get("Documents").Call("Add");
    document.Get("PageSetup").Set("TopMargin", SingleVariant(MarginPt));
    document.Get("PageSetup").Set("BottomMargin", SingleVariant(MarginPt));
    document.Get("PageSetup").Set("LeftMargin", SingleVariant(LeftMarginPt));
    document.Get("PageSetup").Set("RightMargin", SingleVariant(MarginPt));
    const Variant selection = word.Get("Selection");
    WithoutScreenUpdating(word, [&] { TExport{report, document, selection}.Items(); });
    selection.Call("HomeKey", {Variant::Integer(wdStory)});
}

}  // namespace velmaro
