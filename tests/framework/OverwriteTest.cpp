#include "framework/headless/Headless.h"
#include "framework/saving/Saving.h"
#include "tests/hostile/HostileLaunch.h"

#include <gtest/gtest.h>

#include <functional>

// Where the folder takes no new files, or the system keeps refusing to replace the target, the
// file is written where it stands, with a copy of its old text beside it or, where the folder
// takes no new files, in the player's own folder; without room for that copy it is not written.
// Whatever happens, the folder holds nothing but the target, either as it was or as written,
// and the player's own folder keeps no copy.

namespace {

const std::string kOld = "<old>\r\n\tsix\r\n</old>\r\n";

struct OverwriteCase {
    const char* name;
    std::function<void(const std::string& folder, const std::string& target)> prepare;
    std::string bytes;    // given to the replacement
    bool existing;        // whether the target is there before
    bool written;         // whether the target holds the new bytes afterwards
    std::string way;      // the last event of the replacement, "" when none
    std::size_t attempts; // events before it: tries refused, and pauses between them
};

void CloseFolder(const std::string& folder, const std::string&) {
    headless::TheMachine().closedFolders.insert(folder);
}

const OverwriteCase kOverwriteCases[] = {
    {"a folder that takes no new files, a longer text", CloseFolder,
     "<new>\r\n\tlonger than the old text\r\n</new>\r\n", true, true, "overwrite", 0},
    {"a folder that takes no new files, a shorter text", CloseFolder, "<n/>\r\n", true, true,
     "overwrite", 0},
    {"a folder that takes no new files, and no target yet", CloseFolder, "<n/>\r\n", false, false,
     "", 0},
    {"a folder that takes no new files, a target the user may not change",
     [](const std::string& folder, const std::string& target) {
         CloseFolder(folder, target);
         headless::TheMachine().unchangeableFiles.insert(target);
     },
     "<n/>\r\n", true, false, "", 0},
    {"a folder that takes no new files, a target that another program holds",
     [](const std::string& folder, const std::string& target) {
         CloseFolder(folder, target);
         headless::TheMachine().heldFiles[target] = headless::kHeldForGood;
     },
     "<n/>\r\n", true, false, "", 0},
    // The part beyond the old end goes first: a disk without room for it refuses before the
    // old text has changed.
    {"a folder that takes no new files, a disk without room for the longer text",
     [](const std::string& folder, const std::string& target) {
         CloseFolder(folder, target);
         headless::TheMachine().freeBytes = 4;
     },
     "<new>\r\n\tlonger than the old text\r\n</new>\r\n", true, false, "overwrite", 0},
    {"a folder that takes no new files, a disk with just the room for the longer text",
     [](const std::string& folder, const std::string& target) {
         CloseFolder(folder, target);
         // The copy of the old text in the player's own folder, and the five bytes beyond the
         // old end.
         headless::TheMachine().freeBytes = kOld.size() + 5;
     },
     "<new>\r\n\tten more\r\n</new>\r\n", true, true, "overwrite", 0},
    {"a folder that takes no new files, a disk without room for the copy of the old text",
     [](const std::string& folder, const std::string& target) {
         CloseFolder(folder, target);
         headless::TheMachine().freeBytes = kOld.size() - 1;
     },
     "<n/>\r\n", true, false, "overwrite", 0},
    // Without a copy anywhere, a write cut short could leave part of each text.
    {"a folder that takes no new files, and a player without a folder of their own",
     [](const std::string& folder, const std::string& target) {
         CloseFolder(folder, target);
         headless::TheMachine().appDataFolder.clear();
     },
     "<n/>\r\n", true, false, "overwrite", 0},
    {"a disk that fills up in the middle of the new file",
     [](const std::string&, const std::string&) { headless::TheMachine().freeBytes = 10; },
     "<new>\r\n\tlonger than the old text\r\n</new>\r\n", true, false, "", 0},
    // The system refuses the replacing for good, as Windows may for a file held without
    // delete sharing: after every try, the file is written where it stands.
    {"a replacing refused for good",
     [](const std::string&, const std::string& target) {
         headless::TheMachine().deniedReplaces[target] = headless::kHeldForGood;
     },
     "<n/>\r\n", true, true, "overwrite", 11}, // six tries refused, five pauses
    {"a replacing refused twice",
     [](const std::string&, const std::string& target) {
         headless::TheMachine().deniedReplaces[target] = 2;
     },
     "<n/>\r\n", true, true, "replace", 4},
};

TEST(Overwrite, AFolderThatTakesNoNewFilesGetsItsFilesOverwritten) {
    for (const auto& test : kOverwriteCases) {
        SCOPED_TRACE(test.name);
        headless::Reset();
        TempFolder folder;
        TempFolder own;
        headless::TheMachine().appDataFolder = own.Path().string();
        const auto target = folder.Path() / "options.xml";
        const std::string path = folder.Path().string() + "\\options.xml";
        if (test.existing) {
            WriteBytes(target, kOld);
            chmod(target.c_str(), 0640);
        }
        test.prepare(folder.Path().string(), target.string());

        EXPECT_EQ(AfxReplaceFile(CString(path), test.bytes), test.written ? TRUE : FALSE);

        Files expected;
        if (test.existing) {
            expected["options.xml"] = test.written ? test.bytes : kOld;
            EXPECT_EQ(Status(target).st_mode & 0777, 0640u);
        }
        EXPECT_EQ(FilesIn(folder.Path()), expected);
        const Files kept = FilesIn(own.Path());
        EXPECT_TRUE(kept.empty() || kept == (Files{{"Velkan Launcher", "<folder>"}}));
        const auto& events = headless::TheMachine().events;
        EXPECT_EQ(events.size(), test.attempts + (test.way.empty() ? 0 : 1));
        if (!test.way.empty() && !events.empty()) {
            EXPECT_EQ(events.back(), test.way + ": " + path);
        }
    }
}

} // namespace
