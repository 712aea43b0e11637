#include "framework/headless/Headless.h"
#include "framework/saving/Saving.h"
#include "tests/hostile/HostileLaunch.h"

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

// A replacing that fails at one of its steps, the system's own included, touches the folder as
// the system would and leaves the file as it was, under its own name, with nothing beside it.
// Every step of a whole launch failing in every way: EveryStepTest.cpp.

namespace {

// Watches a folder for files made, written, removed and moved in while it lives.
class FolderWatch {
public:
    explicit FolderWatch(const std::filesystem::path& folder) : m_fd(inotify_init1(IN_NONBLOCK)) {
        inotify_add_watch(m_fd, folder.c_str(), IN_CREATE | IN_MODIFY | IN_DELETE | IN_MOVED_TO);
    }
    ~FolderWatch() { close(m_fd); }
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    // What happened since the watch began, as "create", "modify", "delete" and "move", each
    // once in the order first seen.
    std::vector<std::string> Seen() const {
        alignas(inotify_event) char buffer[16384];
        std::vector<std::string> seen;
        const ssize_t size = read(m_fd, buffer, sizeof buffer);
        for (ssize_t at = 0; at < size;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            const char* what = (event->mask & IN_CREATE)   ? "create"
                               : (event->mask & IN_MODIFY) ? "modify"
                               : (event->mask & IN_DELETE) ? "delete"
                                                           : "move";
            if (std::find(seen.begin(), seen.end(), what) == seen.end()) {
                seen.push_back(what);
            }
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
        return seen;
    }

private:
    int m_fd;
};

// The steps of replacing an existing file, counted from the first step of the replacing, and
// what the folder sees when one of them fails: the new file is made, written and flushed, then
// the system moves the target aside and the new file in. Whatever fails, the target comes back
// under its own name and nothing else is left.
TEST(InterruptedWrite, EachStepFailsTheWayTheSystemWould) {
    using Seen = std::vector<std::string>;
    using headless::DiskFault;
    const struct {
        const char* name;
        int step;
        DiskFault fault;
        Seen seen;
    } steps[] = {
        {"create", 1, DiskFault::FailOnce, {}},
        {"write", 2, DiskFault::FailOnce, {"create", "delete"}},
        {"write", 2, DiskFault::WritePart, {"create", "modify", "delete"}},
        {"flush", 3, DiskFault::FailOnce, {"create", "modify", "delete"}},
        // Wine's replacing leaves an empty file of its own under the backup name.
        {"move aside", 4, DiskFault::FailOnce, {"create", "modify", "delete"}},
        // The target goes aside and comes back under its own name.
        {"move in", 5, DiskFault::FailOnce, {"create", "modify", "move", "delete"}},
    };
    TempFolder folder;
    const auto target = folder.Path() / "target.xml";
    const CString path(folder.Path().string() + "\\target.xml");
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string(step.name) +
                     (step.fault == DiskFault::WritePart ? ", in part" : ""));
        headless::Reset();
        WriteBytes(target, "before");
        EXPECT_TRUE(AfxReplaceFile(path, "first"));
        headless::Machine& machine = headless::TheMachine();
        const int first = machine.diskSteps;
        machine.diskFaults = {{first + step.step, step.fault}};
        const FolderWatch watch(folder.Path());
        EXPECT_FALSE(AfxReplaceFile(path, "second, which is long enough to be cut"));
        EXPECT_EQ(machine.faultsMet, 1);
        ASSERT_GE(machine.diskLog.size(), static_cast<std::size_t>(first + step.step));
        EXPECT_EQ(headless::Describe(machine.diskLog[first + step.step - 1])
                      .rfind(std::to_string(first + step.step) + " " + step.name + " ", 0),
                  0u);
        EXPECT_EQ(watch.Seen(), step.seen);
        EXPECT_EQ(FilesIn(folder.Path()), (Files{{"target.xml", "first"}}));
        EXPECT_TRUE(AfxReplaceFile(path, "third"));
        EXPECT_EQ(FilesIn(folder.Path()), (Files{{"target.xml", "third"}}));
    }
}

} // namespace
