// The steps of the atomic saves a call makes, watched through the file services' hooks.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/win/files.h"

// The steps of one save that reaches the disk: the file synced before the rename, the
// folder after it.
inline const std::vector<AtomicSaveStep> kOneDurableSave = {
    AtomicSaveStep::Begun,  AtomicSaveStep::Written, AtomicSaveStep::FileSynced,
    AtomicSaveStep::Linked, AtomicSaveStep::Renamed, AtomicSaveStep::FolderSynced};

inline std::vector<AtomicSaveStep> SaveStepsOf(const std::function<void()>& call) {
    std::vector<AtomicSaveStep> steps;
    AtomicSaveHooks previous = SetAtomicSaveHooks({false, [&steps](AtomicSaveStep step, const std::string&) {
                                                       steps.push_back(step);
                                                       return true;
                                                   }});
    call();
    SetAtomicSaveHooks(std::move(previous));
    return steps;
}
