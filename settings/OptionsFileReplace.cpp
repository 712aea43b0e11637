#include "settings/OptionsFiles.h"

#include "framework/ComError.h"
#include "framework/XmlDocument.h"
#include "framework/saving/Saving.h"

namespace {

// Whether an options file of these bytes loads, as the reader loads it at the next start.
bool TextLoads(const std::string& text, CXmlDocument& document) {
    if (!document && document.CreateInstance() < 0) {
        return false;
    }
    try {
        return document.LoadXml(text) != FALSE;
    } catch (const CComError&) {
        return false;
    }
}

} // namespace

void ReplaceOptionsFile(const CString& path, const std::string& text, CXmlDocument& check) {
    // Never a file that the next start cannot read: the old one then stays as it is.
    if (TextLoads(text, check)) {
        AfxReplaceFile(path, text);
    }
}
