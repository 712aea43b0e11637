/*
 * Checks the exact bytes that GameOptionsText and ModOptionsText make from a CSettingsTable. The
 * checks cover line layout, CR LF endings, escaping of text members, and stored markup members
 * copied as they stand. Lines splits the output at CR LF so that a test can check a setting by its
 * position.
 */
#include "settings/OptionsFiles.h"
#include "tests/support/Texts.h"

#include <gtest/gtest.h>

namespace {

// Splits only at CR LF pairs, so a lone LF inside a value stays within its line. For "a\r\nb" it
// returns {"a"}, leaves start at 3 against a size of 4, and the expectation below fails.
std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(bytes.substr(start, end - start));
    }
    EXPECT_EQ(start, bytes.size()) << "the last line ends with CR LF";
    return lines;
}

TEST(GameOptionsText, AnEmptyTableGivesEmptyElementsAndBareStoredLines) {
    const CSettingsTable table;
    const auto lines = Lines(GameOptionsText(table));
    // Each line is counted, bare stored lines included, so an empty table gives 104 lines.
    ASSERT_EQ(lines.size(), 104u);
    EXPECT_EQ(lines[0], "<OptionsFile>");
    EXPECT_EQ(lines[1], "\t<MouseRadiansPerPixel></MouseRadiansPerPixel>");
    EXPECT_EQ(lines[9], "\t<Gameplay>");
    // Empty stored members are written as their indentation alone, with no element around them.
    EXPECT_EQ(lines[30], "\t\t");
    EXPECT_EQ(lines[68], "\t\t");
    EXPECT_EQ(lines[77], "\t\t");
    EXPECT_EQ(lines[79], "\t\t<MOTD></MOTD>");
    EXPECT_EQ(lines[100], "\t\t<IPAddress></IPAddress>");
    EXPECT_EQ(lines[101], "\t</Multiplayer>");
    EXPECT_EQ(lines[102], "\t<PlayerName></PlayerName>");
    EXPECT_EQ(lines[103], "</OptionsFile>");
}

TEST(GameOptionsText, ValuesAreWrittenAsHeldButKeepTheFileWellFormed) {
    CSettingsTable table;
    table.m_strBloodOn = "TRUE";
    table.m_strMOTD = "Fish & chips <3 >_<";
    // The line feed in this value comes out as CR LF, so it splits the element across two lines.
    table.m_strMPGameName = "two\nlines";
    table.m_strPlayerName = "  Caf\xE9 ";
    // A stored member is copied unescaped, so its "&amp;" stays single and its attribute survives.
    table.m_strVideoResolution = "<VideoResolution Width=\"800\">a &amp; b</VideoResolution>";
    table.m_strChatMsg[3] = "<ChatMsg>x</ChatMsg>";
    table.m_strIPAddress[11] = "10.0.0.1";
    const std::string bytes = GameOptionsText(table);
    EXPECT_EQ(bytes.substr(0, 15), "<OptionsFile>\r\n");
    EXPECT_NE(bytes.find("\t\t<BloodOn>TRUE</BloodOn>\r\n"), std::string::npos);
    // Text members have &, < and > turned into entities.
    EXPECT_NE(bytes.find("\t\t<MOTD>Fish &amp; chips &lt;3 &gt;_&lt;</MOTD>\r\n"),
              std::string::npos);
    EXPECT_NE(bytes.find("\t\t<MPGameName>two\r\nlines</MPGameName>\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\t<PlayerName>  Caf\xE9 </PlayerName>\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\t\t<VideoResolution Width=\"800\">a &amp; b</VideoResolution>\r\n"),
              std::string::npos);
    const auto lines = Lines(bytes);
    ASSERT_EQ(lines.size(), 105u); // the value's own line feed adds one
    EXPECT_EQ(lines[71], "\t\t<ChatMsg>x</ChatMsg>");
    // The extra line from MPGameName moves later lines down by one: the last address line, 100 for
    // the empty table, is 101 here.
    EXPECT_EQ(lines[101], "\t\t<IPAddress>10.0.0.1</IPAddress>");
}

TEST(ModOptionsText, TheWorkedExample) {
    CSettingsTable table;
    table.m_strFirstRun = "FALSE";
    table.m_strShowIntro = "TRUE";
    table.m_strWindowMode = "FALSE";
    table.m_strShowFrameRate = "TRUE";
    // Neither member is written: DoIntro takes m_strShowIntro and ShowFPSRate takes
    // m_strShowFrameRate.
    table.m_strDoIntro = "not written";
    table.m_strShowFPSRate = "not written";
    const std::string written = ModOptionsText(table);
    EXPECT_EQ(written, WrittenModOptions("FALSE", "TRUE", "FALSE", "TRUE"));
    // 157 bytes: 17 for the opening line, 29, 26, 33 and 34 for the four settings, and 18 for the
    // closing line.
    EXPECT_EQ(written.size(), 157u);
}

TEST(ModOptionsText, AnEmptyOrOddFirstRunIsWrittenEscapedAsHeld) {
    CSettingsTable table;
    table.m_strFirstRun = "a<b&c";
    // Unset members come out as empty elements, and FirstRun is escaped as "a&lt;b&amp;c".
    EXPECT_EQ(ModOptionsText(table), WrittenModOptions("a&lt;b&amp;c", "", "", ""));
}

} // namespace
