// The shell's folder picker, headless: a request (title, root folder, flags) goes to one
// replaceable handler that answers with a chosen folder or with "cancelled". Tests script
// the answer; by default the request is printed to standard error and cancelled. Every
// request is recorded in the answer service's event log.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/ui/ui_types.h"
#include "platform/win/export.h"
#include "platform/win/win_types.h"

inline constexpr UINT BIF_RETURNONLYFSDIRS = 0x0001;
inline constexpr UINT BIF_STATUSTEXT = 0x0004;
inline constexpr UINT BIF_RETURNFSANCESTORS = 0x0008;

struct FolderPickerRequest {
    HWND owner = nullptr;
    std::string title;
    std::string root;  // empty: the desktop
    UINT flags = 0;
};

// The chosen folder, or nullopt when the user cancelled.
using FolderPickerHandler = std::function<std::optional<std::string>(const FolderPickerRequest&)>;

// Installs a handler and returns the previous one; an empty handler restores the default.
ZEV_API FolderPickerHandler SetFolderPickerHandler(FolderPickerHandler handler);
ZEV_API std::optional<std::string> PickFolder(const FolderPickerRequest& request);
