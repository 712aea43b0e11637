#include "framework/ReplaceFile.h"

#include "framework/headless/Headless.h"
#include "framework/headless/sim/HostFiles.h"

#include <cstdio>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using headless::ReplaceStep;

// Whether a test asked the replacement going on to fail at this step.
bool FailsAt(ReplaceStep step) {
    const auto& machine = headless::TheMachine();
    return machine.replaceFailure && machine.replaceFailure->call == machine.replaceCalls &&
           machine.replaceFailure->step == step;
}

// A file that is deleted when this object goes, unless it has taken the target's place.
class CTemporaryFile {
public:
    explicit CTemporaryFile(std::string path) : m_path(std::move(path)) {}
    ~CTemporaryFile() {
        if (!m_path.empty()) {
            std::remove(m_path.c_str());
        }
    }
    CTemporaryFile(const CTemporaryFile&) = delete;
    CTemporaryFile& operator=(const CTemporaryFile&) = delete;

    const char* Path() const { return m_path.c_str(); }
    void Dismiss() { m_path.clear(); }

private:
    std::string m_path;
};

// Creates the file with exactly these bytes. A write that fails part way leaves what it wrote,
// as a full disk does.
bool WriteFile(const char* path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        return false;
    }
    if (FailsAt(ReplaceStep::Write)) {
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size() / 2));
        return false;
    }
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.flush();
    if (!file || FailsAt(ReplaceStep::Flush)) {
        return false;
    }
    file.close();
    return !file.fail() && !FailsAt(ReplaceStep::Close);
}

// Whether another program holds the target for this attempt to replace it.
bool IsHeld(const std::string& target) {
    auto& held = headless::TheMachine().heldFiles;
    const auto found = held.find(target);
    if (found == held.end() || found->second == 0) {
        return false;
    }
    if (found->second != headless::kHeldForGood) {
        --found->second;
    }
    return true;
}

} // namespace

BOOL AfxReplaceFile(const CString& path, const std::string& bytes) {
    headless::Machine& machine = headless::TheMachine();
    ++machine.replaceCalls;
    const std::string target = headless::detail::ToPosixPath(path.Bytes());
    struct stat existing {};
    const bool exists = stat(target.c_str(), &existing) == 0;
    // The read-only attribute is checked by hand because root may write anything; a folder in
    // the file's place is nothing to wait for.
    if (exists && ((existing.st_mode & S_IWUSR) == 0 || S_ISDIR(existing.st_mode))) {
        return FALSE;
    }
    const std::string folder = target.substr(0, target.find_last_of('/'));
    if (FailsAt(ReplaceStep::Create) || machine.deniedPaths.count(folder) != 0) {
        return FALSE;
    }
    CTemporaryFile temporary(target + ".tmp~" + std::to_string(getpid()));
    if (!WriteFile(temporary.Path(), bytes) ||
        (exists && chmod(temporary.Path(), existing.st_mode & 07777) != 0)) {
        return FALSE;
    }
    for (int attempt = 1; IsHeld(target); ++attempt) {
        machine.events.push_back("replace held: " + path.Bytes());
        if (attempt == AFX_REPLACE_ATTEMPTS) {
            return FALSE;
        }
    }
    if (FailsAt(ReplaceStep::Rename) || std::rename(temporary.Path(), target.c_str()) != 0) {
        return FALSE;
    }
    temporary.Dismiss();
    machine.events.push_back("replace: " + path.Bytes());
    return TRUE;
}
