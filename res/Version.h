#pragma once

// The launcher's version: its four numbers are written here and nowhere else. The version block
// and the about box take their texts from them, and scripts/release its file name.
#define VELKAN_VERSION_MAJOR 1
#define VELKAN_VERSION_MINOR 0
#define VELKAN_VERSION_PATCH 0
#define VELKAN_VERSION_BUILD 1

#define VELKAN_TEXT_OF_(x) #x
#define VELKAN_TEXT_OF(x) VELKAN_TEXT_OF_(x)
#define VELKAN_MAJOR_TEXT VELKAN_TEXT_OF(VELKAN_VERSION_MAJOR)
#define VELKAN_MINOR_TEXT VELKAN_TEXT_OF(VELKAN_VERSION_MINOR)
#define VELKAN_PATCH_TEXT VELKAN_TEXT_OF(VELKAN_VERSION_PATCH)
#define VELKAN_BUILD_TEXT VELKAN_TEXT_OF(VELKAN_VERSION_BUILD)

// The version block's "MAJOR, MINOR, PATCH, BUILD" and the about box's "MAJOR.MINOR".
#define VELKAN_VERSION_TEXT                                                                        \
    VELKAN_MAJOR_TEXT ", " VELKAN_MINOR_TEXT ", " VELKAN_PATCH_TEXT ", " VELKAN_BUILD_TEXT
#define VELKAN_ABOUT_TEXT "Velkan Launcher Version " VELKAN_MAJOR_TEXT "." VELKAN_MINOR_TEXT
