#pragma once

#include <string>

// The bytes of the file NAME of tests/fixtures: the fixed files that a launch writes
// (vk_unlockedheroes.xml, modsset.txt), which the end-to-end tests expect from the real program
// too, and options files too long to write out in a test.
std::string Fixture(const std::string& name);

// The mod's options file as the launcher writes it, six lines ended by CR LF, with these four
// values as they stand in the file.
std::string WrittenModOptions(const std::string& firstRun, const std::string& doIntro,
                              const std::string& windowMode, const std::string& showFPSRate);

// The mod's options file as a player may have it, all on one line.
std::string ModOptionsLine(const std::string& firstRun, const std::string& doIntro,
                           const std::string& windowMode, const std::string& showFPSRate);
