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

} // namespace

CString AfxBatchFileCommandLine(const char* batchFile) {
    return CString("\"") + CommandInterpreter() + "\" /d /s /c \"\"" + batchFile + "\"\"";
}

DWORD AfxStartBatchFile(const char* batchFile, int nCmdShow, const char* workingFolder) {
    return AfxStartProcess(AfxBatchFileCommandLine(batchFile), nCmdShow, workingFolder);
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
    for (std::size_t at = reason.find("%1"); at != std::string::npos;
         at = reason.find("%1", at + std::char_traits<char>::length(program))) {
        reason.replace(at, 2, program);
    }
    return CString(std::move(reason));
}
