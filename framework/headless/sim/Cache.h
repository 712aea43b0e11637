#pragma once

#include <cstdint>

// The system's cache of written bytes, as far as a power cut shows it: what a file held on the
// disk before the bytes written to it since its last flush, and the lengths set since then.
namespace headless::detail {

// Before the bytes of an open file change: notes what the disk holds of it, unless the file has
// changed since it was last flushed.
void NoteUnflushed(int descriptor);
// A length set: it stands, whatever becomes of the bytes.
void NoteLengthSet(int descriptor, std::uint64_t length);
// The file's bytes are on the disk.
void NoteFlushed(int descriptor);
// The power goes: every file changed since its last flush holds what the disk held of it again,
// cut or grown to the lengths set since.
void LoseUnflushed();
// A fresh machine: nothing is waiting in the cache.
void ForgetCache();

} // namespace headless::detail
