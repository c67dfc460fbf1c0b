// The parameter set of the input sheet: seven groups of keyed entries with labels, unit
// texts and presets. The window and the headless sheet are both built from this table.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace velmaro {

// One row of the sheet. Unit "#" marks an entry without a unit label. The one choice
// (the ground type) has IsChoice set; its items are GroundTypeItems.
struct TParameter {
    std::string_view Key;
    std::string_view Label;
    std::string_view Unit;
    std::string_view Preset;
    bool IsChoice = false;
};

struct TParameterGroup {
    std::string_view Heading;
    int Rows;  // two-column lines the group occupies
    std::span<const TParameter> Parameters;
};

extern const std::array<TParameterGroup, 7> ParameterGroups;

constexpr std::string_view SoilKey = "soil";
constexpr std::array<std::string_view, 5> GroundTypeItems = {
    "A – stijena", "B – vrlo zbijeno tlo", "C – srednje zbijeno tlo", "D – rahlo tlo", "E – aluvijalni sloj"};
constexpr int GroundTypePresetIndex = 1;

// The yes/no entry of the perpend joints: "da" or "ne".
constexpr std::string_view PerpendsFilledKey = "perp";

constexpr std::string_view WallTypeCaption = " Tip ziđa ";
constexpr int WallTypePresetIndex = 0;

// Key comparison ignoring letter case (keys are ASCII).
struct KeyLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
};

}  // namespace velmaro
