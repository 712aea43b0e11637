/*
 * Three tests each feed a table of broken or hostile setups through the whole launcher, from
 * start-up to a press of Start, and check what is left afterwards. A case first builds a game
 * installation or changes the headless machine: its registry, paths it refuses to read, folders
 * that take no new files, files it will not change. Then LaunchAndStart runs the program. The test
 * compares the message boxes shown, the processes started, the folder listing and the bytes of the
 * options files with what the case expects. The helpers above the tests build the input bytes:
 * UTF-16 with a byte order mark, seeded random bytes, repeated text, a file cut short and nested
 * entity declarations. Each test ends by printing its case counts to standard output.
 */
#include "framework/headless/Headless.h"
#include "launcher/Velkan LauncherDlg.h"
#include "resource.h"
#include "tests/hostile/HostileLaunch.h"
#include "tests/support/GameInstallation.h"

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <random>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

// Hostile and broken inputs, each with what the launcher must do with it: read what it can,
// say "Document FAILED to load!" where it cannot, never crash, never lose a file, and still
// start the game. Each case runs the whole program, from start-up to a press of Start. How
// single documents are read is tested in tests/settings/OptionsReaderTest.cpp and
// tests/framework/XmlDocumentTest.cpp; how the registered path is taken apart in
// tests/launcher/StartUpTest.cpp.

namespace {

// Which options file the case's bytes replace. The other file gets contents that are known to
// load.
enum class Role { GameOptions, ModOptions };
// Refused means that start-up showed any message box. Read means that it showed none.
enum class Outcome { Read, Refused };

// One document case: its bytes, where they go, whether start-up takes them, and a line that the
// launch must then write.
struct DocumentCase {
    const char* name;
    Role role;
    std::string bytes;
    Outcome outcome;
    std::string line; // a line that the rewritten file holds; empty when none in particular
};

// Each char16_t unit becomes two bytes after the byte order mark, high byte first for big-endian.
// For example, unit 0x00E9 gives E9 00 little-endian and 00 E9 big-endian. A character outside the
// BMP has to be a surrogate pair in the u16string already.
std::string Utf16(const std::u16string& text, bool bigEndian) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t unit : text) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

// The fixed seed gives the same bytes on every run, so a failing case can be reproduced. Each byte
// is the low eight bits of one draw, so NUL and every other byte value can occur.
std::string Garbage(std::size_t size) {
    std::mt19937 random(4711);
    std::string bytes(size, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(random());
    }
    return bytes;
}

// A count of zero or less gives an empty string.
std::string Repeat(const std::string& text, int count) {
    std::string repeated;
    for (int i = 0; i < count; ++i) {
        repeated += text;
    }
    return repeated;
}

// A game options file as the game writes it, to be cut short.
const std::string kRealistic = "<OptionsFile>\r\n"
                               "\t<Gameplay>\r\n"
                               "\t\t<BloodOn>TRUE</BloodOn>\r\n"
                               "\t</Gameplay>\r\n"
                               "\t<PlayerName>Kestrel</PlayerName>\r\n"
                               "</OptionsFile>\r\n";

// The text up to the first occurrence of marker. If the marker is absent, find returns npos and
// substr keeps the whole text, so the file is not cut at all.
std::string CutBefore(const std::string& text, const std::string& marker) {
    return text.substr(0, text.find(marker));
}

// Built once and shared by the 10 MB value case and the 10 MB attribute case, in both the input
// and the expected line.
const std::string kTenMegabytes(10 * 1024 * 1024, 'x');

// a0 is "ha", and each of a1 to a9 holds ten references to the one before it. So &a9; would expand
// to 10^9 copies of "ha", two billion characters. A reader that expands entities without a limit
// would run out of memory.
std::string BillionLaughs() {
    std::string doctype = "<!DOCTYPE OptionsFile [<!ENTITY a0 \"ha\">";
    for (int i = 1; i <= 9; ++i) {
        doctype += "<!ENTITY a" + std::to_string(i) + " \"" +
                   Repeat("&a" + std::to_string(i - 1) + ";", 10) + "\">";
    }
    return doctype + "]><OptionsFile><MOTD>&a9;</MOTD></OptionsFile>";
}

