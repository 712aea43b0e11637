/*
 * Runs whole launches on a GameInstallation and checks the options files they leave behind. Each
 * case writes its own files first and then presses Start. Afterwards each file is compared byte
 * for byte with what was written, or searched for the line that stored markup should become. A
 * second launch on the written file checks that the next start reads it without a message box and
 * writes the same line again.
 */
#include "framework/headless/Headless.h"
#include "launcher/Velkan LauncherDlg.h"
#include "tests/support/GameInstallation.h"
#include "tests/support/Texts.h"

#include <gtest/gtest.h>

// A launch never leaves an options file that the next start cannot read: stored markup keeps
// the characters that the code page lacks as references where XML allows them, and a file
// that would not load again is left as it was.

namespace {

// The smallest mod file: a launch that writes vk_options.xml replaces it with the four-element
// form, so any difference from this text shows the file was written.
const std::string kModOptions = "<VKOptionsFile><FirstRun>FALSE</FirstRun></VKOptionsFile>";

class WrittenFilesLoadTest : public ::testing::Test {
protected:
    // Opens the launcher on the installation, lets the script change the table, presses Start.
    void Launch(const std::function<void(CLauncherDlg&)>& change = nullptr) {
        // The reset clears the simulated registry and application data folder, and Register puts
        // them back before the dialog is made.
        headless::Reset();
        game.Register();
        CLauncherDlg dlg;
        LaunchWithStart(dlg, change);
    }

    // Launch() on an installation with these options files.
    void LaunchOn(const std::string& gameOptions, const std::string& modOptions = kModOptions,
                  const std::function<void(CLauncherDlg&)>& change = nullptr) {
        game.WriteGameOptions(gameOptions);
        game.WriteModOptions(modOptions);
        Launch(change);
    }

    std::string GameOptions() const { return ReadBytes(game.GameFolder() / "options.xml"); }
    std::string ModOptions() const { return ReadBytes(game.ModFolder() / "vk_options.xml"); }
    // Holds only when the simulated machine recorded exactly two process starts since the last
    // reset.
    bool GameStarted() const { return headless::TheMachine().processStarts.size() == 2; }

