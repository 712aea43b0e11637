#include "launcher/Velkan LauncherDlg.h"

#include "framework/ComError.h"
#include "framework/WinApp.h"
#include "settings/OptionsLayout.h"

#include <vector>

BOOL CLauncherDlg::LoadOptionsDocument(const CString& path) {
    // Without a document object start-up has already asked the window to close.
    if (!m_pXMLDoc) {
        return FALSE;
    }
    BOOL bRead = FALSE;
    try {
        if (m_pXMLDoc.Load(path)) {
            m_pXMLRoot = m_pXMLDoc.DocumentElement();
            bRead = TRUE;
        } else {
            AfxMessageBox("Document FAILED to load!", MB_OK);
        }
        // After a failed load this walks the root kept from the last load that succeeded,
        // which gives the table the values it already holds. Before any load succeeded there
        // is no root, and the table stays empty.
        if (m_pXMLRoot) {
            ReadOptionsNode(m_pXMLRoot);
        }
    } catch (const CComError& error) {
        AfxMessageBox(error.ErrorMessage(), MB_OK);
        bRead = FALSE;
    }
    return bRead;
}

void CLauncherDlg::ReadOptionsNode(const CXmlNode& node) {
    constexpr int kAddressSlots = SlotCount(COptionsLine::AddressSlot);
    constexpr int kChatSlots = SlotCount(COptionsLine::ChatSlot);
    // Sections are read at any depth. Each level keeps its own list counters, and the
    // levels live on a stack of their own, so that no file can exhaust the thread's stack.
    struct Level {
        CXmlNode child;
        int addresses = 0;
        int chatSlot = 0;
    };
    std::vector<Level> levels;
    levels.push_back(Level{node.FirstChild()});
    const auto storedMarkup = [this](const CXmlNode& element) {
        BOOL bWhole = TRUE;
        CString markup = element.Xml(&bWhole);
        if (!bWhole) {
            m_bMarkupLost = TRUE;
        }
        return markup;
    };

    while (!levels.empty()) {
        Level& level = levels.back();
        if (!level.child) {
            levels.pop_back();
            continue;
        }
        const CXmlNode child = level.child;
        level.child = child.NextSibling();

        const COptionsLine* line = FindOptionsLine(child.NodeName().Bytes());
        if (line == nullptr) {
            continue;
        }
        switch (line->kind) {
        case COptionsLine::Element:
            SettingOf(*this, *line) = child.Text();
            break;
        case COptionsLine::Markup:
            SettingOf(*this, *line) = storedMarkup(child);
            break;
        case COptionsLine::ReadAs:
            SettingOf(*this, *line) = line->fixedText;
            break;
        case COptionsLine::AddressSlot: {
            // Addresses past the last slot are left out.
            const CString address = child.Text();
            if (level.addresses < kAddressSlots) {
                m_strIPAddress[level.addresses++] = address;
            }
            break;
        }
        case COptionsLine::ChatSlot:
            // The message for the last slot and every later one go into the last slot.
            m_strChatMsg[level.chatSlot] = storedMarkup(child);
            if (level.chatSlot < kChatSlots - 1) {
                ++level.chatSlot;
            }
            break;
        case COptionsLine::Open:
            levels.push_back(Level{child.FirstChild()}); // invalidates `level`
            break;
        case COptionsLine::Close: // never found by name
            break;
        }
    }
}
