#include "framework/Utf8.h"
#include "framework/headless/Headless.h"
#include "launcher/Velkan LauncherDlg.h"
#include "settings/OptionsFiles.h"
#include "tests/support/GameInstallation.h"
#include "tests/support/SettingsDump.h"
#include "tests/support/TempFolder.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

// One input is one options file: the launcher loads it into a fresh dialog, writes both
// options files from the table it holds and reads what it wrote; it also loads it after
// another file, as start-up loads the mod's file after the game's. Then the launcher itself
// starts on an installation that holds the input as either options file and launches, and
// once more with the input's pieces put into the table whatever they hold. What must hold for
// any input is checked after each step; a broken invariant aborts, so the input is kept.

namespace {

using Settings = std::map<std::string, std::string>;

const char* const kFailedLoad = "Document FAILED to load!";

// Members that are not written to the game options file, or are written but not read back
// as they were: the mod's own settings, the fixed texts (the reader stores its constant,
// whatever was written), and the stored markup, which is serialised again on the next read.
const std::set<std::string> kNotTextOfGameFile = {
    "FirstRun",         "DoIntro",       "WindowMode",      "ShowFPSRate",
    "XBoxMode",         "MipMapLODBias", "VideoResolution", "ThreatIndicatorEnabled",
    "DefaultMipMapping"};

void Check(bool holds, const char* invariant) {
    if (!holds) {
        std::fprintf(stderr, "invariant broken: %s\n", invariant);
        std::abort();
    }
}

bool IsChatSlot(const std::string& name) {
    return name.rfind("ChatMsg[", 0) == 0;
}

// The element-text members of the game options file.
Settings GameTexts(const Settings& settings) {
    Settings texts;
    for (const auto& [name, value] : settings) {
        if (kNotTextOfGameFile.count(name) == 0 && !IsChatSlot(name)) {
            texts.emplace(name, value);
        }
    }
    return texts;
}

std::size_t ChatMessages(const Settings& settings) {
    return static_cast<std::size_t>(
        std::count_if(settings.begin(), settings.end(),
                      [](const auto& entry) { return IsChatSlot(entry.first); }));
}

std::size_t LineFeeds(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

std::size_t LineFeeds(std::initializer_list<const CString*> values) {
    std::size_t count = 0;
    for (const CString* value : values) {
        count += LineFeeds(value->Bytes());
    }
    return count;
}

// Every line ends with CR LF, the last one too, and the file has its fixed number of lines
// plus one for every line feed that the values written into it hold.
void CheckLines(const std::string& bytes, std::size_t lines, const char* invariant) {
    bool crlf = !bytes.empty() && bytes.back() == '\n';
    for (std::size_t at = bytes.find('\n'); at != std::string::npos;
         at = bytes.find('\n', at + 1)) {
        crlf = crlf && at > 0 && bytes[at - 1] == '\r';
    }
    Check(crlf && LineFeeds(bytes) == lines, invariant);
}

std::size_t GameValueLineFeeds(const CSettingsTable& table) {
    std::size_t count = 0;
    for (const auto& [name, value] : NonEmptySettings(table)) {
        if (name != "FirstRun" && name != "DoIntro" && name != "WindowMode" &&
            name != "ShowFPSRate") {
            count += LineFeeds(value);
        }
    }
    return count;
}

// Whether the characters of a written file read back as they were written. They do not when
// ANSI text beyond ASCII happens to make the whole file valid UTF-8, which is then read as such.
bool ReadsBackAsWritten(const std::string& bytes) {
    const bool ascii = std::all_of(bytes.begin(), bytes.end(),
                                   [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
    return ascii || !AfxIsValidUtf8(bytes);
}

const std::filesystem::path& Folder() {
    static const TempFolder folder;
    return folder.Path();
}

// A fresh dialog with its document object, as start-up makes them.
struct Loaded {
    Loaded() { Check(dlg.m_pXMLDoc.CreateInstance() == 0, "the document object is created"); }

    CLauncherDlg dlg;
    BOOL read = FALSE;
    std::vector<std::string> boxes; // shown by the last load
};

// Loads a file of these bytes into the dialog, after whatever it loaded before.
void Load(Loaded& loaded, const std::string& bytes, const char* name) {
    headless::Reset();
    const auto path = Folder() / name;
    WriteBytes(path, bytes);
    loaded.read = loaded.dlg.LoadOptionsDocument(CString(path.string()));
    loaded.boxes.clear();
    for (const auto& box : headless::TheMachine().messageBoxes) {
        loaded.boxes.push_back(box.text);
    }
}

// A carriage return in a value is written as it is, and every reader of XML turns a line end
// into a line feed: a carriage return with the line feed after it, or alone.
Settings AsReadBack(Settings settings) {
    for (auto& entry : settings) {
        std::string& value = entry.second;
        std::string normalized;
        for (std::size_t at = 0; at < value.size(); ++at) {
            if (value[at] != '\r') {
                normalized += value[at];
            } else if (at + 1 >= value.size() || value[at + 1] != '\n') {
                normalized += '\n';
            }
        }
        value = normalized;
    }
    return settings;
}

// The number of levels of nodes from the root down, the root being the first.
int Depth(const CXmlNode& root) {
    int deepest = 0;
    std::vector<std::pair<CXmlNode, int>> pending{{root, 1}};
    while (!pending.empty()) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        deepest = std::max(deepest, depth);
        for (CXmlNode child = node.FirstChild(); child; child = child.NextSibling()) {
            pending.emplace_back(child, depth + 1);
        }
    }
    return deepest;
}

// The engine of this build refuses documents nested deeper than about 256 elements, which
// the system's own engine reads. Stored markup is written a level below the root's child, so
// markup from a document at that limit can come back one level too deep to be read.
constexpr int kNearTheDepthLimit = 250;

void CheckGameFile(const CLauncherDlg& table, const Settings& settings, int depth) {
    const std::string game = GameOptionsText(table);
    CheckLines(game, 104 + GameValueLineFeeds(table), "game options: 104 lines and CR LF");
    // Markup that lost a character where no reference can stand keeps the launch from
    // rewriting the file, which the launches below check.
    if (depth >= kNearTheDepthLimit || table.m_bMarkupLost) {
        return;
    }

    Loaded back;
    Load(back, game, "options.xml");
    Check(back.read && back.boxes.empty(), "the written game options file loads");
    const Settings backSettings = NonEmptySettings(back.dlg);
    Check(back.dlg.m_strThreatIndicatorEnabled == "FALSE" && back.dlg.m_strXBoxMode == "FALSE" &&
              back.dlg.m_strDefaultMipMapping == "FALSE" &&
              back.dlg.m_strMipMapLODBias == "-0.500000",
          "fixed texts after reading the written file");
    Check(ChatMessages(backSettings) == ChatMessages(settings),
          "every chat message written reads back into a slot");
    Check(back.dlg.m_strVideoResolution.IsEmpty() == table.m_strVideoResolution.IsEmpty(),
          "the stored resolution reads back");
    if (ReadsBackAsWritten(game)) {
        Check(GameTexts(backSettings) == GameTexts(AsReadBack(settings)),
              "the game options file reads back to the same texts");
    }

    // Only the first rewrite may change what it does not read as text: the fixed texts, and the
    // stored markup, which loses the context of the file it came from. From then on every
    // launch writes the same bytes.
    const std::string again = GameOptionsText(back.dlg);
    if (ReadsBackAsWritten(again)) {
        Loaded third;
        Load(third, again, "options.xml");
        Check(GameOptionsText(third.dlg) == again, "a second rewrite changes nothing");
    }
}

void CheckModFile(const CSettingsTable& table) {
    const std::string mod = ModOptionsText(table);
    CheckLines(mod,
               6 + LineFeeds({&table.m_strFirstRun, &table.m_strShowIntro, &table.m_strWindowMode,
                              &table.m_strShowFrameRate}),
               "mod options: 6 lines and CR LF");

    Loaded back;
    Load(back, mod, "vk_options.xml");
    Check(back.read && back.boxes.empty(), "the written mod options file loads");
    if (ReadsBackAsWritten(mod)) {
        Settings expected;
        for (const auto& [name, value] : {std::pair{"FirstRun", &table.m_strFirstRun},
                                          {"DoIntro", &table.m_strShowIntro},
                                          {"WindowMode", &table.m_strWindowMode},
                                          {"ShowFPSRate", &table.m_strShowFrameRate}}) {
            if (!value->IsEmpty()) {
                expected.emplace(name, value->Bytes());
            }
        }
        Check(NonEmptySettings(back.dlg) == AsReadBack(expected),
              "the mod options file reads back");
    }
}

// A game options file with a value in every kind of member, read before the input as start-up
// reads the game's file before the mod's.
const std::string kFirstFile =
    "<OptionsFile><ThreatIndicatorEnabled/><Gameplay><BloodOn>TRUE</BloodOn></Gameplay>"
    "<Graphics><VideoResolution Width=\"800\"/></Graphics><Multiplayer><ChatMsg>hi</ChatMsg>"
    "<ChatMsg>go</ChatMsg><IPAddress>1.2.3.4</IPAddress><IPAddress>5.6.7.8</IPAddress>"
    "</Multiplayer><PlayerName>Kestrel</PlayerName><FirstRun>TRUE</FirstRun></OptionsFile>";

// Read second, the input loads as it loads alone and every value it holds wins; when it does
// not load, the table stays as the first file left it.
void CheckReadSecond(const std::string& input, const Loaded& alone, const Settings& settings) {
    Loaded both;
    Load(both, kFirstFile, "options.xml");
    Check(both.read, "the first file loads");
    const Settings first = NonEmptySettings(both.dlg);
    Load(both, input, "vk_options.xml");
    Check(both.read == alone.read && both.boxes == alone.boxes,
          "read second, a file loads as it loads alone");
    const Settings after = NonEmptySettings(both.dlg);
    if (!alone.read) {
        Check(after == first, "a second file that does not load leaves the table as it was");
    }
    for (const auto& [name, value] : settings) {
        const auto found = after.find(name);
        Check(found != after.end() && found->second == value,
              "every value of the file read second wins");
    }
}

// Whether a file of these bytes loads as the next start loads it.
bool LoadsAgain(const std::string& bytes) {
    CXmlDocument document;
    Check(document.CreateInstance() == 0, "the document object is created");
    return document.LoadXml(bytes) == TRUE;
}

// What a launch leaves, whatever the table held: each options file as it was or one that the
// next start reads; the mod's file, when written, in its six lines; nothing else in the game
// folder than it listed before and the files a launch writes; the game started.
void CheckLaunchLeft(const GameInstallation& game, const std::set<std::string>& listed,
                     const std::string& gameBefore, const std::string& modBefore,
                     const CLauncherDlg& dlg) {
    const std::string gameAfter = ReadBytes(game.GameFolder() / "options.xml");
    const std::string modAfter = ReadBytes(game.ModFolder() / "vk_options.xml");
    Check(gameAfter == gameBefore || LoadsAgain(gameAfter),
          "a launch leaves options.xml as it was or one that loads");
    Check(modAfter == modBefore || LoadsAgain(modAfter),
          "a launch leaves vk_options.xml as it was or one that loads");
    if (modAfter != modBefore) {
        CheckLines(modAfter, 6 + LineFeeds(dlg.m_strFirstRun.Bytes()),
                   "the launch's mod options file has its six lines");
        Check(modAfter == ModOptionsText(dlg), "the launch's mod options file is the table's");
    }
    Check(Listing(game) == ListingAfterALaunch(listed),
          "a launch leaves nothing else behind in the game folder");
    Check(headless::TheMachine().processStarts.size() == 2,
          "the launch starts the batch file and the game");
}

// Starts the launcher on an installation with these options files; the script may change the
// table before Start is pressed.
void Launch(const std::string& gameOptions, const std::string& modOptions,
            const std::function<void(CLauncherDlg&)>& change) {
    const GameInstallation game;
    game.WriteGameOptions(gameOptions);
    game.WriteModOptions(modOptions);
    const std::set<std::string> listed = Listing(game);
    CLauncherDlg dlg;
    LaunchWithStart(dlg, change);
    CheckLaunchLeft(game, listed, gameOptions, modOptions, dlg);
}

// The input's pieces, split at the unit separator, put into members of every kind.
void FillTable(CLauncherDlg& dlg, const std::string& input) {
    CString* const members[] = {&dlg.m_strVideoResolution, &dlg.m_strChatMsg[9],
                                &dlg.m_strFirstRun,        &dlg.m_strMOTD,
                                &dlg.m_strIPAddress[11],   &dlg.m_strPlayerName};
    std::size_t member = 0;
    std::size_t begin = 0;
    while (member < std::size(members)) {
        const std::size_t end = input.find('\x1F', begin);
        *members[member++] = CString(input.substr(begin, end - begin));
        if (end == std::string::npos) {
            break;
        }
        begin = end + 1;
    }
}

const std::string kModFile =
    "<VKOptionsFile><FirstRun>TRUE</FirstRun><WindowMode>TRUE</WindowMode></VKOptionsFile>";

void CheckLaunches(const std::string& input) {
    Launch(input, kModFile, nullptr);
    Launch(kFirstFile, input, nullptr);
    Launch(kFirstFile, kModFile, [&](CLauncherDlg& dlg) { FillTable(dlg, input); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    Loaded loaded;
    Load(loaded, input, "input.xml");
    const Settings settings = NonEmptySettings(loaded.dlg);
    if (loaded.read) {
        Check(loaded.boxes.empty(), "a document that loads shows no message");
    } else {
        Check(loaded.boxes == std::vector<std::string>{kFailedLoad},
              "a document that fails to load says so once");
        Check(settings.empty(), "a document that fails to load leaves the table empty");
    }
    CheckGameFile(loaded.dlg, settings, loaded.read ? Depth(loaded.dlg.m_pXMLRoot) : 0);
    CheckModFile(loaded.dlg);
    CheckReadSecond(input, loaded, settings);
    CheckLaunches(input);
    return 0;
}
