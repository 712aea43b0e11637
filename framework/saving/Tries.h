#pragma once

#include "framework/FileSystem.h"
#include "framework/Process.h"
#include "framework/saving/Saving.h"

// Takes a step up to AFX_REPLACE_ATTEMPTS times, AFX_REPLACE_RETRY_DELAY milliseconds apart,
// while another program holds the file or the system refuses it for now (a virus scanner, an
// indexer); where `anyFailure`, while it fails in any way (a flaky drive too). The result of the
// last try.
template <class Step> CFileStep WithTries(Step step, bool anyFailure = false) {
    CFileStep result = CFileStep::Failed;
    for (int attempt = 1; attempt <= AFX_REPLACE_ATTEMPTS; ++attempt) {
        result = step();
        if (result == CFileStep::Done ||
            (!anyFailure && result != CFileStep::Held && result != CFileStep::Denied)) {
            return result;
        }
        if (attempt < AFX_REPLACE_ATTEMPTS) {
            AfxSleep(AFX_REPLACE_RETRY_DELAY);
        }
    }
    return result;
}

// Brings a text that the system's replacing moved aside back under the target's name. It is the
// player's only whole text, worth every try.
inline CFileStep MoveBack(const CString& aside, const CString& target) {
    return WithTries([&] { return AfxMoveToFreePath(aside, target); }, true);
}

// Deletes a file that a step seen to succeed made outdated. Left behind, a copy of an old text
// would put that text back at the next start: worth every try.
inline bool Delete(const CString& path) {
    return WithTries([&] { return AfxDeleteFile(path) ? CFileStep::Done : CFileStep::Failed; },
                     true) == CFileStep::Done;
}
