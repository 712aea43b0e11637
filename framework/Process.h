#pragma once

#include "framework/CString.h"

// Starts a program with a command line and a show state, in the working folder given,
// without waiting for it. The system's error code of the start: 0 when the program started.
DWORD AfxStartProcess(const char* commandLine, int nCmdShow, const char* workingFolder); // backend

// Runs a batch file through the system's command interpreter, as AfxStartProcess: AutoRun off,
// and a path holding blanks, "(", ")" or "&" taken whole. A path holding a percent sign is named
// relative to the working folder that holds it, so that no variable of the environment can take
// the place of a part of it, and that folder is given by its short form where it has one.
DWORD AfxStartBatchFile(const char* batchFile, int nCmdShow, const char* workingFolder);

// The system's reason for an error code in its own words, without its line end; the program's
// path stands where the text names "%1". A code the system has no text for is named by number.
CString AfxStartErrorText(DWORD error, const char* program);

// The value of a variable of the program's environment; empty when it has none.
CString AfxGetEnvironmentVariable(const char* name); // backend
// The system folder (GetSystemDirectory), without a trailing backslash; empty if unknown.
CString AfxGetSystemDirectory(); // backend

// Pauses the thread (Sleep).
void AfxSleep(DWORD milliseconds); // backend
DWORD AfxGetCurrentProcessId();    // backend
