#include "framework/ReplaceFile.h"

#include "framework/headless/Headless.h"
#include "framework/headless/sim/HostFiles.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using headless::ReplaceStep;
using headless::detail::ToPosixPath;

// Whether a test asked the replacement going on to fail at this step.
bool FailsAt(ReplaceStep step) {
    const auto& machine = headless::TheMachine();
    return machine.replaceFailure && machine.replaceFailure->call == machine.replaceCalls &&
           machine.replaceFailure->step == step;
}

// Whether a test's count of attempts (see heldFiles) covers the next one.
bool Covers(const std::map<std::string, int>& attempts, const std::string& path) {
    const auto found = attempts.find(path);
    return found != attempts.end() && found->second != 0;
}

// Whether the count covers this attempt, counting it.
bool CountsAttempt(std::map<std::string, int>& attempts, const std::string& path) {
    if (!Covers(attempts, path)) {
        return false;
    }
    int& left = attempts[path];
    if (left != headless::kHeldForGood) {
        --left;
    }
    return true;
}

bool MayChange(const std::string& file) {
    const auto& machine = headless::TheMachine();
    return machine.deniedPaths.count(file) == 0 && machine.unchangeableFiles.count(file) == 0;
}

std::string FolderOf(const std::string& file) {
    return file.substr(0, file.find_last_of('/'));
}

// How many of these new bytes the disk still takes, taking them.
std::size_t TakeSpace(std::size_t wanted) {
    auto& free = headless::TheMachine().freeBytes;
    if (!free) {
        return wanted;
    }
    const std::size_t taken = std::min(wanted, *free);
    *free -= taken;
    return taken;
}

} // namespace

bool AfxIsLinked(const CString& path) {
    struct stat entry {};
    if (lstat(ToPosixPath(path.Bytes()).c_str(), &entry) != 0) {
        return false;
    }
    return S_ISLNK(entry.st_mode) || entry.st_nlink > 1;
}

bool AfxIsReplaceable(const CString& path) {
    const std::string file = ToPosixPath(path.Bytes());
    struct stat existing {};
    if (stat(file.c_str(), &existing) != 0) {
        return true;
    }
    // The read-only attribute is checked by hand because root may write anything.
    return (existing.st_mode & S_IWUSR) != 0 && !S_ISDIR(existing.st_mode) && MayChange(file);
}

// A write that fails part way leaves what it wrote, as a full disk does.
CFileStep AfxWriteNewFile(const CString& path, const std::string& bytes) {
    ++headless::TheMachine().replaceCalls;
    const std::string file = ToPosixPath(path.Bytes());
    if (headless::TheMachine().closedFolders.count(FolderOf(file)) != 0) {
        return CFileStep::Denied;
    }
    if (FailsAt(ReplaceStep::Create)) {
        return CFileStep::Failed;
    }
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    if (!stream) {
        return CFileStep::Failed;
    }
    // A full disk takes what it has room for.
    const std::size_t room = TakeSpace(bytes.size());
    if (FailsAt(ReplaceStep::Write) || room < bytes.size()) {
        const std::size_t written = FailsAt(ReplaceStep::Write) ? bytes.size() / 2 : room;
        stream.write(bytes.data(), static_cast<std::streamsize>(std::min(room, written)));
        return CFileStep::Failed;
    }
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    stream.flush();
    if (!stream || FailsAt(ReplaceStep::Flush)) {
        return CFileStep::Failed;
    }
    stream.close();
    return !stream.fail() && !FailsAt(ReplaceStep::Close) ? CFileStep::Done : CFileStep::Failed;
}

