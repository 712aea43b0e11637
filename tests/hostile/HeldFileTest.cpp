#include "framework/headless/Headless.h"
#include "framework/saving/Saving.h"
#include "launcher/Velkan LauncherDlg.h"
#include "tests/hostile/HostileLaunch.h"

#include <gtest/gtest.h>

// A file that another program holds open without sharing it (a virus scanner, the game, an
// editor) is tried again a few times; held for longer, it is left whole and the launch goes on.

namespace {

struct HeldCase {
    const char* name;
    int tries; // the attempts that find the file held
    bool replaced;
    int held;  // the attempts the launcher makes that find it held: six at the most
    int waits; // its pauses of 200 ms between attempts
};

const HeldCase kHeldCases[] = {
    {"let go before the second attempt", 1, true, 1, 1},
    {"let go before the last attempt", AFX_REPLACE_ATTEMPTS - 1, true, 5, 5},
    {"held through every attempt", AFX_REPLACE_ATTEMPTS, false, 6, 5},
    {"held for good", headless::kHeldForGood, false, 6, 5},
};

// The events of a case's attempts that find the file held, each followed by a pause while
// another attempt is to come.
std::vector<std::string> Held(const std::string& path, const HeldCase& test) {
    std::vector<std::string> events;
    for (int attempt = 0; attempt < test.held; ++attempt) {
        events.push_back("replace held: " + path);
        if (attempt < test.waits) {
            events.push_back("sleep: 200");
        }
    }
    return events;
}

TEST(HeldFile, ReplacingTriesAgainThenLeavesTheTargetWhole) {
    TempFolder folder;
    const auto target = folder.Path() / "target.xml";
    const std::string path = folder.Path().string() + "\\target.xml";
    for (const auto& test : kHeldCases) {
        SCOPED_TRACE(test.name);
        headless::Reset();
        WriteBytes(target, "before");
        chmod(target.c_str(), 0640);
        headless::TheMachine().heldFiles[target.string()] = test.tries;

        EXPECT_EQ(AfxReplaceFile(CString(path), "after\r\n"), test.replaced ? TRUE : FALSE);

        std::vector<std::string> events = Held(path, test);
        if (test.replaced) {
            events.push_back("replace: " + path);
        }
        EXPECT_EQ(headless::TheMachine().events, events);
        EXPECT_EQ(FilesIn(folder.Path()),
                  (Files{{"target.xml", test.replaced ? "after\r\n" : "before"}}));
        EXPECT_EQ(Status(target).st_mode & 0777, 0640u); // replaced or not, the mode stays
    }
}

TEST(HeldFile, ALaunchWritesAFileLetGoSoonAndLeavesOneHeldForLong) {
    const Files after = FilesAfterAPlainLaunch();
    for (const auto& test : kHeldCases) {
        for (const char* name : {"options.xml", "vk_options.xml"}) {
            SCOPED_TRACE(std::string(name) + ", " + test.name);
            GameInstallation game;
            PrepareFiles(game);
            const Files before = FilesOf(game);
            const std::set<std::string> listed = Listing(game);
            const auto folder =
                std::string(name) == "options.xml" ? game.GameFolder() : game.ModFolder();
            // Another program takes the file once the launcher has read it.
            CLauncherDlg dlg;
            LaunchWithStart(dlg, [&](CLauncherDlg&) {
                headless::TheMachine().heldFiles[(folder / name).string()] = test.tries;
            });

            Files expected = after;
            if (!test.replaced) {
                expected[name] = before.at(name);
            }
            EXPECT_EQ(FilesOf(game), expected);
            EXPECT_EQ(Listing(game), ListingAfterALaunch(listed));
            EXPECT_TRUE(GameStarted());
            EXPECT_EQ(BoxTexts(), std::vector<std::string>{});
        }
    }
}

} // namespace
