#include "framework/ReplaceFile.h"

#include "framework/Process.h"

namespace {

// A file that is deleted when this object goes, unless it has taken the target's place.
class CTemporaryFile {
public:
    explicit CTemporaryFile(const CString& target)
        : m_path(target.Bytes() + ".tmp~" + std::to_string(AfxGetCurrentProcessId())) {}
    ~CTemporaryFile() {
        if (!m_kept) {
            AfxDeleteFile(m_path);
        }
    }
    CTemporaryFile(const CTemporaryFile&) = delete;
    CTemporaryFile& operator=(const CTemporaryFile&) = delete;

    const CString& Path() const { return m_path; }
    // The file has taken the target's place: nothing is left to delete.
    void Dismiss() { m_kept = true; }

private:
    CString m_path;
    bool m_kept = false;
};

} // namespace

BOOL AfxReplaceFile(const CString& path, const std::string& bytes) {
    if (!AfxIsReplaceable(path)) {
        return FALSE;
    }
    CTemporaryFile temporary(path);
    if (!AfxWriteNewFile(temporary.Path(), bytes)) {
        return FALSE;
    }
    for (int attempt = 1; attempt <= AFX_REPLACE_ATTEMPTS; ++attempt) {
        switch (AfxPutInPlace(temporary.Path(), path)) {
        case CPlaceResult::Done:
            temporary.Dismiss();
            return TRUE;
        case CPlaceResult::Failed:
            return FALSE;
        case CPlaceResult::Held:
            if (attempt < AFX_REPLACE_ATTEMPTS) {
                AfxSleep(AFX_REPLACE_RETRY_DELAY);
            }
            break;
        }
    }
    return FALSE;
}
