// The start-up floor: a dialog that finds the game, creates the XML document object and loads
// both options files before its window shows, as the launcher must at the least.
#include "FloorDialog.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    return RunFloorDialog(instance, "Start-up Floor", nullptr);
}
