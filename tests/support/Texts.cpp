/*
 * Builds the texts that tests expect: fixture files read as bytes, and the mod's options file in
 * two forms. One form is as the launcher writes it, the other on one line as a player may have it.
 */
#include "tests/support/Texts.h"

#include "tests/support/TempFolder.h"

std::string Fixture(const std::string& name) {
    // The fixtures folder comes from the VELKAN_TEST_FIXTURES macro.
    return ReadBytes(std::filesystem::path(VELKAN_TEST_FIXTURES) / name);
}

std::string WrittenModOptions(const std::string& firstRun, const std::string& doIntro,
                              const std::string& windowMode, const std::string& showFPSRate) {
    // Values are pasted in unescaped, so callers pass them as they stand in the file, such as
    // "a&lt;b&amp;c".
    return "<VKOptionsFile>\r\n\t<FirstRun>" + firstRun + "</FirstRun>\r\n\t<DoIntro>" + doIntro +
           "</DoIntro>\r\n\t<WindowMode>" + windowMode + "</WindowMode>\r\n\t<ShowFPSRate>" +
           showFPSRate + "</ShowFPSRate>\r\n</VKOptionsFile>\r\n";
}

std::string ModOptionsLine(const std::string& firstRun, const std::string& doIntro,
                           const std::string& windowMode, const std::string& showFPSRate) {
    // No breaks or indentation, the form of a file as a player may have left it.
    return "<VKOptionsFile><FirstRun>" + firstRun + "</FirstRun><DoIntro>" + doIntro +
           "</DoIntro><WindowMode>" + windowMode + "</WindowMode><ShowFPSRate>" + showFPSRate +
           "</ShowFPSRate></VKOptionsFile>";
}
