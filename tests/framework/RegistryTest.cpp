/*
 * Tests the CRegKey wrapper over the headless registry. Keys are opened under the local machine by
 * a path matched without regard to case. Values are queried as raw bytes into the caller's buffer,
 * whose size goes in and comes back out, and Reset empties the registry. A key must be opened
 * before QueryValue, and a failed open leaves no key open, even one opened earlier.
 */
#include "framework/Registry.h"
#include "framework/headless/Headless.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kKey = "SOFTWARE\\Vendor\\Product";
// Result codes and value types that the calls use, named so that the cases read as outcomes.
constexpr LONG kFileNotFound = 2;
constexpr LONG kInvalidHandle = 6;
constexpr LONG kMoreData = 234;
constexpr DWORD kRegSz = 1;
constexpr DWORD kRegDword = 4;

TEST(Registry, OpeningFindsKeysWithoutRegardToCase) {
    const struct {
        const char* subKey;
        LONG result;
    } cases[] = {
        {kKey, 0},
        {"software\\VENDOR\\product", 0},
        {"SOFTWARE\\Vendor", 0}, // a parent of a key with values exists too
        {"SOFTWARE\\Vend", kFileNotFound},
        {"SOFTWARE\\Vendor\\Product\\Sub", kFileNotFound},
        {"SOFTWARE\\Other", kFileNotFound},
    };
    // A parent of a stored key opens too, but a path that only shares the start of a key's name
    // does not match, nor does a path below the deepest key.
    headless::Reset();
    headless::SetRegistryString(kKey, "Path", "C:\\Games");
    for (const auto& test : cases) {
        SCOPED_TRACE(test.subKey);
        CRegKey key;
        EXPECT_EQ(key.OpenLocalMachine(test.subKey), test.result);
    }
}

TEST(Registry, QueryingCopiesTheRawBytesWhenTheyFit) {
    const struct {
        const char* name;
        std::string stored;
        DWORD type;
        const char* queried;
        DWORD size; // offered to a buffer of 8 bytes filled with '.'
        LONG result;
        // Whenever the value exists, the size after the call is its full length, even when it did
        // not fit. For example, "one byte short" offers 3 and gets back 4 with kMoreData, so the
        // caller can retry with that size. For a missing value the size stays as offered.
        DWORD sizeAfter;
        std::string buffer;
    } cases[] = {
        {"room to spare", std::string("abc\0", 4), kRegSz, "Path", 8, 0, 4,
         std::string("abc\0....", 8)},
        {"an exact fit", std::string("abc\0", 4), kRegSz, "Path", 4, 0, 4,
         std::string("abc\0....", 8)},
        {"one byte short", std::string("abc\0", 4), kRegSz, "Path", 3, kMoreData, 4, "XXX....."},
        {"nothing offered", std::string("abc\0", 4), kRegSz, "Path", 0, kMoreData, 4, "........"},
        {"names without regard to case", std::string("abc\0", 4), kRegSz, "PATH", 8, 0, 4,
         std::string("abc\0....", 8)},
        {"a missing value", std::string("abc\0", 4), kRegSz, "Other", 8, kFileNotFound, 8,
         "........"},
        {"a text stored without its end", "abcd", kRegSz, "Path", 4, 0, 4, "abcd...."},
        {"another type, as bytes", std::string("\x2A\0\0\0", 4), kRegDword, "Path", 8, 0, 4,
         std::string("\x2A\0\0\0....", 8)},
        {"an empty value", "", kRegSz, "Path", 8, 0, 0, "........"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        headless::Reset();
        // The value is stored raw with its type, so a text without its terminator, or four DWORD
        // bytes, come back exactly as given.
        headless::TheMachine().registry[kKey]["Path"] = {test.stored, test.type};
        CRegKey key;
        ASSERT_EQ(key.OpenLocalMachine(kKey), 0);
        std::string buffer(8, '.');
        DWORD size = test.size;
        EXPECT_EQ(key.QueryValue(test.queried, reinterpret_cast<BYTE*>(buffer.data()), &size),
                  test.result);
        EXPECT_EQ(size, test.sizeAfter);
        EXPECT_EQ(buffer, test.buffer);
    }
}

TEST(Registry, TextsAreStoredWithTheirEnd) {
    headless::Reset();
    headless::SetRegistryString(kKey, "Path", "C:\\GR");
    CRegKey key;
    ASSERT_EQ(key.OpenLocalMachine(kKey), 0);
    DWORD size = 0;
    // SetRegistryString stores the terminator: "C:\\GR" is 5 characters plus 1, so the reported
    // size is 6.
    EXPECT_EQ(key.QueryValue("Path", nullptr, &size), 0); // asks for the length only
    EXPECT_EQ(size, 6u);
}

TEST(Registry, AFailedOpenLeavesNoKeyOpen) {
    headless::Reset();
    headless::SetRegistryString(kKey, "Path", "C:\\GR");
    CRegKey key;
    ASSERT_EQ(key.OpenLocalMachine(kKey), 0);
    // A failed open on a key that already held an open one drops that key as well. The query then
    // returns kInvalidHandle instead of reading the first key.
    EXPECT_EQ(key.OpenLocalMachine("SOFTWARE\\Other"), kFileNotFound);
    BYTE data[16] = {};
    DWORD size = sizeof data;
    EXPECT_EQ(key.QueryValue("Path", data, &size), kInvalidHandle);
}

TEST(Registry, ResetEmptiesTheRegistry) {
    headless::Reset();
    headless::SetRegistryString(kKey, "Path", "C:\\GR");
    headless::Reset();
    CRegKey key;
    EXPECT_EQ(key.OpenLocalMachine(kKey), kFileNotFound);
}

} // namespace
