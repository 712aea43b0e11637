#include "framework/FileSystem.h"

#include "framework/headless/Headless.h"
#include "framework/headless/sim/Cache.h"
#include "framework/headless/sim/DiskSteps.h"
#include "framework/headless/sim/HostFiles.h"
#include "framework/headless/sim/Ownership.h"

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

// The simulated disk: the host's own file system, seen as Windows and Wine show it to the
// program, and changed only through steps that pass the one place of the planned faults.

namespace {

using headless::StepKind;
using headless::detail::CDescriptor;
using headless::detail::HostPath;
using headless::detail::NamedFile;
using headless::detail::StepPlan;
using headless::detail::TakenStep;
using headless::detail::TakeStep;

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

bool Held(const std::string& file) {
    return Covers(headless::TheMachine().heldFiles, file);
}

// What another program that holds the file open lets others do with it (see sharedFiles):
// nothing at all for a file held without sharing; nothing to say when no program holds it.
std::optional<DWORD> Sharing(const std::string& file) {
    if (Held(file)) {
        return DWORD{0};
    }
    const auto& shared = headless::TheMachine().sharedFiles;
    const auto found = shared.find(file);
    return found != shared.end() ? std::optional<DWORD>(found->second) : std::nullopt;
}

// Whether a program that holds the file lets others do this with it.
bool Lets(const std::string& file, DWORD share) {
    const std::optional<DWORD> sharing = Sharing(file);
    return !sharing || (*sharing & share) == share;
}

// Whether the file has the read-only attribute, which Wine keeps in its mode: checked by hand
// because root may write anything.
bool ReadOnly(const struct stat& status) {
    return (status.st_mode & S_IWUSR) == 0;
}

bool MayChange(const std::string& file) {
    const auto& machine = headless::TheMachine();
    return machine.deniedPaths.count(file) == 0 && machine.unchangeableFiles.count(file) == 0;
}

std::string FolderOf(const std::string& file) {
    return file.substr(0, file.find_last_of('/'));
}

// Whether anything stands under the name, a link whose file is out of reach included.
bool NameTaken(const std::string& file) {
    struct stat entry {};
    return lstat(file.c_str(), &entry) == 0;
}

// Takes a step that puts a new name into a folder (a new file, a move, a new folder): what it
// gives where the plan of faults fails it, Denied where the folder takes no new names, and
// nothing where it goes on.
std::optional<CFileStep> RefusedNewName(StepKind kind, const std::string& path,
                                        const std::string& from = {}) {
    if (const TakenStep step = TakeStep(kind, path, from); step.plan != StepPlan::Go) {
        return step.failure;
    }
    if (headless::TheMachine().closedFolders.count(FolderOf(path)) != 0) {
        return CFileStep::Denied;
    }
    return std::nullopt;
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

// The room that bytes of a file took comes back to the disk when they go.
void GiveBack(std::uint64_t bytes) {
    auto& free = headless::TheMachine().freeBytes;
    if (free) {
        *free += static_cast<std::size_t>(bytes);
    }
}

// Writes bytes at an offset of an open file as the disk takes them: bytes beyond the file's end
// take room, bytes over its old text do not, and a planned fault may cut the write in half.
// Whether every byte was written: a write fails as the disk fails, whatever a fault planned.
bool WriteBytesAt(int descriptor, std::uint64_t offset, std::string_view bytes,
                  const std::string& file) {
    const StepPlan plan = TakeStep(StepKind::Write, file).plan;
    if (plan == StepPlan::Fail) {
        return false;
    }
    headless::detail::NoteUnflushed(descriptor);
    const std::size_t wanted = plan == StepPlan::WritePart ? bytes.size() / 2 : bytes.size();
    struct stat now {};
    fstat(descriptor, &now);
    const std::uint64_t end = offset + wanted;
    const std::uint64_t length = static_cast<std::uint64_t>(now.st_size);
    const std::size_t growth = end > length ? static_cast<std::size_t>(end - length) : 0;
    const std::size_t room = TakeSpace(growth);
    const std::size_t count = wanted - (growth - room);
    const ssize_t written = pwrite(descriptor, bytes.data(), count, static_cast<off_t>(offset));
    return plan == StepPlan::Go && written >= 0 &&
           static_cast<std::size_t>(written) == bytes.size();
}

// Flushes an open file's bytes to the disk.
bool FlushFile(int descriptor) {
    if (fsync(descriptor) != 0) {
        return false;
    }
    headless::detail::NoteFlushed(descriptor);
    return true;
}

// Moves a file to a free name as the system does: a second name first, then the old one goes.
// Under Wine both are names of the file that a symbolic link names, and a file that another
// program holds without letting it be deleted, or a read-only one, keeps its old name too.
CFileStep MoveFree(const std::string& from, const std::string& to) {
    const std::string named = NamedFile(from);
    struct stat existing {};
    if (named.empty() || stat(named.c_str(), &existing) != 0 || NameTaken(to) ||
        link(named.c_str(), to.c_str()) != 0) {
        return CFileStep::Failed;
    }
    if (Lets(from, FILE_SHARE_DELETE) && !ReadOnly(existing)) {
        unlink(named.c_str());
    }
    return CFileStep::Done;
}

} // namespace

std::optional<std::string> AfxReadFile(const CString& path) {
    const std::string file = HostPath(path.Bytes());
    if (TakeStep(StepKind::Read, file).plan != StepPlan::Go) {
        return std::nullopt;
    }
    // A file that another program holds without sharing reading does not open for reading.
    if (!Lets(file, FILE_SHARE_READ) || headless::TheMachine().deniedPaths.count(file) != 0) {
        return std::nullopt;
    }
    return headless::detail::ReadHostFile(file);
}

// A write that fails part way leaves what it wrote, as a full disk does.
CFileStep AfxWriteNewFile(const CString& path, const std::string& bytes) {
    const std::string file = HostPath(path.Bytes());
    if (const auto refused = RefusedNewName(StepKind::Create, file)) {
        return *refused;
    }
    // A file that another program holds is open for writing, which the new file, shared with
    // nobody, cannot share; the read-only attribute refuses it.
    struct stat existing {};
    const bool overwrites = stat(file.c_str(), &existing) == 0;
    if (overwrites && Sharing(file)) {
        return CFileStep::Failed;
    }
    if (overwrites && ReadOnly(existing)) {
        return CFileStep::Denied;
    }
    const CDescriptor made(open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
    if (!made) {
        return CFileStep::Failed;
    }
    // Emptying a file that was there sets its length, which stands even where its bytes are lost,
    // and gives their room back.
    if (overwrites && existing.st_size > 0) {
        headless::detail::NoteUnflushed(made.get());
        if (ftruncate(made.get(), 0) != 0) {
            return CFileStep::Failed;
        }
        headless::detail::NoteLengthSet(made.get(), 0);
        GiveBack(static_cast<std::uint64_t>(existing.st_size));
    }
    // Only the system's refusal to make the file says Denied or Held; writing it and flushing it
    // fail as errors of the disk, as the Windows backend reports them.
    if (!WriteBytesAt(made.get(), 0, bytes, file) ||
        TakeStep(StepKind::Flush, file).plan != StepPlan::Go) {
        return CFileStep::Failed;
    }
    return FlushFile(made.get()) ? CFileStep::Done : CFileStep::Failed;
}

// The system's replacing as Wine does it when given a backup name: the target is moved aside
// to it, then the new file is moved in.
CFileStep AfxSystemReplace(const CString& file, const CString& target, const CString& backup) {
    headless::Machine& machine = headless::TheMachine();
    const std::string from = HostPath(file.Bytes());
    const std::string to = HostPath(target.Bytes());
    const std::string aside = HostPath(backup.Bytes());
    struct stat existing {};
    if (stat(to.c_str(), &existing) != 0) {
        const CFileStep moved = AfxMoveToFreePath(file, target);
        if (moved == CFileStep::Done) {
            machine.events.push_back("replace: " + target.Bytes());
        }
        return moved;
    }
    if (CountsAttempt(machine.heldFiles, to)) {
        machine.events.push_back("replace held: " + target.Bytes());
        return CFileStep::Held;
    }
    if (CountsAttempt(machine.deniedReplaces, to)) {
        machine.events.push_back("replace denied: " + target.Bytes());
        return CFileStep::Denied;
    }
    // Wine's replacing takes the target away as it deletes a file.
    if (!Lets(to, FILE_SHARE_DELETE)) {
        machine.events.push_back("replace held: " + target.Bytes());
        return CFileStep::Held;
    }
    if (ReadOnly(existing)) {
        return CFileStep::Denied;
    }
    if (chmod(from.c_str(), existing.st_mode & 07777) != 0) {
        return CFileStep::Failed;
    }
    if (const TakenStep step = TakeStep(StepKind::MoveAside, to); step.plan != StepPlan::Go) {
        if (!machine.stopped) {
            std::ofstream(aside, std::ios::binary | std::ios::trunc);
        }
        return step.failure;
    }
    // Wine's replacing renames the file that its server opened, which is the file that a
    // symbolic link names, and leaves the link to be replaced by the new file.
    const std::string named = NamedFile(to);
    if (named.empty() || std::rename(named.c_str(), aside.c_str()) != 0) {
        return CFileStep::Failed;
    }
    if (const TakenStep step = TakeStep(StepKind::MoveIn, to, from); step.plan != StepPlan::Go) {
        return step.failure;
    }
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        return CFileStep::Failed;
    }
    machine.events.push_back("replace: " + target.Bytes());
    return CFileStep::Done;
}

CFileStep AfxMoveToFreePath(const CString& from, const CString& to) {
    const std::string source = HostPath(from.Bytes());
    const std::string destination = HostPath(to.Bytes());
    if (const auto refused = RefusedNewName(StepKind::Move, destination, source)) {
        return *refused;
    }
    return MoveFree(source, destination);
}

// Wine deletes the file that it opens, which is the file that a symbolic link names, and leaves
// the link; a link whose file is out of reach opens nothing and is not there to it.
bool AfxDeleteFile(const CString& path) {
    const std::string file = HostPath(path.Bytes());
    if (TakeStep(StepKind::Delete, file).plan != StepPlan::Go || !Lets(file, FILE_SHARE_DELETE)) {
        return false;
    }
    const std::string named = NamedFile(file);
    struct stat existing {};
    if (named.empty() || stat(named.c_str(), &existing) != 0) {
        return true;
    }
    if (ReadOnly(existing) || S_ISDIR(existing.st_mode) || unlink(named.c_str()) != 0) {
        return false;
    }
    if (existing.st_nlink == 1) {
        GiveBack(static_cast<std::uint64_t>(existing.st_size));
    }
    return true;
}

CFileStep AfxMakeFolder(const CString& path) {
    const std::string folder = HostPath(path.Bytes());
    if (const auto refused = RefusedNewName(StepKind::MakeFolder, folder)) {
        return *refused;
    }
    struct stat existing {};
    if (mkdir(folder.c_str(), 0755) == 0 ||
        (stat(folder.c_str(), &existing) == 0 && S_ISDIR(existing.st_mode))) {
        return CFileStep::Done;
    }
    return CFileStep::Failed;
}

CString AfxGetAppDataFolder() {
    return CString(headless::TheMachine().appDataFolder);
}

bool AfxIsReplaceable(const CString& path) {
    const std::string file = HostPath(path.Bytes());
    struct stat existing {};
    if (stat(file.c_str(), &existing) != 0) {
        return true;
    }
    // The read-only attribute is checked by hand because root may write anything.
    return (existing.st_mode & S_IWUSR) != 0 && !S_ISDIR(existing.st_mode) && MayChange(file);
}

struct CFileToOverwrite::File {
    File(CDescriptor file, std::uint64_t length, std::string name)
        : descriptor(std::move(file)), size(length), path(std::move(name)) {}