// Built afresh on each call. In the NUL case the explicit length 55 keeps the embedded NUL, which
// a plain char pointer would end the string at. The two refused mod cases still expect an empty
// FirstRun line, because the launch rewrites the mod file from a table that holds nothing for it.
std::vector<DocumentCase> DocumentCases() {
    const auto game = Role::GameOptions;
    const auto mod = Role::ModOptions;
    const auto read = Outcome::Read;
    const auto refused = Outcome::Refused;
    // The cases give the same two characters in UTF-8, UTF-16 and windows-1252 bytes. All of them
    // expect this single-byte line in the rewritten file, so the launcher writes the player name
    // in that encoding whatever encoding it read.
    const std::string player = "\t<PlayerName>Caf\xE9 \x80</PlayerName>\r\n";
    // Read document by document in OptionsReaderTest: 100 000 siblings, nesting 100 000 deep,
    // names that differ in case only and an external entity.
    return {
        {"an empty file", game, "", refused, ""},
        {"white space only", game, " \r\n\t\r\n", refused, ""},
        {"a UTF-8 byte order mark", game,
         "\xEF\xBB\xBF<OptionsFile><PlayerName>Caf\xC3\xA9 \xE2\x82\xAC</PlayerName></OptionsFile>",
         read, player},
        {"a UTF-8 byte order mark and nothing else", game, "\xEF\xBB\xBF", refused, ""},
        {"UTF-16 LE with its byte order mark", game,
         Utf16(u"<OptionsFile><PlayerName>Caf\u00E9 \u20AC</PlayerName></OptionsFile>", false),
         read, player},
        {"UTF-16 BE with its byte order mark", game,
         Utf16(u"<OptionsFile><PlayerName>Caf\u00E9 \u20AC</PlayerName></OptionsFile>", true), read,
         player},
        {"UTF-16 with a byte order mark and nothing else", game, "\xFF\xFE", refused, ""},
        // The half character at the end is dropped, as an incomplete one is.
        {"an odd number of bytes in UTF-16", game,
         Utf16(u"<OptionsFile><PlayerName>Kestrel</PlayerName></OptionsFile>", false) + "<", read,
         "\t<PlayerName>Kestrel</PlayerName>\r\n"},
        {"declared ISO-8859-1", game,
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"
         "<OptionsFile><PlayerName>Caf\xE9 \xA4</PlayerName></OptionsFile>",
         read, "\t<PlayerName>Caf\xE9 \xA4</PlayerName>\r\n"},
        {"declared windows-1252", game,
         "<?xml version=\"1.0\" encoding=\"windows-1252\"?>"
         "<OptionsFile><PlayerName>Caf\xE9 \x80</PlayerName></OptionsFile>",
         read, player},
        {"declared UTF-8 with bytes that are not UTF-8", game,
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><OptionsFile><PlayerName>Caf\xE9"
         "</PlayerName></OptionsFile>",
         refused, ""},
        {"declared in an encoding nobody knows", game,
         "<?xml version=\"1.0\" encoding=\"x-velkan\"?><OptionsFile/>", refused, ""},
        {"cut short in a start tag", game, CutBefore(kRealistic, "Name>Kestrel"), refused, ""},
        {"cut short in a value", game, CutBefore(kRealistic, "strel"), refused, ""},
        {"cut short before the root's end tag", game, CutBefore(kRealistic, "</OptionsFile>"),
         refused, ""},
        {"binary garbage", game, Garbage(4096), refused, ""},
        {"a NUL byte in a value", game,
         std::string("<OptionsFile><PlayerName>a\0b</PlayerName></OptionsFile>", 55), refused, ""},
        {"a control character by reference", game,
         "<OptionsFile><PlayerName>&#1;</PlayerName></OptionsFile>", refused, ""},
        {"a carriage return by reference", game,
         "<OptionsFile><PlayerName>a&#13;b</PlayerName></OptionsFile>", read,
         "\t<PlayerName>a\rb</PlayerName>\r\n"},
        {"two root elements", game, "<OptionsFile/><OptionsFile/>", refused, ""},
        {"text after the root", game, "<OptionsFile/>trailing", refused, ""},
        {"a value of 10 MB", game,
         "<OptionsFile><PlayerName>" + kTenMegabytes + "</PlayerName></OptionsFile>", read,
         "\t<PlayerName>" + kTenMegabytes + "</PlayerName>\r\n"},
        {"an attribute of 10 MB in stored markup", game,
         "<OptionsFile><Graphics><VideoResolution Width=\"" + kTenMegabytes +
             "\"/></Graphics></OptionsFile>",
         refused, ""},
        {"an element name of 100 000 characters", game,
         "<OptionsFile><" + std::string(100000, 'n') + "/></OptionsFile>", refused, ""},
        {"sections a hundred deep", game,
         "<OptionsFile>" + Repeat("<Sound>", 100) + "<PlayerName>deep</PlayerName>" +
             Repeat("</Sound>", 100) + "</OptionsFile>",
         read, "\t<PlayerName>deep</PlayerName>\r\n"},
        {"recursive entities (billion laughs)", game, BillionLaughs(), refused, ""},
        {"an entity that names itself", game,
         "<!DOCTYPE OptionsFile [<!ENTITY e \"&e;\">]><OptionsFile><MOTD>&e;</MOTD></OptionsFile>",
         refused, ""},
        {"an external document type", game,
         "<!DOCTYPE OptionsFile SYSTEM \"http://example.invalid/options.dtd\"><OptionsFile/>",
         refused, ""},
        {"a mod options file in UTF-16", mod,
         Utf16(u"<VKOptionsFile><FirstRun>FALSE</FirstRun></VKOptionsFile>", false), read,
         "\t<FirstRun>FALSE</FirstRun>\r\n"},
        {"a mod options file cut short", mod, "<VKOptionsFile><FirstRun>FAL", refused,
         "\t<FirstRun></FirstRun>\r\n"},
        {"a mod options file of binary garbage", mod, Garbage(512), refused,
         "\t<FirstRun></FirstRun>\r\n"},
    };
}