// The system's replacing as Windows and Wine do it when given a backup name: the target is
// moved aside to it, then the new file is moved in.
CFileStep AfxPutInPlace(const CString& file, const CString& target, const CString& backup) {
    headless::Machine& machine = headless::TheMachine();
    const std::string from = ToPosixPath(file.Bytes());
    const std::string to = ToPosixPath(target.Bytes());
    const std::string aside = ToPosixPath(backup.Bytes());
    if (CountsAttempt(machine.heldFiles, to)) {
        machine.events.push_back("replace held: " + target.Bytes());
        return CFileStep::Held;
    }
    if (CountsAttempt(machine.deniedReplaces, to)) {
        machine.events.push_back("replace denied: " + target.Bytes());
        return CFileStep::Denied;
    }
    struct stat existing {};
    if (stat(to.c_str(), &existing) == 0) {
        if (chmod(from.c_str(), existing.st_mode & 07777) != 0) {
            return CFileStep::Failed;
        }
        if (FailsAt(ReplaceStep::BackUp)) {
            std::ofstream(aside, std::ios::binary | std::ios::trunc);
            return CFileStep::Failed;
        }
        // Wine's replacing renames the file that its server opened, which is the file that a
        // symbolic link names, and leaves the link to be replaced by the new file.
        const std::unique_ptr<char, void (*)(void*)> named(realpath(to.c_str(), nullptr),
                                                           std::free);
        if (!named || std::rename(named.get(), aside.c_str()) != 0) {
            return CFileStep::Failed;
        }
    }
    if (FailsAt(ReplaceStep::MoveIn) || std::rename(from.c_str(), to.c_str()) != 0) {
        return CFileStep::Failed;
    }
    machine.events.push_back("replace: " + target.Bytes());
    return CFileStep::Done;
}

bool AfxMoveToFreePath(const CString& from, const CString& to) {
    const std::string source = ToPosixPath(from.Bytes());
    const std::string destination = ToPosixPath(to.Bytes());
    struct stat existing {};
    return lstat(destination.c_str(), &existing) != 0 &&
           std::rename(source.c_str(), destination.c_str()) == 0;
}

// A file that another program holds without sharing does not open for reading either.
std::optional<std::string> AfxReadFile(const CString& path) {
    const std::string file = ToPosixPath(path.Bytes());
    if (Covers(headless::TheMachine().heldFiles, file) ||
        headless::TheMachine().deniedPaths.count(file) != 0) {
        return std::nullopt;
    }
    return headless::detail::ReadHostFile(file);
}

void AfxDeleteFile(const CString& path) {
    std::remove(ToPosixPath(path.Bytes()).c_str());
}

struct CFileInPlace::File {
    ~File() { close(descriptor); }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    int descriptor;
    std::uint64_t size;
};

CFileInPlace::CFileInPlace() = default;
CFileInPlace::~CFileInPlace() = default;

bool CFileInPlace::Open(const CString& path) {
    m_file.reset();
    const std::string file = ToPosixPath(path.Bytes());
    struct stat existing {};
    if (Covers(headless::TheMachine().heldFiles, file) || !MayChange(file) ||
        stat(file.c_str(), &existing) != 0 || !S_ISREG(existing.st_mode) ||
        (existing.st_mode & S_IWUSR) == 0) {
        return false;
    }
    const int descriptor = open(file.c_str(), O_WRONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    m_file.reset(new File{descriptor, static_cast<std::uint64_t>(existing.st_size)});
    headless::TheMachine().events.push_back("write in place: " + path.Bytes());
    return true;
}

std::uint64_t CFileInPlace::Size() const {
    return m_file ? m_file->size : 0;
}

// Bytes beyond the file's end take room on the disk; bytes over its old text do not.
bool CFileInPlace::WriteAt(std::uint64_t offset, std::string_view bytes) {
    if (!m_file) {
        return false;
    }
    struct stat now {};
    fstat(m_file->descriptor, &now);
    const std::uint64_t end = offset + bytes.size();
    const std::uint64_t length = static_cast<std::uint64_t>(now.st_size);
    const std::size_t growth = end > length ? static_cast<std::size_t>(end - length) : 0;
    const std::size_t room = TakeSpace(growth);
    const std::size_t count = bytes.size() - (growth - room);
    const ssize_t written =
        pwrite(m_file->descriptor, bytes.data(), count, static_cast<off_t>(offset));
    return written >= 0 && static_cast<std::size_t>(written) == bytes.size();
}

bool CFileInPlace::SetLength(std::uint64_t length) {
    return m_file && ftruncate(m_file->descriptor, static_cast<off_t>(length)) == 0;
}

bool CFileInPlace::Flush() {
    return m_file && fsync(m_file->descriptor) == 0;
}
