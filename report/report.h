// The calculation report: an append-only list of typed items that the renderers
// (plain text, Word document, figure list) read.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmaro {

enum TRepKind : std::uint8_t {
    rkTitle = 0,
    rkHeading1 = 1,
    rkHeading2 = 2,
    rkText = 3,
    rkFormula = 4,
    rkCheck = 5,
    rkFigure = 6,
    rkTableHeader = 7,
    rkTableRow = 8,
    rkBlank = 9,
};

// One report item. Texts are UTF-8 in the formula markup; for rkFigure, Text1 is the
// file path and Text2 the caption. Flag is the pass flag of an rkCheck or of an rkTableRow
// that reports a check, true otherwise.
struct TRepItem {
    TRepKind Kind = rkText;
    std::string Text1;
    std::string Text2;
    std::string Text3;
    std::string Text4;
    bool Flag = true;
};

class TReport {
  public:
    // Storage grows in steps of this many items.
    static constexpr int GrowthStep = 64;

    void AddItem(TRepKind kind, std::string_view text1, std::string_view text2, std::string_view text3,
                 std::string_view text4, bool flag);
    void AddTitle(std::string_view text);
    void AddHeading1(std::string_view text);
    void AddHeading2(std::string_view text);
    void AddText(std::string_view text);
    void AddFormula(std::string_view text);
    void AddCheck(std::string_view text, bool passed);
    void AddFigure(std::string_view filePath, std::string_view caption);
    void AddTableHeader(std::string_view c1, std::string_view c2, std::string_view c3, std::string_view c4);
    void AddTableRow(std::string_view c1, std::string_view c2, std::string_view c3, std::string_view c4,
                     bool passed = true);

    // A copy of item `index`, 0 <= index < Count().
    TRepItem GetItem(int index) const;
    int Count() const { return FCount; }
    int Capacity() const { return static_cast<int>(Items.size()); }

  private:
    std::vector<TRepItem> Items;  // its size is the capacity
    int FCount = 0;
};

}  // namespace velmaro
