#include "framework/Process.h"

#include "framework/ComError.h"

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

// The command line that has the system's command interpreter run a batch file: AutoRun off,
// and the whole quoted path inside an outer pair of quotes, which /s strips again. Without the
// outer pair the interpreter would strip the path's own quotes whenever the path holds
// characters such as "(", ")" or "&", and split it at its first blank.
CString BatchFileCommandLine(const char* batchFile) {
    return CString("\"") + CommandInterpreter() + "\" /d /s /c \"\"" + batchFile + "\"\"";
}

} // namespace

DWORD AfxStartBatchFile(const char* batchFile, int nCmdShow, const char* workingFolder) {
    return AfxStartProcess(BatchFileCommandLine(batchFile), nCmdShow, workingFolder);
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
