/*
 * Fills the string from the program's compiled string table by id; an unknown id empties it and
 * returns FALSE.
 */
#include "framework/CString.h"

#include "framework/headless/sim/CompiledResources.h"

BOOL CString::LoadString(UINT id) {
    const auto& strings = headless::detail::ProgramResources().strings;
    const auto found = strings.find(id);
    if (found == strings.end()) {
        Empty();
        return FALSE;
    }
    m_bytes = found->second;
    return TRUE;
}