// Each case gets a fresh installation. The case's bytes go into the file its role names, and the
// other file holds kGameOptions or kModOptionsAllOff, so at most one load can fail.
TEST(HostileInput, DocumentsAreReadOrRefusedWithAMessage) {
    int reads = 0;
    int refusals = 0;
    const auto cases = DocumentCases();
    for (const DocumentCase& test : cases) {
        SCOPED_TRACE(test.name);
        GameInstallation game;
        const bool asGame = test.role == Role::GameOptions;
        game.WriteGameOptions(asGame ? test.bytes : kGameOptions);
        game.WriteModOptions(asGame ? kModOptionsAllOff : test.bytes);
        // The listing is taken before the launch, so ListingAfterALaunch can allow only the files
        // a launch adds.
        const std::set<std::string> listed = Listing(game);

        LaunchAndStart();

        const auto boxes = BoxTexts();
        // The outcome is inferred from the boxes alone, so a document that loads but still shows a
        // box counts as refused and fails the expectation below.
        const Outcome outcome = boxes.empty() ? Outcome::Read : Outcome::Refused;
        (outcome == Outcome::Read ? reads : refusals) += 1;
        EXPECT_EQ(outcome, test.outcome);
        if (test.outcome == Outcome::Refused) {
            // A refusal shows the load failure message exactly once, and no other box.
            EXPECT_EQ(boxes, std::vector<std::string>{kFailedLoad});
        }
        EXPECT_TRUE(GameStarted());
        EXPECT_EQ(Listing(game), ListingAfterALaunch(listed));

        const std::string options = ReadBytes(game.GameFolder() / "options.xml");
        const std::string modOptions = ReadBytes(game.ModFolder() / "vk_options.xml");
        EXPECT_TRUE(IsWholeModOptions(modOptions)) << modOptions.substr(0, 200);
        // Only a game file that was refused must stay byte for byte. The mod file is checked whole
        // in every case, because the launch rewrites it even when its load was refused.
        if (asGame && test.outcome == Outcome::Refused) {
            EXPECT_TRUE(options == test.bytes) << "a file that did not load is left as it was";
        } else {
            EXPECT_TRUE(IsWholeGameOptions(options)) << options.substr(0, 200);
        }
        if (!test.line.empty()) {
            // The expected line is searched in whichever file the case's bytes went to.
            EXPECT_NE((asGame ? options : modOptions).find(test.line), std::string::npos);
        }
    }
    std::cout << "hostile documents: " << cases.size() << " cases: " << reads << " read, "
              << refusals << " refused with a message\n";
}

