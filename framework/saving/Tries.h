#pragma once

#include "framework/FileSystem.h"
#include "framework/Process.h"
#include "framework/saving/Saving.h"

// What a step is tried again for: while another program holds the file or the system refuses it
// for now (a virus scanner, an indexer), or while it fails in any way (a flaky drive too).
enum class CRetry { WhileHeld, OnAnyFailure };

// Takes a step up to AFX_REPLACE_ATTEMPTS times, AFX_REPLACE_RETRY_DELAY milliseconds apart,
// while it fails as `retry` says. The result of the last try.
template <class Step> CFileStep WithTries(Step step, CRetry retry) {
    CFileStep result = CFileStep::Failed;
    for (int attempt = 1; attempt <= AFX_REPLACE_ATTEMPTS; ++attempt) {
        result = step();
        const bool held = result == CFileStep::Held || result == CFileStep::Denied;
        if (result == CFileStep::Done || (retry == CRetry::WhileHeld && !held)) {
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
    return WithTries([&] { return AfxMoveToFreePath(aside, target); }, CRetry::OnAnyFailure);
}

// Deletes a file that a step seen to succeed made outdated. Left behind, a copy of an old text
// would put that text back at the next start: worth every try.
inline bool DeleteOutdated(const CString& path) {
    return WithTries([&] { return AfxDeleteFile(path) ? CFileStep::Done : CFileStep::Failed; },
                     CRetry::OnAnyFailure) == CFileStep::Done;
}
