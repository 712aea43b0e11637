#include "framework/ReplaceFile.h"

#include "framework/headless/Headless.h"
#include "framework/headless/sim/HostFiles.h"

#include <cstdio>
#include <fstream>
#include <sys/stat.h>

namespace {

using headless::ReplaceStep;
using headless::detail::ToPosixPath;

// Whether a test asked the replacement going on to fail at this step.
bool FailsAt(ReplaceStep step) {
    const auto& machine = headless::TheMachine();
    return machine.replaceFailure && machine.replaceFailure->call == machine.replaceCalls &&
           machine.replaceFailure->step == step;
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

bool AfxIsReplaceable(const CString& path) {
    struct stat existing {};
    if (stat(ToPosixPath(path.Bytes()).c_str(), &existing) != 0) {
        return true;
    }
    // The read-only attribute is checked by hand because root may write anything.
    return (existing.st_mode & S_IWUSR) != 0 && !S_ISDIR(existing.st_mode);
}

// A write that fails part way leaves what it wrote, as a full disk does.
bool AfxWriteNewFile(const CString& path, const std::string& bytes) {
    ++headless::TheMachine().replaceCalls;
    const std::string file = ToPosixPath(path.Bytes());
    const std::string folder = file.substr(0, file.find_last_of('/'));
    if (FailsAt(ReplaceStep::Create) || headless::TheMachine().deniedPaths.count(folder) != 0) {
        return false;
    }
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    if (!stream) {
        return false;
    }
    if (FailsAt(ReplaceStep::Write)) {
        stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size() / 2));
        return false;
    }
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    stream.flush();
    if (!stream || FailsAt(ReplaceStep::Flush)) {
        return false;
    }
    stream.close();
    return !stream.fail() && !FailsAt(ReplaceStep::Close);
}

CPlaceResult AfxPutInPlace(const CString& file, const CString& target) {
    headless::Machine& machine = headless::TheMachine();
    const std::string from = ToPosixPath(file.Bytes());
    const std::string to = ToPosixPath(target.Bytes());
    if (IsHeld(to)) {
        machine.events.push_back("replace held: " + target.Bytes());
        return CPlaceResult::Held;
    }
    struct stat existing {};
    if (stat(to.c_str(), &existing) == 0 && chmod(from.c_str(), existing.st_mode & 07777) != 0) {
        return CPlaceResult::Failed;
    }
    if (FailsAt(ReplaceStep::Rename) || std::rename(from.c_str(), to.c_str()) != 0) {
        return CPlaceResult::Failed;
    }
    machine.events.push_back("replace: " + target.Bytes());
    return CPlaceResult::Done;
}

void AfxDeleteFile(const CString& path) {
    std::remove(ToPosixPath(path.Bytes()).c_str());
}
