#include "report/report_text.h"

#include "report/markup.h"
#include "report/utf8.h"

namespace velmaro {
namespace {

constexpr std::string_view LineEnd = "\r\n";

void AddLine(std::string& out, std::string_view line) {
    out += line;
    out += LineEnd;
}

// Pads to `width` characters (code points); a longer text is kept whole.
std::string PadRight(const std::string& text, std::size_t width) {
    const std::size_t length = CharacterCount(text);
    return length >= width ? text : text + std::string(width - length, ' ');
}

std::string PadLeft(const std::string& text, std::size_t width) {
    const std::size_t length = CharacterCount(text);
    return length >= width ? text : std::string(width - length, ' ') + text;
}

// "    %-55s %-14s %16s  %s"
std::string TableLine(const TRepItem& item) {
    return "    " + PadRight(MarkupToPlain(item.Text1), 55) + " " + PadRight(MarkupToPlain(item.Text2), 14) +
           " " + PadLeft(MarkupToPlain(item.Text3), 16) + "  " + MarkupToPlain(item.Text4);
}

void AddItemLines(std::string& out, const TRepItem& item) {
    const std::string plain = MarkupToPlain(item.Text1);
    switch (item.Kind) {
        case rkTitle:
            AddLine(out, std::string(90, '='));
            AddLine(out, "  " + plain);
            AddLine(out, std::string(90, '='));
            break;
        case rkHeading1:
            AddLine(out, "");
            AddLine(out, plain);
            AddLine(out, std::string(90, '-'));
            break;
        case rkHeading2:
            AddLine(out, "");
            AddLine(out, "  " + plain);
            break;
        case rkText:
            AddLine(out, "  " + plain);
            break;
        case rkFormula:
            AddLine(out, "      " + plain);
            break;
        case rkCheck:
            AddLine(out, (item.Flag ? "  [OK]  " : "  [!!]  ") + plain);
            break;
        case rkFigure:
            AddLine(out, "  [" + MarkupToPlain(item.Text2) + "]");
            break;
        case rkTableHeader:
        case rkTableRow:
            AddLine(out, TableLine(item));
            break;
        case rkBlank:
            AddLine(out, "");
            break;
    }
}

}  // namespace

std::string ReportToText(const TReport& report) {
    std::string out;
    for (int i = 0; i < report.Count(); ++i)
        AddItemLines(out, report.GetItem(i));
    return out;
}

}  // namespace velmaro
