#pragma once

#include "framework/AfxTypes.h"
#include "settings/SettingsTable.h"

#include <string>

// The game's "options.xml" as the launcher writes it from the settings table: 104 lines.
std::string GameOptionsText(const CSettingsTable& table);

// The mod's "vk_options.xml" as the launcher writes it from the settings table: 6 lines.
std::string ModOptionsText(const CSettingsTable& table);

// Whether an options file of these bytes loads, as the reader loads it at the next start.
BOOL OptionsTextLoads(const std::string& text);
