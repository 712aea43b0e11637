#pragma once

#include "settings/BooleanText.h"
#include "settings/SettingsTable.h"

#include <string_view>

// One line of the game's "options.xml" as the launcher writes it, and what the reader does with
// an element of that name. The reader knows no other names than the ones of these tables.
struct COptionsLine {
    enum Kind {
        Open,        // a start tag on a line of its own; at depth 1, a section the reader enters
        Close,       // the end tag of an Open line
        Element,     // <Name>value</Name>; the reader stores the element's text
        ReadAs,      // written as Element; the reader stores fixedText, whatever the file holds
        Markup,      // the element's whole markup, its own tags included, written as read
        ChatSlot,    // a slot of m_strChatMsg: the whole markup of a ChatMsg element
        AddressSlot, // a slot of m_strIPAddress: an IPAddress element
    };

    int depth;
    Kind kind;
    const char* name;
    CString CSettingsTable::*member; // for Element, ReadAs and Markup
    const char* fixedText;           // for ReadAs
    int slot;                        // for ChatSlot and AddressSlot
};

namespace options_layout {

using T = CSettingsTable;

constexpr COptionsLine Open(int depth, const char* name) {
    return {depth, COptionsLine::Open, name, nullptr, nullptr, 0};
}
constexpr COptionsLine Close(int depth, const char* name) {
    return {depth, COptionsLine::Close, name, nullptr, nullptr, 0};
}
constexpr COptionsLine Element(int depth, const char* name, CString T::*member) {
    return {depth, COptionsLine::Element, name, member, nullptr, 0};
}
constexpr COptionsLine ReadAs(int depth, const char* name, CString T::*member, const char* text) {
    return {depth, COptionsLine::ReadAs, name, member, text, 0};
}
constexpr COptionsLine Markup(int depth, const char* name, CString T::*member) {
    return {depth, COptionsLine::Markup, name, member, nullptr, 0};
}
constexpr COptionsLine ChatSlot(int depth, int slot) {
    return {depth, COptionsLine::ChatSlot, "ChatMsg", nullptr, nullptr, slot};
}
constexpr COptionsLine AddressSlot(int depth, int slot) {
    return {depth, COptionsLine::AddressSlot, "IPAddress", nullptr, nullptr, slot};
}

// The game options file, line by line, as the launcher writes it.
// clang-format off
inline constexpr COptionsLine kGameOptionsLines[] = {
    Open(0, "OptionsFile"),
    Element(1, "MouseRadiansPerPixel", &T::m_strMouseRadiansPerPixel),
    Element(1, "UseMouseInput", &T::m_strUseMouseInput),
    Element(1, "MoveShuffleThreshold", &T::m_strMoveShuffleThreshold),
    Element(1, "MoveNormalThreshold", &T::m_strMoveNormalThreshold),
    Element(1, "MoveFastThreshold", &T::m_strMoveFastThreshold),
    Element(1, "MouseLookReverseY", &T::m_strMouseLookReverseY),
    ReadAs(1, "ThreatIndicatorEnabled", &T::m_strThreatIndicatorEnabled, TrueOrFalse(false)),
    Element(1, "DefaultKeyMappingFilename", &T::m_strDefaultKeyMappingFilename),
    Open(1, "Gameplay"),
    Element(2, "BloodOn", &T::m_strBloodOn),
    Element(2, "RecordGame", &T::m_strRecordGame),
    Element(2, "ShowIntro", &T::m_strShowIntro),
    Element(2, "AutoAssignStats", &T::m_strAutoAssignStats),
    Element(2, "InitialRateOfFire", &T::m_strInitialRateOfFire),
    Element(2, "AlwaysRun", &T::m_strAlwaysRun),
    Element(2, "ScaleCommandMap", &T::m_strScaleCommandMap),
    Element(2, "ScaleHUD", &T::m_strScaleHUD),
    Element(2, "IFFType", &T::m_strIFFType),
    Close(1, "Gameplay"),
    Element(1, "ShellBackgroundIndex", &T::m_strShellBackgroundIndex),
    Element(1, "ReticuleColorR", &T::m_strReticuleColorR),
    Element(1, "ReticuleColorG", &T::m_strReticuleColorG),
    Element(1, "ReticuleColorB", &T::m_strReticuleColorB),
    Element(1, "ReticuleIFFColorR", &T::m_strReticuleIFFColorR),
    Element(1, "ReticuleIFFColorG", &T::m_strReticuleIFFColorG),
    Element(1, "ReticuleIFFColorB", &T::m_strReticuleIFFColorB),
    ReadAs(1, "XBoxMode", &T::m_strXBoxMode, TrueOrFalse(false)),
    Open(1, "Graphics"),
    Element(2, "FullScreen", &T::m_strFullScreen),
    Markup(2, "VideoResolution", &T::m_strVideoResolution),
    Element(2, "ShowFrameRate", &T::m_strShowFrameRate),
    Element(2, "UsePrimaryDisplay", &T::m_strUsePrimaryDisplay),
    Element(2, "UseDisplayDeviceGuid", &T::m_strUseDisplayDeviceGuid),
    Element(2, "DisplayDeviceGuid", &T::m_strDisplayDeviceGuid),
    Element(2, "CompressTextures", &T::m_strCompressTextures),
    Element(2, "HumanShadowDetail", &T::m_strHumanShadowDetail),
    Element(2, "VehicleShadowDetail", &T::m_strVehicleShadowDetail),
    Element(2, "BulletHoleMax", &T::m_strBulletHoleMax),
    Element(2, "Gamma", &T::m_strGamma),
    ReadAs(2, "DefaultMipMapping", &T::m_strDefaultMipMapping, TrueOrFalse(false)),
    ReadAs(2, "MipMapLODBias", &T::m_strMipMapLODBias, "-0.500000"),
    Element(2, "ShowDeadBodies", &T::m_strShowDeadBodies),
    Element(2, "CharVertexWeight", &T::m_strCharVertexWeight),
    Element(2, "ParticleDetail", &T::m_strParticleDetail),
    Element(2, "UITextureDetail", &T::m_strUITextureDetail),
    Element(2, "LevelTextureDetail", &T::m_strLevelTextureDetail),
    Element(2, "CharacterTextureDetail", &T::m_strCharacterTextureDetail),
    Element(2, "EffectTextureDetail", &T::m_strEffectTextureDetail),
    Element(2, "ZBufferBits", &T::m_strZBufferBits),
    Element(2, "TreeModelDetail", &T::m_strTreeModelDetail),
    Element(2, "CharacterModelDetail", &T::m_strCharacterModelDetail),
    Close(1, "Graphics"),
    Open(1, "Sound"),
    Element(2, "MasterVolume", &T::m_strMasterVolume),
    Element(2, "MasterSwitch", &T::m_strMasterSwitch),
    Element(2, "EffectsVolume", &T::m_strEffectsVolume),
    Element(2, "EffectsSwitch", &T::m_strEffectsSwitch),
    Element(2, "MusicVolume", &T::m_strMusicVolume),
    Element(2, "MusicSwitch", &T::m_strMusicSwitch),
    Element(2, "VoiceVolume", &T::m_strVoiceVolume),
    Element(2, "VoiceSwitch", &T::m_strVoiceSwitch),
    Element(2, "AlternateCache", &T::m_strAlternateCache),
    Element(2, "UseEAX", &T::m_strUseEAX),
    Element(2, "SoundInSoftware", &T::m_strSoundInSoftware),
    Element(2, "ChatIndicatorSound", &T::m_strChatIndicatorSound),
    Close(1, "Sound"),
    Open(1, "Multiplayer"),
    ChatSlot(2, 0),
    ChatSlot(2, 1),
    ChatSlot(2, 2),
    ChatSlot(2, 3),
    ChatSlot(2, 4),
    ChatSlot(2, 5),
    ChatSlot(2, 6),
    ChatSlot(2, 7),
    ChatSlot(2, 8),
    ChatSlot(2, 9),
    Element(2, "MPGameName", &T::m_strMPGameName),
    Element(2, "MOTD", &T::m_strMOTD),
    Element(2, "JoinPort", &T::m_strJoinPort),
    Element(2, "AnnouncePort", &T::m_strAnnouncePort),
    Element(2, "BehindFirewall", &T::m_strBehindFirewall),
    Element(2, "PreferredIP", &T::m_strPreferredIP),
    Element(2, "RemoteServerAccess", &T::m_strRemoteServerAccess),
    Element(2, "RemoteServerPasswd", &T::m_strRemoteServerPasswd),
    Element(2, "GameSynchTimeout", &T::m_strGameSynchTimeout),
    Element(2, "CharIndex", &T::m_strCharIndex),
    Element(2, "KitIndex", &T::m_strKitIndex),
    AddressSlot(2, 0),
    AddressSlot(2, 1),
    AddressSlot(2, 2),
    AddressSlot(2, 3),
    AddressSlot(2, 4),
    AddressSlot(2, 5),
    AddressSlot(2, 6),
    AddressSlot(2, 7),
    AddressSlot(2, 8),
    AddressSlot(2, 9),
    AddressSlot(2, 10),
    AddressSlot(2, 11),
    Close(1, "Multiplayer"),
    Element(1, "PlayerName", &T::m_strPlayerName),
    Close(0, "OptionsFile"),
};
// clang-format on

// The mod's "vk_options.xml": the four settings that the reader takes from it, in the order the
// launcher writes them; the choices among them are written from the members that
// settings/Choices.h gives.
inline constexpr COptionsLine kModOptionsSettings[] = {
    Element(1, "FirstRun", &T::m_strFirstRun),
    Element(1, "DoIntro", &T::m_strDoIntro),
    Element(1, "WindowMode", &T::m_strWindowMode),
    Element(1, "ShowFPSRate", &T::m_strShowFPSRate),
};

} // namespace options_layout

using options_layout::kGameOptionsLines;
using options_layout::kModOptionsSettings;

// The text of the table that a line names: its member, or its slot of a list.
CString& SettingOf(CSettingsTable& table, const COptionsLine& line);
const CString& SettingOf(const CSettingsTable& table, const COptionsLine& line);

// How many slots the table gives a list (ChatSlot or AddressSlot).
constexpr int SlotCount(COptionsLine::Kind list) {
    int count = 0;
    for (const COptionsLine& line : kGameOptionsLines) {
        count += line.kind == list ? 1 : 0;
    }
    return count;
}

// The line that tells the reader what to do with an element of this name, compared exactly and
// case-sensitively: a section's start tag, a setting, or the first slot of a list. Null when
// the launcher does not know the element.
const COptionsLine* FindOptionsLine(std::string_view name);
