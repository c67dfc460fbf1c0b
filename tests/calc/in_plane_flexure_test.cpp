#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "calc/summary.h"
#include "support/report_lines.h"
#include "support/test_support.h"

namespace velmaro {
namespace {

using test::Calculate;
using test::PresetInput;
using test::Texts;
using Lines = std::vector<std::string>;

constexpr const char* Heading = "4.5 Otpornost na savijanje s uzdužnom silom u ravnini zida";

struct FlexureCase {
    const char* Name;
    TWallType WallType;
    Texts Input;
    Lines Expected;  // lines that must appear in sub-section 4.5, in this order
};

void PrintTo(const FlexureCase& c, std::ostream* os) {
    *os << c.Name;
}

class InPlaneFlexureTest : public testing::TestWithParam<FlexureCase> {
  protected:
    test::TempFigureFolder Folder;
};

TEST_P(InPlaneFlexureTest, WritesTheLines) {
    const FlexureCase& c = GetParam();
    const TReport report = Calculate(PresetInput(c.WallType, c.Input), Folder.Path());
    Lines lines;
    for (const TRepItem& item : test::ItemsFrom(report, Heading, rkHeading1))
        lines.push_back(item.Text1);
    auto at = lines.begin();
    for (const std::string& expected : c.Expected) {
        at = std::find(at, lines.end(), expected);
        ASSERT_NE(at, lines.end()) << "missing or out of order: " << expected;
    }
}

TEST(InPlaneFlexureFigure, IsTheFourthFigureAndFollowsTheWallType) {
    test::TempFigureFolder folder;
    for (const auto& [wallType, file, caption] :
         {std::tuple{wtUnreinforced, "slika_04_naprezanja.jpg",
                     "Slika 4: Raspodjela tlačnih naprezanja u dnu zida i duljina tlačnog dijela l_{c}"},
          std::tuple{wtReinforced, "slika_04_ravnoteza.jpg",
                     "Slika 4: Ravnoteža unutarnjih sila u dnu zida (pravokutni dijagram naprezanja)"},
          std::tuple{wtConfined, "slika_04_ravnoteza.jpg",
                     "Slika 4: Ravnoteža unutarnjih sila u dnu zida (pravokutni dijagram naprezanja)"}}) {
        const TReport report = Calculate(PresetInput(wallType), folder.Path());
        const std::vector<TRepItem> items = test::ItemsFrom(report, Heading, rkHeading1);
        const auto figure = std::find_if(items.begin(), items.end(),
                                         [](const TRepItem& item) { return item.Kind == rkFigure; });
        ASSERT_NE(figure, items.end()) << int(wallType);
        EXPECT_EQ(std::filesystem::path(figure->Text1).filename(), file);
        EXPECT_EQ(figure->Text2, caption);
        EXPECT_TRUE(std::filesystem::exists(folder.Path() + file));
    }
}

// Preset walls: N_Ed = 379 kN, f_d,s = 0,45 · 10^0,7 · 5^0,3 / 1,5 = 2,4368 N/mm², f_yd = 500 / 1,15.
INSTANTIATE_TEST_SUITE_P(
    Cases, InPlaneFlexureTest,
    testing::Values(
        FlexureCase{"preset unreinforced: nu about an eighth, M_Rd about four times M_Ed",
                    wtUnreinforced,
                    {},
                    {"{nu} = N_{Ed}/(L{cdot}t{cdot}f_{d,s}) = 379,00/(5,00{cdot}0,250{cdot}2,437{cdot}10{3}) "
                     "= 0,1244",
                     "M_{Rd} = N_{Ed}{cdot}L/2{cdot}(1 - {nu}/0,85) = 379,00{cdot}5,00/2{cdot}(1 - "
                     "0,1244/0,85) = 808,80 kNm",
                     "Savijanje u ravnini zida:   M_{Ed} = 209,44 kNm {le} M_{Rd} = 808,80 kNm   ({eta} = "
                     "0,259)   {arrow} ZADOVOLJAVA",
                     "Elastična raspodjela naprezanja u dnu zida (za prikaz):",
                     "{sigma}_{max} = 0,504 N/mm{2}  {le}  f_{d,s} = 2,437 N/mm{2}"}},
        FlexureCase{
            "unreinforced without axial force: nil resistance, nil stress",
            wtUnreinforced,
            {{"Gk", "0"}, {"Qk", "0"}, {"gw", "0"}},
            {"{nu} = N_{Ed}/(L{cdot}t{cdot}f_{d,s}) = 0,00/(5,00{cdot}0,250{cdot}2,437{cdot}10{3}) = 0,0000",
             "M_{Rd} = N_{Ed}{cdot}L/2{cdot}(1 - {nu}/0,85) = 0,00{cdot}5,00/2{cdot}(1 - 0,0000/0,85) = 0,00 "
             "kNm",
             "Savijanje u ravnini zida:   M_{Ed} = 209,44 kNm > M_{Rd} = 0,00 kNm   ({eta} neograničen – "
             "nosivost jednaka nuli)   "
             "{arrow} NE ZADOVOLJAVA",
             "Rezultanta uzdužne sile izlazi izvan presjeka (prevrtanje): tlačnog dijela nema (l_{c} = 0), "
             "pa "
             "elastična raspodjela naprezanja ne postoji."}},
        FlexureCase{"unreinforced in tension: no compressed base, no overturning said",
                    wtUnreinforced,
                    {{"Gk", "-40"}, {"Qk", "80"}},
                    {"Uzdužna sila je vlačna – dno zida nije tlačeno (l_{c} = 0), pa elastična raspodjela "
                     "naprezanja ne postoji."}},
        FlexureCase{"unreinforced with e exactly L/6: twice the mean stress",
                    wtUnreinforced,
                    {{"L", "6"},
                     {"H", "1"},
                     {"alphaM", "1"},
                     {"delta", "1"},
                     {"share", "100"},
                     {"soil", "A"},
                     {"agR", "0,4"},
                     {"q", "1"},
                     {"n", "2"},
                     {"Qk", "0"},
                     {"gw", "0"},
                     {"Gk", "100"},
                     {"W", "600"}},
                    {"{sigma}_{max} = 0,800 N/mm{2}  {le}  f_{d,s} = 2,437 N/mm{2}"}},
        FlexureCase{"unreinforced with a very small moment: about the mean stress",
                    wtUnreinforced,
                    {{"share", "0,0001"}},
                    {"{sigma}_{max} = 0,303 N/mm{2}  {le}  f_{d,s} = 2,437 N/mm{2}"}},
        FlexureCase{"unreinforced, resultant beyond the wall's end: no compressed length, no stress",
                    wtUnreinforced,
                    {{"share", "40"}},
                    // e = 1047,2 / 379 = 2,763 m > L/2
                    {"Rezultanta uzdužne sile izlazi izvan presjeka (prevrtanje): tlačnog dijela nema (l_{c} "
                     "= 0), pa "
                     "elastična raspodjela naprezanja ne postoji."}},
        FlexureCase{"unreinforced, resultant outside the middle third: triangular display",
                    wtUnreinforced,
                    {{"share", "20"}},
                    // e = 523,6 / 379 = 1,382 m: l_c = 3·(2,5 - 1,382) = 3,355 m, σ = 2·379/(0,25·3355)
                    {"{sigma}_{max} = 0,904 N/mm{2}  {le}  f_{d,s} = 2,437 N/mm{2}"}},
        FlexureCase{"unreinforced, elastic peak above the strength: the sign says so",
                    wtUnreinforced,
                    {{"share", "32"}},
                    // e = 837,76 / 379 = 2,2105 m: l_c = 3·(2,5 - 2,2105) = 0,8685 m, σ = 2·379/(0,25·868,5)
                    {"{sigma}_{max} = 3,490 N/mm{2}  >  f_{d,s} = 2,437 N/mm{2}"}},
        FlexureCase{"preset reinforced: d = 4,9 m, x a little over 1 m, the reinforcement yields",
                    wtReinforced,
                    {},
                    {"Armirano ziđe (HRN EN 1996-1-1, 6.6.1): pravokutni dijagram naprezanja visine "
                     "0,8{cdot}x intenziteta f_{d,s}, vlačna armatura A_{s} na udaljenosti a od vlačnog "
                     "ruba. Tlačna armatura se zanemaruje.",
                     "d = L - a = 5,00 - 0,100 = 4,900 m",
                     "x = (N_{Ed} + A_{s}{cdot}f_{yd})/(0,8{cdot}t{cdot}f_{d,s}) = (379,00 + "
                     "174,78)/(0,8{cdot}0,250{cdot}2,437{cdot}10{3}) = 1,136 m",
                     "{eps}_{mu} = 0,0020   (zidni elementi skupine 2, HRN EN 1996-1-1, 6.6.1)",
                     "{eps}_{s} = {eps}_{mu}{cdot}(d - x)/x = 0,0020{cdot}(4,900 - 1,136)/1,136 = 6,62 ‰",
                     "Popuštanje vlačne armature:   {eps}_{s} = 6,62 ‰ {ge} {eps}_{yd} = f_{yd}/E_{s} = "
                     "2,17 ‰   {arrow} ZADOVOLJAVA",
                     "M_{Rd} = 0,8{cdot}x{cdot}t{cdot}f_{d,s}{cdot}(L/2 - 0,4{cdot}x) + "
                     "A_{s}{cdot}f_{yd}{cdot}(d - L/2)",
                     "M_{Rd} = 0,8{cdot}1,136{cdot}0,250{cdot}2,437{cdot}10{3}{cdot}(2,500 - 0,4{cdot}1,136) "
                     "+ 174,78{cdot}(4,900 - 2,500) = 1552,23 kNm",
                     "Savijanje u ravnini zida:   M_{Ed} = 125,66 kNm {le} M_{Rd} = 1552,23 kNm   ({eta} = "
                     "0,081)   {arrow} ZADOVOLJAVA"}},
        FlexureCase{"preset confined: a = b_c / 2, A_s = A_s,c",
                    wtConfined,
                    {},
                    {"Omeđeno ziđe (HRN EN 1996-1-1, 6.9.1): proračun kao za armirano ziđe, s armaturom "
                     "vlačnog serklaža; tlačna zona se proračunava s čvrstoćom ziđa (beton i armatura "
                     "tlačnog serklaža se zanemaruju).",
                     "a = b_{c}/2 = 0,125 m", "d = L - a = 5,00 - 0,125 = 4,875 m",
                     "x = (N_{Ed} + A_{s}{cdot}f_{yd})/(0,8{cdot}t{cdot}f_{d,s}) = (379,00 + "
                     "273,04)/(0,8{cdot}0,250{cdot}2,437{cdot}10{3}) = 1,338 m",
                     "Savijanje u ravnini zida:   M_{Ed} = 157,08 kNm {le} M_{Rd} = 1929,63 kNm   ({eta} = "
                     "0,081)   {arrow} ZADOVOLJAVA"}},
        FlexureCase{"group 1 units: the ultimate strain 0,0035",
                    wtReinforced,
                    {{"ug", "1"}},
                    {"{eps}_{mu} = 0,0035   (zidni elementi skupine 1, HRN EN 1996-1-1, 6.6.1)",
                     "{eps}_{s} = {eps}_{mu}{cdot}(d - x)/x = 0,0035{cdot}(4,900 - 1,136)/1,136 = 11,59 ‰"}},
        FlexureCase{"net tension smaller than the reinforcement force: a small compression zone",
                    wtReinforced,
                    {{"Gk", "-30"}, {"Qk", "0"}},
                    // N_Ed = -30 · 5 + 49 = -101 kN; x = 73,78 / (0,8 · 0,25 · 2437) = 0,151 m
                    {"Uzdužna sila je vlačna (N_{Ed} = -101,00 kN): ziđe ne nosi vlak, vlačnu silu preuzima "
                     "armatura.",
                     "x = (N_{Ed} + A_{s}{cdot}f_{yd})/(0,8{cdot}t{cdot}f_{d,s}) = (-101,00 + "
                     "174,78)/(0,8{cdot}0,250{cdot}2,437{cdot}10{3}) = 0,151 m",
                     "Popuštanje vlačne armature:   {eps}_{s} = 62,73 ‰ {ge} {eps}_{yd} = f_{yd}/E_{s} = "
                     "2,17 ‰   {arrow} ZADOVOLJAVA"}},
        FlexureCase{
            "net tension above the reinforcement force: both end bars in tension, no strain check",
            wtReinforced,
            {{"Gk", "-60"}, {"Qk", "0"}},
            // N_Ed = -60 · 5 + 49 = -251 kN; M_Rd = (2 · 174,78 - 251) · (4,9 - 2,5) = 236,56 kNm
            {"Uzdužna sila je vlačna (N_{Ed} = -251,00 kN): ziđe ne nosi vlak, vlačnu silu preuzima "
             "armatura.",
             "Vlačna sila nije manja od sile vlačne armature A_{s}{cdot}f_{yd}, pa u ziđu nema tlačne "
             "zone: presjek je raspucan po cijeloj duljini, a na savijanje nosi samo armatura na oba "
             "kraja zida, obje vlačne, ona na vlačnom kraju s f_{yd}. Provjera popuštanja armature iz "
             "deformacije ziđa nije primjenjiva.",
             "M_{Rd} = (2{cdot}A_{s}{cdot}f_{yd} - |N_{Ed}|){cdot}(d - L/2) = (2{cdot}174,78 - "
             "251,00){cdot}(4,900 - 2,500) = 236,56 kNm",
             "Savijanje u ravnini zida:   M_{Ed} = 125,66 kNm {le} M_{Rd} = 236,56 kNm   ({eta} = "
             "0,531)   {arrow} ZADOVOLJAVA"}},
        FlexureCase{
            "net tension beyond both end bars: no flexural resistance",
            wtReinforced,
            {{"Gk", "-100"}, {"Qk", "0"}},
            // N_Ed = -500 + 49 = -451 kN > 2 · 174,78
            {"M_{Rd} = (2{cdot}A_{s}{cdot}f_{yd} - |N_{Ed}|){cdot}(d - L/2) = (2{cdot}174,78 - "
             "451,00){cdot}(4,900 - 2,500) = 0,00 kNm",
             "Vlačna sila veća je od nosivosti armature na oba kraja zida (2{cdot}A_{s}{cdot}f_{yd}) – "
             "zid nema nosivosti na savijanje."}},
        FlexureCase{"no edge reinforcement: no yield check",
                    wtReinforced,
                    {{"AsEnd", "0"}},
                    {"Vlačne armature nema (A_{s} = 0) – provjera popuštanja armature nije primjenjiva."}},
        FlexureCase{"heavily reinforced confined wall: x beyond d, the reinforcement does not yield",
                    wtConfined,
                    {{"AsC", "6000"}},
                    {"Popuštanje vlačne armature:   {eps}_{s} = -0,41 ‰ < {eps}_{yd} = f_{yd}/E_{s} = "
                     "2,17 ‰   {arrow} NE ZADOVOLJAVA"}}));

}  // namespace
}  // namespace velmaro
