// Applicability notes: a "Napomena:" line where the limit is passed, repeated in the notes
// of section 6, and never a check.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calc/summary.h"
#include "support/test_support.h"

namespace velmaro {
namespace {

struct NoteCase {
    const char* Name;
    TWallType WallType;
    test::Texts Inputs;
    std::string Note;  // "" when no note is due
};

class NotesTest : public testing::TestWithParam<NoteCase> {
  protected:
    test::TempFigureFolder Folder;
};

std::vector<std::string> TextsOf(const std::vector<TRepItem>& items) {
    std::vector<std::string> texts;
    for (const TRepItem& item : items) {
        if (item.Kind == rkText) texts.push_back(item.Text1);
    }
    return texts;
}

bool AnyStartsWith(const std::vector<std::string>& texts, const std::string& prefix) {
    return std::any_of(texts.begin(), texts.end(),
                       [&](const std::string& t) { return t.starts_with(prefix); });
}

TEST_P(NotesTest, NotesTheLimitOnlyBeyondIt) {
    const NoteCase& c = GetParam();
    const TReport report = test::Calculate(test::PresetInput(c.WallType, c.Inputs), Folder.Path());
    const auto spectrum = TextsOf(test::ItemsFrom(report,
                                                  "4.2 Proračunski spektar i ukupna potresna poprečna sila "
                                                  "(metoda bočnih sila)",
                                                  rkHeading2));
    const auto notes = TextsOf(test::ItemsFrom(report, "6. Napomene i pretpostavke", rkHeading1));
    if (c.Note.empty()) {
        EXPECT_FALSE(AnyStartsWith(spectrum, "Napomena: ")) << c.Name;
        // Section 6 lists no applicability note either (the input's own plausibility notes may
        // stand there: a period at its limit takes an unusual building height).
        for (const std::string& note : notes) {
            EXPECT_EQ(note.find("tablica 9.1"), std::string::npos) << c.Name;
            EXPECT_EQ(note.find("4.3.3.2.1(2)"), std::string::npos) << c.Name;
        }
        return;
    }
    EXPECT_NE(std::find(spectrum.begin(), spectrum.end(), "Napomena: " + c.Note), spectrum.end()) << c.Name;
    EXPECT_NE(std::find(notes.begin(), notes.end(), "– " + c.Note), notes.end()) << c.Name;
    for (const TSummaryItem& item : SummaryItems())
        EXPECT_EQ(item.Name.find("Napomena"), std::string::npos);
}

const test::Texts Period = {{"Hb", "1"}};

test::Texts With(test::Texts texts, const test::Texts& more) {
    texts.insert(texts.end(), more.begin(), more.end());
    return texts;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NotesTest,
    testing::Values(
        // EN 1998-1, table 9.1: upper values 2,5 (unreinforced), 3,0 (reinforced, confined).
        NoteCase{"UnreinforcedAtTheUpperValue", wtUnreinforced, {{"q", "2,5"}}, ""},
        NoteCase{"UnreinforcedAboveTheUpperValue",
                 wtUnreinforced,
                 {{"q", "2,6"}},
                 "faktor ponašanja q = 2,60 veći je od gornje vrijednosti q = 2,5 za nearmirano ziđe (HRN EN "
                 "1998-1, tablica 9.1); potresne sile mogu biti podcijenjene."},
        NoteCase{"ReinforcedAtTheUpperValue", wtReinforced, {{"q", "3"}}, ""},
        NoteCase{"ReinforcedAboveTheUpperValue",
                 wtReinforced,
                 {{"q", "3,1"}},
                 "faktor ponašanja q = 3,10 veći je od gornje vrijednosti q = 3,0 za armirano ziđe (HRN EN "
                 "1998-1, tablica 9.1); potresne sile mogu biti podcijenjene."},
        NoteCase{"ConfinedAtTheUpperValue", wtConfined, {{"q", "3"}}, ""},
        NoteCase{"ConfinedAboveTheUpperValue",
                 wtConfined,
                 {{"q", "5"}},
                 "faktor ponašanja q = 5,00 veći je od gornje vrijednosti q = 3,0 za omeđeno ziđe (HRN EN "
                 "1998-1, tablica 9.1); potresne sile mogu biti podcijenjene."},
        // EN 1998-1, 4.3.3.2.1(2): T_1 = C_t with H = 1 m; ground A: 4·T_C = 1,6 s,
        // ground D: 4·T_C = 3,2 s, so 2,0 s governs.
        NoteCase{"PeriodAtFourTimesTc", wtUnreinforced, With(Period, {{"soil", "A"}, {"Ct", "1,6"}}), ""},
        NoteCase{"PeriodBeyondFourTimesTc", wtUnreinforced, With(Period, {{"soil", "A"}, {"Ct", "1,61"}}),
                 "T_{1} = 1,610 s > min(4{cdot}T_{C}; 2,0 s) = 1,600 s – metoda bočnih sila izvan je "
                 "područja primjene (HRN EN 1998-1, 4.3.3.2.1(2)); potreban je modalni proračun."},
        NoteCase{"PeriodAtTwoSeconds", wtUnreinforced, With(Period, {{"soil", "D"}, {"Ct", "2"}}), ""},
        NoteCase{"PeriodBeyondTwoSeconds", wtUnreinforced, With(Period, {{"soil", "D"}, {"Ct", "2,01"}}),
                 "T_{1} = 2,010 s > min(4{cdot}T_{C}; 2,0 s) = 2,000 s – metoda bočnih sila izvan je "
                 "područja primjene (HRN EN 1998-1, 4.3.3.2.1(2)); potreban je modalni proračun."}),
    [](const testing::TestParamInfo<NoteCase>& info) { return info.param.Name; });

}  // namespace
}  // namespace velmaro
