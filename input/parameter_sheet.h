// The keyed store behind the input sheet: text entries under their keys, the ground-type
// choice under "soil" and the wall-type choice. Keys are looked up ignoring letter case.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "input/parameters.h"
#include "input/wall_input.h"

namespace velmaro {

class ParameterSheet {
  public:
    virtual ~ParameterSheet() = default;

    // The number in the entry under `key`. Raises "Nepoznat parametar: KEY" for a key
    // without an entry, and a TInputError "FIELD: neispravna brojčana vrijednost "TEXT""
    // for a text that is not a number.
    double GetNumber(std::string_view key);

    // The raw text under `key`; empty when there is no such entry.
    std::string GetText(std::string_view key) const;

    // Replaces the text under `key`; does nothing when there is no such entry.
    virtual void SetText(std::string_view key, std::string_view text) = 0;

    // The selected index of the choice under `key`; 0 when there is no such choice.
    virtual int GetChoice(std::string_view key) const = 0;

    // Selects item `index` of the choice under `key`; does nothing when there is no such choice.
    virtual void SetChoice(std::string_view key, int index) = 0;

    // The selected index of the wall-type choice, 0 to 2.
    virtual int GetWallType() const = 0;

    // Selects the wall type `index` without the consequences of a user's click.
    virtual void SetWallType(int index) = 0;

    // Raises the unreadable-number error for `key`.
    [[noreturn]] void RaiseUnreadable(std::string_view key) const;

  protected:
    // The text of the entry under `key`, or nothing when there is no such entry.
    virtual std::optional<std::string> FindText(std::string_view key) const = 0;
};

// A sheet held as a key-to-text map, for headless runs. It starts with the presets.
class MapSheet : public ParameterSheet {
  public:
    MapSheet();

    void SetText(std::string_view key, std::string_view text) override;
    int GetChoice(std::string_view key) const override;
    void SetChoice(std::string_view key, int index) override;
    int GetWallType() const override { return WallType; }
    void SetWallType(int index) override { WallType = index; }

    bool HasEntry(std::string_view key) const;
    bool HasChoice(std::string_view key) const;

  protected:
    std::optional<std::string> FindText(std::string_view key) const override;

  private:
    std::map<std::string, std::string, KeyLess> Texts;
    std::map<std::string, int, KeyLess> Choices;
    int WallType = WallTypePresetIndex;
};

}  // namespace velmaro
