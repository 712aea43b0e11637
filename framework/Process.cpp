#include "framework/Process.h"

#include "framework/ComError.h"
#include "framework/FileSystem.h"

#include <string>

namespace {

// The system's own interpreter: the one that ComSpec names, else cmd.exe of the system folder.
CString CommandInterpreter() {
    const CString comSpec = AfxGetEnvironmentVariable("ComSpec");
    if (!comSpec.IsEmpty()) {
        return comSpec;
    }
    return AfxGetSystemDirectory() + "\\cmd.exe";
}

// Whether the batch file is to be named relative to its working folder. The interpreter puts
// variables of the environment in place of percent signs on its command line, quotes or not,
// and no escape keeps one there (Wine's interpreter even drops what lies between two of them
// when it knows no such variable). A path that holds a percent sign is therefore named relative
// to the working folder when the batch file lies in it, so that the command line holds nothing
// of the folder's name. A network folder cannot be the interpreter's working folder: a batch
// file under one keeps its whole path, as does every path without a percent sign.
bool NamedFromWorkingFolder(const std::string& batchFile, const std::string& workingFolder) {
    // The launcher's folders end with a backslash; the rest must not start with one, which
    // would name it from the root of the drive.
    const bool inWorkingFolder = !workingFolder.empty() && workingFolder.back() == '\\' &&
                                 batchFile.size() > workingFolder.size() &&
                                 batchFile.compare(0, workingFolder.size(), workingFolder) == 0 &&
                                 batchFile[workingFolder.size()] != '\\';
    return batchFile.find('%') != std::string::npos && inWorkingFolder &&
           workingFolder.compare(0, 2, "\\\\") != 0;
}

// The command line that has the system's command interpreter run a batch file: AutoRun off,
// and the quoted name inside an outer pair of quotes, which /s strips again. Without the outer
// pair the interpreter would strip the name's own quotes whenever it holds characters such as
// "(", ")" or "&", and split it at its first blank.
CString BatchFileCommandLine(const char* name) {
    return CString("\"") + CommandInterpreter() + "\" /d /s /c \"\"" + name + "\"\"";
}

} // namespace

DWORD AfxStartBatchFile(const char* batchFile, int nCmdShow, const char* workingFolder) {
    const std::string folder = workingFolder != nullptr ? workingFolder : "";
    if (!NamedFromWorkingFolder(batchFile, folder)) {
        return AfxStartProcess(BatchFileCommandLine(batchFile), nCmdShow, workingFolder);
    }
    // Wine's interpreter expands the text of the batch file's own path ("%~dp0") and of its
    // working folder ("%CD%") once more, so that a batch file that names its own folder fails
    // where that holds a percent sign. The folder's short form, where the system keeps one,
    // mostly holds none.
    const CString shortFolder = AfxGetShortPathName(workingFolder);
    return AfxStartProcess(BatchFileCommandLine(batchFile + folder.size()), nCmdShow,
                           shortFolder.IsEmpty() ? CString(folder) : shortFolder);
}

CString AfxStartErrorText(DWORD error, const char* program) {
    CString text;
    if (!AfxSystemMessageText(static_cast<HRESULT>(error), text)) {
        return CString("The system gives no reason (error ") + std::to_string(error).c_str() + ").";
    }
    std::string reason = text.Bytes();
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r')) {
        reason.pop_back();
    }
    const std::string path = program;
    for (std::size_t at = reason.find("%1"); at != std::string::npos;
         at = reason.find("%1", at + path.size())) {
        reason.replace(at, 2, path);
    }
    return CString(std::move(reason));
}
