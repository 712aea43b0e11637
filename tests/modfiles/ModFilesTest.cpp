/*
 * Compares the generated mods settings list and the unlocked heroes text with expected strings and
 * fixture files.
 */
#include "modfiles/ModFiles.h"
#include "tests/support/Texts.h"

#include <gtest/gtest.h>

namespace {

// Lines run mp1, mp2, then the mod. Passing 7 for mp2 lists it like TRUE, so any nonzero BOOL
// counts.
TEST(ModsSettingsText, ListsTheExpansionsFoundAndTheMod) {
    const std::string header = "// MODS SETTINGS - LIST OF MODS ACTIVE ON THIS SYSTEM\r\n";
    const struct {
        BOOL mp1, mp2;
        std::string expected;
    } cases[] = {
        {TRUE, TRUE, Fixture("modsset.txt")},
        {FALSE, 7, header + "\"\\mods\\mp2\"\r\n\"\\mods\\velkan\"\r\n"},
        {TRUE, FALSE, header + "\"\\mods\\mp1\"\r\n\"\\mods\\velkan\"\r\n"},
        {FALSE, FALSE, header + "\"\\mods\\velkan\"\r\n"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::to_string(test.mp1) + "/" + std::to_string(test.mp2));
        EXPECT_EQ(ModsSettingsText(test.mp1, test.mp2), test.expected);
    }
    // The header line's 55 bytes and the mod's line of 16.
    EXPECT_EQ(ModsSettingsText(FALSE, FALSE).size(), 71u);
}

TEST(UnlockedHeroesText, TheFixedListOfTwelveHeroes) {
    EXPECT_EQ(UnlockedHeroesText(), Fixture("vk_unlockedheroes.xml"));
}

} // namespace
