#include "settings/OptionsLayout.h"

#include <unordered_map>

namespace {

template <class Table> auto& Setting(Table& table, const COptionsLine& line) {
    switch (line.kind) {
    case COptionsLine::ChatSlot:
        return table.m_strChatMsg[line.slot];
    case COptionsLine::AddressSlot:
        return table.m_strIPAddress[line.slot];
    default:
        return table.*line.member;
    }
}

} // namespace

CString& SettingOf(CSettingsTable& table, const COptionsLine& line) {
    return Setting(table, line);
}

const CString& SettingOf(const CSettingsTable& table, const COptionsLine& line) {
    return Setting(table, line);
}

// Every slot of the table's lists has its text in the settings table.
static_assert(SlotCount(COptionsLine::ChatSlot) ==
              sizeof CSettingsTable::m_strChatMsg / sizeof(CString));
static_assert(SlotCount(COptionsLine::AddressSlot) ==
              sizeof CSettingsTable::m_strIPAddress / sizeof(CString));

namespace {

// Options files can be large, so names are looked up in a hash table rather than compared
// one after another.
std::unordered_map<std::string_view, const COptionsLine*> BuildIndex() {
    std::unordered_map<std::string_view, const COptionsLine*> index;
    for (const COptionsLine& line : kGameOptionsLines) {
        const bool section = line.kind == COptionsLine::Open && line.depth == 1;
        if (section || (line.kind != COptionsLine::Open && line.kind != COptionsLine::Close)) {
            index.emplace(line.name, &line); // the first slot of a list
        }
    }
    for (const COptionsLine& line : kModOptionsSettings) {
        index.emplace(line.name, &line);
    }
    return index;
}

} // namespace

const COptionsLine* FindOptionsLine(std::string_view name) {
    static const std::unordered_map<std::string_view, const COptionsLine*> index = BuildIndex();
    const auto found = index.find(name);
    return found != index.end() ? found->second : nullptr;
}
