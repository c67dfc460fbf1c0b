#include "report/report.h"

#include <stdexcept>

namespace velmaro {

void TReport::AddItem(TRepKind kind, std::string_view text1, std::string_view text2, std::string_view text3,
                      std::string_view text4, bool flag) {
    if (FCount == Capacity()) Items.resize(static_cast<std::size_t>(FCount) + GrowthStep);
    Items[static_cast<std::size_t>(FCount)] =
        TRepItem{kind, std::string(text1), std::string(text2), std::string(text3), std::string(text4), flag};
    ++FCount;
}

void TReport::AddTitle(std::string_view text) {
    AddItem(rkTitle, text, {}, {}, {}, true);
}
void TReport::AddHeading1(std::string_view text) {
    AddItem(rkHeading1, text, {}, {}, {}, true);
}
void TReport::AddHeading2(std::string_view text) {
    AddItem(rkHeading2, text, {}, {}, {}, true);
}
void TReport::AddText(std::string_view text) {
    AddItem(rkText, text, {}, {}, {}, true);
}
void TReport::AddFormula(std::string_view text) {
    AddItem(rkFormula, text, {}, {}, {}, true);
}
void TReport::AddCheck(std::string_view text, bool passed) {
    AddItem(rkCheck, text, {}, {}, {}, passed);
}

void TReport::AddFigure(std::string_view filePath, std::string_view caption) {
    AddItem(rkFigure, filePath, caption, {}, {}, true);
}

void TReport::AddTableHeader(std::string_view c1, std::string_view c2, std::string_view c3,
                             std::string_view c4) {
    AddItem(rkTableHeader, c1, c2, c3, c4, true);
}

void TReport::AddTableRow(std::string_view c1, std::string_view c2, std::string_view c3, std::string_view c4,
                          bool passed) {
    AddItem(rkTableRow, c1, c2, c3, c4, passed);
}

TRepItem TReport::GetItem(int index) const {
    if (index < 0 || index >= FCount) throw std::out_of_range("TReport::GetItem: index out of range");
    return Items[static_cast<std::size_t>(index)];
}

}  // namespace velmaro
