#include "settings/OptionsFiles.h"

#include "framework/ComError.h"
#include "framework/XmlDocument.h"

BOOL OptionsTextLoads(const std::string& text) {
    // A document object of its own, so that the one start-up read with keeps its document.
    CXmlDocument document;
    if (document.CreateInstance() < 0) {
        return FALSE;
    }
    try {
        return document.LoadXml(text);
    } catch (const CComError&) {
        return FALSE;
    }
}