    GameInstallation game;
};

TEST_F(WrittenFilesLoadTest, StoredMarkupKeepsWhatTheCodePageLacksAsReferences) {
    // Characters the code page holds become its single bytes, the others become hexadecimal
    // references, and references already in the markup, such as &amp; and &lt;, are written as
    // they were.
    const struct {
        const char* name;
        std::string options; // UTF-8
        std::string line;    // the line that the launch writes
    } cases[] = {
        {"an attribute value", "<OptionsFile><VideoResolution Width=\"\xCE\xA9\"/></OptionsFile>",
         "\t\t<VideoResolution Width=\"&#x3A9;\"/>\r\n"},
        {"text beside letters the code page holds",
         "<OptionsFile><Multiplayer><ChatMsg>\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"
         "</ChatMsg></Multiplayer></OptionsFile>",
         "\t\t<ChatMsg>\xE9t\xE9 \x80 &#x1F600;</ChatMsg>\r\n"},
        {"beside references that were there",
         "<OptionsFile><ChatMsg k=\"&amp;\xCE\xA9\">&lt;\xCE\xA9</ChatMsg></OptionsFile>",
         "\t\t<ChatMsg k=\"&amp;&#x3A9;\">&lt;&#x3A9;</ChatMsg>\r\n"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // LaunchOn rewrites both files, so no case sees the files left by the one before.
        LaunchOn(test.options);
        const std::string written = GameOptions();
        EXPECT_NE(written.find(test.line), std::string::npos) << written;
        EXPECT_TRUE(GameStarted());

        // The next start reads it, and its launch writes the same line again.
        Launch();
        EXPECT_TRUE(headless::TheMachine().messageBoxes.empty());
        EXPECT_NE(GameOptions().find(test.line), std::string::npos);
    }
}

// XML has no references inside names, comments, processing instructions or CDATA, so these cases
// cannot keep their character.
TEST_F(WrittenFilesLoadTest, MarkupThatCannotKeepACharacterLeavesTheGameOptionsAlone) {
    const struct {
        const char* name;
        std::string options; // UTF-8
    } cases[] = {
        // An attribute named with the byte order mark's character, which no reference can name.
        {"an attribute name",
         "<OptionsFile><Graphics><VideoResolution \xEF\xBB\xBF=\"\" Depth=\"32\"/></Graphics>"
         "</OptionsFile>"},
        {"an element name", "<OptionsFile><ChatMsg><\xCE\xA9/></ChatMsg></OptionsFile>"},
        {"a comment", "<OptionsFile><ChatMsg>hi<!--\xCE\xA9--></ChatMsg></OptionsFile>"},
        {"a processing instruction",
         "<OptionsFile><VideoResolution><?pi \xCE\xA9?></VideoResolution></OptionsFile>"},
        {"a CDATA section", "<OptionsFile><ChatMsg><![CDATA[\xCE\xA9]]></ChatMsg></OptionsFile>"},
        {"an earlier message, though a later level fills its slot again",
         "<OptionsFile><Multiplayer><ChatMsg a\xCE\xA9=\"\"/></Multiplayer>"
         "<Multiplayer><ChatMsg/></Multiplayer></OptionsFile>"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        LaunchOn(test.options);
        // The launch still goes on: options.xml keeps its old bytes, the game starts, and the mod
        // file is written in full.
        EXPECT_EQ(GameOptions(), test.options);
        EXPECT_TRUE(GameStarted());
        EXPECT_EQ(ModOptions(), WrittenModOptions("FALSE", "FALSE", "FALSE", "FALSE"));
    }
}

TEST_F(WrittenFilesLoadTest, MarkupFromTheModsFileCountsToo) {
    const std::string options = "<OptionsFile><BloodOn>TRUE</BloodOn></OptionsFile>";
    // Markup read from the mod's file also counts, so options.xml is left as it was.
    LaunchOn(options, "<VKOptionsFile><VideoResolution \xCE\xA9=\"1\"/></VKOptionsFile>");
    EXPECT_EQ(GameOptions(), options);
    EXPECT_TRUE(GameStarted());
}

TEST_F(WrittenFilesLoadTest, ATextMemberKeepsTheDefaultCharacter) {
    LaunchOn("<OptionsFile><PlayerName>K\xCE\xA9</PlayerName></OptionsFile>");
    // A text member, unlike stored markup, gets the code page's "?" for a missing character, and
    // the file is written.
    EXPECT_NE(GameOptions().find("\t<PlayerName>K?</PlayerName>\r\n"), std::string::npos);
}

TEST_F(WrittenFilesLoadTest, ATableThatWouldNotReadBackLeavesItsFileAsItWas) {
    const std::string options = "<OptionsFile><BloodOn>TRUE</BloodOn></OptionsFile>";
    const struct {
        const char* name;
        std::function<void(CLauncherDlg&)> change;
        bool gameOptionsWritten;
        bool modOptionsWritten;
    } cases[] = {
        {"stored markup cut short",
         [](CLauncherDlg& dlg) { dlg.m_strVideoResolution = "<VideoResolution"; }, false, true},
        {"stored markup that closes the section",
         [](CLauncherDlg& dlg) { dlg.m_strChatMsg[4] = "</Multiplayer><Multiplayer>"; }, true,
         true},
        {"stored markup that closes the root",
         [](CLauncherDlg& dlg) { dlg.m_strChatMsg[0] = "</Multiplayer></OptionsFile><a>"; }, false,
         true},
        {"a control character in a game setting",
         [](CLauncherDlg& dlg) { dlg.m_strMOTD = "a\x01z"; }, false, true},
        {"a control character in the first-run setting",
         [](CLauncherDlg& dlg) { dlg.m_strFirstRun = "\x1B"; }, true, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        LaunchOn(options, kModOptions, test.change);
        // Comparing against the starting bytes tells whether each file was written. Markup that
        // closes and reopens the section still reads back, so it is written. A control character
        // in FirstRun keeps only the mod file back.
        EXPECT_EQ(GameOptions() != options, test.gameOptionsWritten);
        EXPECT_EQ(ModOptions() != kModOptions, test.modOptionsWritten);
        // The game starts in every case, whichever files were kept.
        EXPECT_TRUE(GameStarted());
    }
}

} // namespace