    CDescriptor descriptor;
    std::uint64_t size;
    std::string path;
};

CFileToOverwrite::CFileToOverwrite() = default;
CFileToOverwrite::~CFileToOverwrite() = default;

bool CFileToOverwrite::Open(const CString& path) {
    m_file.reset();
    const std::string file = HostPath(path.Bytes());
    if (TakeStep(StepKind::Open, file).plan != StepPlan::Go) {
        return false;
    }
    struct stat existing {};
    if (!Lets(file, FILE_SHARE_WRITE) || !MayChange(file) || stat(file.c_str(), &existing) != 0 ||
        !S_ISREG(existing.st_mode) || (existing.st_mode & S_IWUSR) == 0) {
        return false;
    }
    CDescriptor descriptor(open(file.c_str(), O_WRONLY | O_CLOEXEC));
    if (!descriptor) {
        return false;
    }
    m_file = std::make_unique<File>(std::move(descriptor),
                                    static_cast<std::uint64_t>(existing.st_size), file);
    headless::TheMachine().events.push_back("overwrite: " + path.Bytes());
    return true;
}

std::uint64_t CFileToOverwrite::Size() const {
    return m_file ? m_file->size : 0;
}

bool CFileToOverwrite::WriteAt(std::uint64_t offset, std::string_view bytes) {
    return m_file && WriteBytesAt(m_file->descriptor.get(), offset, bytes, m_file->path);
}

// Wine sets a length by writing a zero byte past it and cutting the file there: where the cut
// is refused, the file keeps that byte, and the change is reported done all the same.
bool CFileToOverwrite::SetLength(std::uint64_t length) {
    if (!m_file) {
        return false;
    }
    const StepPlan plan = TakeStep(StepKind::SetLength, m_file->path).plan;
    struct stat now {};
    const int fd = m_file->descriptor.get();
    if (plan == StepPlan::Fail || fstat(fd, &now) != 0) {
        return false;
    }
    headless::detail::NoteUnflushed(fd);
    const std::uint64_t before = static_cast<std::uint64_t>(now.st_size);
    if (plan == StepPlan::LengthKept) {
        const char zero = '\0';
        return length < before || pwrite(fd, &zero, 1, static_cast<off_t>(length)) == 1;
    }
    if (ftruncate(fd, static_cast<off_t>(length)) != 0) {
        return false;
    }
    headless::detail::NoteLengthSet(fd, length);
    if (length < before) {
        GiveBack(before - length);
    }
    return true;
}

bool CFileToOverwrite::Flush() {
    return m_file && TakeStep(StepKind::Flush, m_file->path).plan == StepPlan::Go &&
           FlushFile(m_file->descriptor.get());
}

// A path with a short form that a test gave stands on the machine; any other is looked for on
// the disk, and where nothing is, a link whose file is out of reach included, the system gives
// no short form.
CString AfxGetShortPathName(const char* path) {
    const auto& shortPaths = headless::TheMachine().shortPaths;
    const auto found = shortPaths.find(path);
    if (found != shortPaths.end()) {
        return CString(found->second);
    }
    struct stat existing {};
    return stat(HostPath(path).c_str(), &existing) == 0 ? CString(path) : CString();
}