// The registered path of the game, as the installer or the player left it.
struct RegistryCase {
    // Used only as the SCOPED_TRACE label of the case.
    const char* name;
    // The folder to install the game in, under a temporary folder; empty for none.
    std::string folder;
    // The bytes of the registry value, made from the temporary folder's path.
    std::function<std::string(const std::string& root)> value;
    // The registry value type, one of the three constants below.
    DWORD type;
    bool launches; // otherwise nothing is found: two load failures and the missing game's stop
    // The game folder the launcher then uses, ending with a backslash.
    std::function<std::string(const std::string& root)> gamePath;
};

// These equal the Windows type codes REG_SZ, REG_EXPAND_SZ and REG_DWORD.
constexpr DWORD kRegSz = 1;
constexpr DWORD kRegExpandSz = 2;
constexpr DWORD kRegDword = 4;

// A folder name that makes the path under root exactly `length` characters long.
std::string NameForLength(const std::string& root, std::size_t length) {
    // Subtracts the root and the separator. For example, a root of 40 characters and a length of
    // 254 give 213 letters: 40 + 1 + 213 = 254. The length must exceed root.size(), or the
    // unsigned subtraction wraps and the string cannot be built.
    return std::string(length - root.size() - 1, 'g');
}

TEST(HostileInput, RegisteredPathsAreUsedOrFindNothing) {
    TempFolder temp;
    const std::string root = temp.Path().string();
    // Two folders whose full path under root is exactly 300 characters: root + 1 + 150 + 1 + (300
    // − root − 152). No single name exceeds 150.
    const std::string deep =
        std::string(150, 'a') + "/" + std::string(300 - root.size() - 152, 'b');
    // The registry bytes of a text value: the folder under the temporary folder, followed by the
    // terminating NUL.
    const auto path = [](const std::string& folder) {
        return [folder](const std::string& base) { return base + "/" + folder + '\0'; };
    };
    // The game path the launcher is expected to use: the same folder with a backslash appended.
    const auto in = [](const std::string& folder) {
        return [folder](const std::string& base) { return base + "/" + folder + "\\"; };
    };
    // For cases whose expected game path does not depend on the temporary folder.
    const auto fixed = [](const std::string& gamePath) {
        return [gamePath](const std::string&) { return gamePath; };
    };
    const RegistryCase cases[] = {
        {"a path of 254 characters", NameForLength(root, 254), path(NameForLength(root, 254)),
         kRegSz, true, in(NameForLength(root, 254))},
        // Too long for the launcher's buffer: the root of the drive.
        {"a path of 300 characters", deep, path(deep), kRegSz, false, fixed("\\")},
        {"blanks at both ends", " Ghost Recon ", path(" Ghost Recon "), kRegSz, true,
         in(" Ghost Recon ")},
        {"characters beyond ASCII", "Spi\xE9le \x80", path("Spi\xE9le \x80"), kRegSz, true,
         in("Spi\xE9le \x80")},
        {"a trailing backslash", "GR",
         [](const std::string& base) { return base + "/GR\\" + '\0'; }, kRegSz, true, in("GR\\")},
        {"a text of another type", "GR", path("GR"), kRegExpandSz, true, in("GR")},
        {"a number", "GR", [](const std::string&) { return std::string("\x01\0\0\0", 4); },
         kRegDword, false, fixed("\x01\\")},
        {"a folder that does not exist", "", path("Missing"), kRegSz, false, in("Missing")},
    };
    int launched = 0;
    for (const RegistryCase& test : cases) {
        SCOPED_TRACE(test.name);
        // The headless machine's registry, boxes and process starts persist across cases, so each
        // case starts from a reset machine.
        headless::Reset();
        const auto folder = temp.Path() / test.folder;
        if (!test.folder.empty()) {
            // Several cases install into "GR", so an earlier case's files are removed before
            // installing again.
            std::filesystem::remove_all(folder);
            InstallGame(folder, kGameOptions, kModOptionsAllOff);
        }
        const std::string registered = test.value(root);
        headless::TheMachine().registry[kAppPathsKey]["Path"] = {registered, test.type};
        // A snapshot of the files, so a case that finds nothing can show that nothing in the
        // folder was touched.
        const Files before = test.folder.empty() ? Files{} : FilesIn(folder);

        LaunchAndStart();

        const auto& starts = headless::TheMachine().processStarts;
        launched += GameStarted() ? 1 : 0;
        const std::string gamePath = test.gamePath(root);
        if (test.launches) {
            EXPECT_EQ(BoxTexts(), std::vector<std::string>{});
            // Guards the starts[1] index on the next lines. When it fails, gtest returns from the
            // whole test, so the remaining cases do not run.
            ASSERT_EQ(starts.size(), 2u);
            // The game executable is started quoted, from the game path, with that path as its
            // working folder.
            EXPECT_EQ(starts[1].commandLine, "\"" + gamePath + "ghostrecon.exe\"");
            EXPECT_EQ(starts[1].workingFolder, gamePath);
            EXPECT_TRUE(IsWholeGameOptions(ReadBytes(folder / "options.xml")));
            EXPECT_TRUE(IsWholeModOptions(ReadBytes(folder / "Mods/Velkan/vk_options.xml")));
        } else {
            // When nothing is found, both options files fail to load, and the missing game is
            // reported with the path the launcher built.
            EXPECT_EQ(BoxTexts(),
                      (std::vector<std::string>{kFailedLoad, kFailedLoad, GameNotFound(gamePath)}));
            EXPECT_TRUE(starts.empty());
            if (!test.folder.empty()) {
                EXPECT_EQ(FilesIn(folder), before);
            }
        }
        // No case creates a folder named Missing, so the launcher must not create the registered
        // folder either.
        EXPECT_FALSE(std::filesystem::exists(temp.Path() / "Missing"));
    }
    std::cout << "registered paths: " << std::size(cases) << " cases: " << launched
              << " started the game, " << std::size(cases) - launched << " did not\n";
}

