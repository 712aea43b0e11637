/*
 * Flattens a CSettingsTable into name-to-bytes pairs, skipping empty values, so a table read back
 * can be compared with the one written. Game lines come first, then the mod's settings.
 */
#include "tests/support/SettingsDump.h"

#include "settings/OptionsLayout.h"

std::map<std::string, std::string> NonEmptySettings(const CSettingsTable& table) {
    std::map<std::string, std::string> settings;
    const auto add = [&](const COptionsLine& line) {
        const CString& value = SettingOf(table, line);
        if (value.IsEmpty()) {
            return;
        }
        std::string name = line.name;
        // Slot lines get their index, so a line named N with slot 3 becomes "N[3]" and each slot
        // keeps its own key.
        if (line.kind == COptionsLine::ChatSlot || line.kind == COptionsLine::AddressSlot) {
            name += "[" + std::to_string(line.slot) + "]";
        }
        settings[name] = value.Bytes();
    };
    for (const COptionsLine& line : kGameOptionsLines) {
        // Open and Close lines frame sections and carry no setting.
        if (line.kind != COptionsLine::Open && line.kind != COptionsLine::Close) {
            add(line);
        }
    }
    // Added last, so a mod setting whose name matches a game one overwrites it.
    for (const COptionsLine& line : kModOptionsSettings) {
        add(line);
    }
    return settings;
}
