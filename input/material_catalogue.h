// The material catalogue of the sheet: a masonry unit type and group and a general-purpose
// mortar class give K, f_vk0, f_xk1 and f_m with the recommended values of EN 1996-1-1.
// The choices are sheet entries holding the text of the item chosen; an empty text is no
// choice.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmaro {

class ParameterSheet;

constexpr std::string_view UnitTypeKey = "unit";
constexpr std::string_view UnitGroupKey = "unitGroup";
constexpr std::string_view MortarClassKey = "mortar";

// Masonry unit types of EN 1996-1-1, 3.1.1.
constexpr std::array<std::string_view, 7> UnitTypeItems = {
    "",          "opeka (glina)", "vapnenosilikatni",       "beton s agregatom",
    "porobeton", "umjetni kamen", "obrađeni prirodni kamen"};
// Grouping of masonry units, EN 1996-1-1, 3.1.1, table 3.1.
constexpr std::array<std::string_view, 5> UnitGroupItems = {"", "1", "2", "3", "4"};
// Compressive strength classes of general-purpose mortar, EN 1996-1-1, 3.2.2.
constexpr std::array<std::string_view, 7> MortarClassItems = {"", "M1", "M2,5", "M5", "M10", "M15", "M20"};

// One value the catalogue gives: the entry it fills and its text as written into the sheet.
struct TCatalogueValue {
    std::string_view Key;
    std::string Text;
};

// The values the standard's tables give for the choices; a choice left empty or a cell the
// tables leave empty gives none.
std::vector<TCatalogueValue> CatalogueValues(std::string_view unitType, std::string_view unitGroup,
                                             std::string_view mortarClass);

// Writes the catalogue's values for the sheet's choices into their entries. Returns what was
// filled, with the tables and the note that the national annex may set other values, or an
// empty text when the choices give nothing.
std::string FillFromCatalogue(ParameterSheet& sheet);

// The catalogue's note for tooltips, messages and the guide.
extern const std::string_view CatalogueSource;

}  // namespace velmaro
