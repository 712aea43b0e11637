#pragma once

#include "framework/XmlDocument.h"
#include "settings/SettingsTable.h"

#include <string>

// The game's "options.xml" as the launcher writes it from the settings table: 104 lines.
std::string GameOptionsText(const CSettingsTable& table);

// The mod's "vk_options.xml" as the launcher writes it from the settings table: 6 lines.
std::string ModOptionsText(const CSettingsTable& table);

// Replaces an options file with this text, whole or not at all, and only when the text loads
// as the reader will load it at the next start: loaded into the check's document object, which
// is made at its first use.
void ReplaceOptionsFile(const CString& path, const std::string& text, CXmlDocument& check);
