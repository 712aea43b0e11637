#include "framework/headless/Headless.h"

#include "framework/headless/sim/Cache.h"

namespace headless {

Machine& TheMachine() {
    static Machine machine;
    return machine;
}

void Reset() {
    TheMachine() = Machine{};
    detail::ForgetCache();
}

void PowerCut() {
    detail::LoseUnflushed();
}

void Restart() {
    Machine& old = TheMachine();
    Machine started;
    started.registry = std::move(old.registry);
    started.environment = std::move(old.environment);
    started.shortPaths = std::move(old.shortPaths);
    started.moduleFolder = std::move(old.moduleFolder);
    started.systemMessages = std::move(old.systemMessages);
    started.heldFiles = std::move(old.heldFiles);
    started.deniedReplaces = std::move(old.deniedReplaces);
    started.deniedPaths = std::move(old.deniedPaths);
    started.unchangeableFiles = std::move(old.unchangeableFiles);
    started.closedFolders = std::move(old.closedFolders);
    started.freeBytes = old.freeBytes;
    started.appDataFolder = std::move(old.appDataFolder);
    started.runningLaunchers = std::move(old.runningLaunchers);
    started.processId = old.processId + 1;
    old = std::move(started);
}

} // namespace headless
