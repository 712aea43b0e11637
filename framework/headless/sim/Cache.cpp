#include "framework/headless/sim/Cache.h"

#include "framework/headless/sim/Ownership.h"

#include <fcntl.h>
#include <map>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace headless::detail {

namespace {

// A file whose bytes on the disk differ from what the program sees: kept open through a
// descriptor of its own, so that a move or a second name of the file changes nothing here.
struct CUnflushed {
    explicit CUnflushed(int descriptor) : file(descriptor) {}

    CDescriptor file;
    std::string onDisk;
    std::vector<std::uint64_t> lengthsSet;
};

using FileId = std::pair<dev_t, ino_t>;

std::map<FileId, std::unique_ptr<CUnflushed>>& Unflushed() {
    static std::map<FileId, std::unique_ptr<CUnflushed>> files;
    return files;
}

FileId IdOf(int descriptor) {
    struct stat entry {};
    fstat(descriptor, &entry);
    return {entry.st_dev, entry.st_ino};
}

std::string BytesOf(int descriptor) {
    std::string bytes;
    char buffer[65536];
    for (off_t offset = 0;;) {
        const ssize_t count = pread(descriptor, buffer, sizeof buffer, offset);
        if (count <= 0) {
            return bytes;
        }
        bytes.append(buffer, static_cast<std::size_t>(count));
        offset += count;
    }
}

} // namespace

void NoteUnflushed(int descriptor) {
    auto& files = Unflushed();
    const FileId id = IdOf(descriptor);
    if (files.count(id) != 0) {
        return;
    }
    // Opened anew through the descriptor, for reading too, whatever its name is now.
    const std::string name = "/proc/self/fd/" + std::to_string(descriptor);
    auto noted = std::make_unique<CUnflushed>(open(name.c_str(), O_RDWR | O_CLOEXEC));
    noted->onDisk = BytesOf(noted->file.get());
    files.emplace(id, std::move(noted));
}

void NoteLengthSet(int descriptor, std::uint64_t length) {
    const auto found = Unflushed().find(IdOf(descriptor));
    if (found != Unflushed().end()) {
        found->second->lengthsSet.push_back(length);
    }
}

void NoteFlushed(int descriptor) {
    Unflushed().erase(IdOf(descriptor));
}

void LoseUnflushed() {
    for (const auto& [id, noted] : Unflushed()) {
        const int fd = noted->file.get();
        if (ftruncate(fd, 0) != 0 ||
            pwrite(fd, noted->onDisk.data(), noted->onDisk.size(), 0) < 0) {
            continue;
        }
        for (const std::uint64_t length : noted->lengthsSet) {
            if (ftruncate(fd, static_cast<off_t>(length)) != 0) {
                break;
            }
        }
    }
    Unflushed().clear();
}

void ForgetCache() {
    Unflushed().clear();
}

} // namespace headless::detail
