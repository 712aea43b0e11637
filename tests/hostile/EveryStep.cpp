#include "tests/hostile/EveryStep.h"

#include "launcher/Velkan LauncherDlg.h"
#include "tests/support/User.h"

#include <algorithm>

namespace fs = std::filesystem;
using headless::DiskFault;

namespace {

void LinkTo(const fs::path& name, const fs::path& elsewhere, bool symbolic) {
    const fs::path linked = elsewhere / name.filename();
    fs::rename(name, linked);
    if (symbolic) {
        fs::create_symlink(linked, name);
    } else {
        fs::create_hard_link(linked, name);
    }
}

} // namespace

const Installation kInstallations[5] = {
    {"plain files", [](const GameInstallation&, const fs::path&) {}, false},
    {"the first launch, without the mod's two files",
     [](const GameInstallation& game, const fs::path&) {
         fs::remove(game.GameFolder() / "vk_unlockedheroes.xml");
         fs::remove(game.GameFolder() / "modsset.txt");
     },
     false},
    {"options.xml a symbolic link",
     [](const GameInstallation& game, const fs::path& elsewhere) {
         LinkTo(game.GameFolder() / "options.xml", elsewhere, true);
     },
     false},
    {"vk_options.xml a hard link",
     [](const GameInstallation& game, const fs::path& elsewhere) {
         LinkTo(game.ModFolder() / "vk_options.xml", elsewhere, false);
     },
     false},
    {"folders that take no new files",
     [](const GameInstallation& game, const fs::path&) {
         headless::TheMachine().closedFolders = {game.GameFolder().string(),
                                                 game.ModFolder().string()};
     },
     true},
};

LaidOut::LaidOut(const Installation& installation) {
    PrepareFiles(game);
    installation.layOut(game, elsewhere.Path());
    before = FilesOf(game);
    listed = Listing(game);
}

const Fault kFaults[6] = {
    {"fails once", DiskFault::FailOnce, CFileStep::Failed},
    {"is refused once", DiskFault::FailOnce, CFileStep::Denied},
    {"fails for good", DiskFault::FailForGood, CFileStep::Failed},
    {"writes part of its bytes", DiskFault::WritePart, CFileStep::Failed},
    {"is the last", DiskFault::Last, CFileStep::Failed},
    {"is the last, in the middle of a write", DiskFault::LastMidWrite, CFileStep::Failed},
};

void OpenAndClose() {
    CLauncherDlg dlg;
    user::RunModal(dlg, [](CDialog& d) { user::PressEscape(d); });
}

std::string Step(int step) {
    const auto& log = headless::TheMachine().diskLog;
    return step >= 1 && static_cast<std::size_t>(step) <= log.size() ? log[step - 1] : "no step";
}

bool WritesBytes(const std::string& step) {
    return step.find(" write ") != std::string::npos ||
           step.find(" set length ") != std::string::npos ||
           step.find(" flush ") != std::string::npos;
}

bool MayLeavePart(bool noRoomForACopy, DiskFault fault, const std::string& step) {
    const bool stop = fault != DiskFault::FailOnce && fault != DiskFault::WritePart;
    return noRoomForACopy && stop && WritesBytes(step);
}

const std::string kModOptionsUnread = "<VKOptionsFile>\r\n"
                                      "\t<FirstRun></FirstRun>\r\n"
                                      "\t<DoIntro>FALSE</DoIntro>\r\n"
                                      "\t<WindowMode>FALSE</WindowMode>\r\n"
                                      "\t<ShowFPSRate>FALSE</ShowFPSRate>\r\n"
                                      "</VKOptionsFile>\r\n";

AllowedTexts Allowed(const Files& before, bool modOptionsUnread, int launches) {
    const Files after = FilesAfterAPlainLaunch();
    AllowedTexts allowed;
    for (const auto& [name, bytes] : before) {
        allowed[name] = {bytes, after.at(name)};
    }
    if (launches > 1) {
        allowed["options.xml"].insert(FilesAfterASecondLaunch().at("options.xml"));
    }
    if (modOptionsUnread) {
        allowed["vk_options.xml"].insert(kModOptionsUnread);
    }
    return allowed;
}

bool ShowedFailedLoad() {
    const std::vector<std::string> boxes = BoxTexts();
    return std::find(boxes.begin(), boxes.end(), kFailedLoad) != boxes.end();
}

Files NextLaunch(const Files& now) {
    const Files after = FilesAfterAPlainLaunch();
    const std::string second = FilesAfterASecondLaunch().at("options.xml");
    Files next = after;
    const std::string& options = now.at("options.xml");
    if (options == after.at("options.xml") || options == second) {
        next["options.xml"] = second;
    }
    if (now.at("vk_options.xml") == kModOptionsUnread) {
        next["vk_options.xml"] = kModOptionsUnread;
    }
    return next;
}

std::set<std::string> ListingWith(std::set<std::string> listed, const Files& now) {
    for (const char* written : kWrittenFiles) {
        if (now.at(fs::path(written).filename().string()) != "<none>") {
            listed.insert(written);
        }
    }
    return listed;
}

namespace {

// Collects what did not hold.
class CFindings {
public:
    void Expect(bool holds, const std::string& what) {
        if (!holds) {
            m_lines.push_back(what);
        }
    }
    std::vector<std::string> Lines() const { return m_lines; }

private:
    std::vector<std::string> m_lines;
};

} // namespace

std::vector<std::string> FinishAfterFaults(const GameInstallation& game, const fs::path& elsewhere,
                                           const std::set<std::string>& listed,
                                           const AllowedTexts& allowed, bool mayLeavePart) {
    CFindings findings;
    headless::Restart();
    OpenAndClose();
    const Files mended = FilesOf(game);
    if (!mayLeavePart) {
        for (const auto& [name, bytes] : mended) {
            findings.Expect(allowed.at(name).count(bytes) == 1,
                            name + " holds neither its old text nor a new one: " + bytes);
        }
        findings.Expect(BoxTexts().empty(), "the start after shows a message");
    }
    findings.Expect(Listing(game) == ListingWith(listed, mended),
                    "the start after leaves files beside the four, or misses one");

    headless::Restart();
    LaunchAndStart();
    if (!mayLeavePart) {
        findings.Expect(FilesOf(game) == NextLaunch(mended),
                        "the launch after writes other texts than a launch writes");
        findings.Expect(BoxTexts().empty(), "the launch after shows a message");
    }
    findings.Expect(Listing(game) == ListingAfterALaunch(listed),
                    "the launch after leaves files beside the four, or misses one");
    findings.Expect(GameStarted(), "the launch after does not start the game");
    for (const auto& [name, bytes] : FilesIn(elsewhere)) {
        const fs::path linkName =
            (name == "options.xml" ? game.GameFolder() : game.ModFolder()) / name;
        findings.Expect(bytes == FilesOf(game).at(name),
                        name + " differs from what its link shows");
        findings.Expect(Status(linkName).st_ino == Status(elsewhere / name).st_ino,
                        name + " is no longer a link to its file");
    }
    return findings.Lines();
}