// What a launch leaves when the installation is not as the launcher expects it.
struct FilesCase {
    const char* name;
    // Runs after PrepareFiles, so it changes an installation that already holds every file a
    // launch touches.
    std::function<void(const GameInstallation&)> prepare;
    // The files, by name in the game or mod folder, that stay as they were; every other one
    // becomes what a launch makes of it.
    std::set<std::string> kept;
    // The number of load failure boxes the case expects. Only the game options file being
    // unreadable or replaced by a folder, and a folder in place of vk_options.xml, give one.
    int loadFailures;
};

// Folders get 0555 so they stay listable and can be entered, and files get 0444. Write permission
// is removed for everyone.
void ReadOnly(const std::filesystem::path& path) {
    chmod(path.c_str(), S_ISDIR(Status(path).st_mode) ? 0555 : 0444);
}

TEST(HostileInput, FilesAndFoldersInTheWayAreLeftWhole) {
    const FilesCase cases[] = {
        // A read-only options.xml:
        // LaunchTest.AReadOnlyOptionsFileStaysAsItWasAndTheGameStillStarts.
        {"a read-only mod options file",
         [](const GameInstallation& game) { ReadOnly(game.ModFolder() / "vk_options.xml"); },
         {"vk_options.xml"},
         0},
        {"read-only files of the mod in the game folder",
         [](const GameInstallation& game) {
             ReadOnly(game.GameFolder() / "vk_unlockedheroes.xml");
             ReadOnly(game.GameFolder() / "modsset.txt");
         },
         {"vk_unlockedheroes.xml", "modsset.txt"},
         0},
        {"an options file that the user may not read",
         [](const GameInstallation& game) {
             // The headless machine refuses reads of this path, which start-up reports as one load
             // failure.
             headless::TheMachine().deniedPaths.insert(
                 (game.GameFolder() / "options.xml").string());
         },
         {"options.xml"},
         1},
        {"a folder in the place of options.xml",
         [](const GameInstallation& game) {
             std::filesystem::remove(game.GameFolder() / "options.xml");
             // A folder with the file's name cannot be loaded or replaced, so it stays, and
             // start-up reports one load failure.
             std::filesystem::create_directory(game.GameFolder() / "options.xml");
         },
         {"options.xml"},
         1},
        {"a folder in the place of vk_options.xml",
         [](const GameInstallation& game) {
             std::filesystem::remove(game.ModFolder() / "vk_options.xml");
             std::filesystem::create_directory(game.ModFolder() / "vk_options.xml");
         },
         {"vk_options.xml"},
         1},
        {"a folder in the place of modsset.txt",
         [](const GameInstallation& game) {
             std::filesystem::remove(game.GameFolder() / "modsset.txt");
             // No load failure is expected here, only that the folder stays where the file was.
             std::filesystem::create_directory(game.GameFolder() / "modsset.txt");
         },
         {"modsset.txt"},
         0},
        // A folder that takes no new files, as a shared installation or an installer that
        // opened only its own files to users makes it: its files are written where they stand.
        {"a game folder that takes no new files",
         [](const GameInstallation& game) {
             // Nothing is kept: every file already exists, and a folder that takes no new files
             // can still have its files written in place.
             headless::TheMachine().closedFolders.insert(game.GameFolder().string());
         },
         {},
         0},
        {"a mod folder that takes no new files",
         [](const GameInstallation& game) {
             headless::TheMachine().closedFolders.insert(game.ModFolder().string());
         },
         {},
         0},
        {"a game folder that takes no new files, on the first launch",
         [](const GameInstallation& game) {
             std::filesystem::remove(game.GameFolder() / "vk_unlockedheroes.xml");
             std::filesystem::remove(game.GameFolder() / "modsset.txt");
             // With the two files removed and the folder closed, they cannot be created, so they
             // count as kept and are not expected in the listing.
             headless::TheMachine().closedFolders.insert(game.GameFolder().string());
         },
         {"vk_unlockedheroes.xml", "modsset.txt"},
         0},
        {"a game folder that takes no new files, whose files the user may not change",
         [](const GameInstallation& game) {
             auto& machine = headless::TheMachine();
             // Closed and unchangeable together leave every game-folder file as it was.
             machine.closedFolders.insert(game.GameFolder().string());
             for (const char* name : {"vk_unlockedheroes.xml", "options.xml", "modsset.txt"}) {
                 machine.unchangeableFiles.insert((game.GameFolder() / name).string());
             }
         },
         {"vk_unlockedheroes.xml", "options.xml", "modsset.txt"},
         0},
        {"a mod options file that the user may not change",
         [](const GameInstallation& game) {
             headless::TheMachine().unchangeableFiles.insert(
                 (game.ModFolder() / "vk_options.xml").string());
         },
         {"vk_options.xml"},
         0},
        // A missing mod folder: LaunchTest.AMissingModFolderIsSkippedSilently; a missing options
        // file: StartUpTest.MissingFilesAreReportedAndTheWindowStillOpens.
    };
    // The bytes each file holds after a launch of an unchanged installation. A file that is not
    // kept must end up with exactly these bytes.
    const Files launched = FilesAfterAPlainLaunch();
    int files = 0;
    int unchanged = 0;
    for (const FilesCase& test : cases) {
        SCOPED_TRACE(test.name);
        GameInstallation game;
        PrepareFiles(game);
        test.prepare(game);
        const Files before = FilesOf(game);
        const std::set<std::string> listed = Listing(game);
        const std::set<std::string>& kept = test.kept;

        LaunchAndStart();

        // Exactly loadFailures copies of the load failure message, and no other box.
        EXPECT_EQ(BoxTexts(), std::vector<std::string>(static_cast<std::size_t>(test.loadFailures),
                                                       kFailedLoad));
        EXPECT_TRUE(GameStarted());
        // What was there, and the files that this case's launch writes.
        std::set<std::string> expected = listed;
        // kWrittenFiles holds paths, but kept holds bare names, so each path is compared by its
        // filename.
        for (const char* written : kWrittenFiles) {
            if (kept.count(std::filesystem::path(written).filename().string()) == 0) {
                expected.insert(written);
            }
        }
        EXPECT_EQ(Listing(game), expected);
        const Files after = FilesOf(game);
        for (const auto& [name, bytes] : launched) {
            SCOPED_TRACE(name);
            // Each file either stays as it was before the launch or becomes what a plain launch
            // writes.
            EXPECT_EQ(after.at(name), kept.count(name) != 0 ? before.at(name) : bytes);
            ++files;
            // A file counts as unchanged whenever its bytes did not change, which also covers a
            // file the launch rewrote with the same bytes.
            unchanged += after.at(name) == before.at(name) ? 1 : 0;
        }
    }
    std::cout << "files and folders in the way: " << std::size(cases) << " cases, " << files
              << " files: " << unchanged << " left as they were, " << files - unchanged
              << " rewritten\n";
}

} // namespace
