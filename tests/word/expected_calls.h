// The recorded call lines that the Word export is expected to send.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace velmaro::test {

using Lines = std::vector<std::string>;

inline Lines Join(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// TypeText of one run at the selection.
inline Lines Type(const std::string& text) {
    return {"call Word.Selection.TypeText(TextRef(\"" + text + "\"))"};
}

// ApplyParagraphStyle with a style number that Word accepts.
inline Lines Style(int number) {
    return {"set Word.Selection.Style = IntegerRef(" + std::to_string(number) + ")",
            "get Word.Selection.ParagraphFormat",
            "set Word.Selection.ParagraphFormat.LeftIndent = Single(0)",
            "get Word.Selection.ParagraphFormat",
            "set Word.Selection.ParagraphFormat.Alignment = Integer(0)",
            "get Word.Selection.Font",
            "set Word.Selection.Font.Bold = Boolean(0)",
            "get Word.Selection.Font",
            "set Word.Selection.Font.Italic = Boolean(0)",
            "get Word.Selection.Font",
            "set Word.Selection.Font.Color = Integer(-16777216)"};
}

}  // namespace velmaro::test
