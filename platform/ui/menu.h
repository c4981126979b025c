// Popup menus. TrackPopupMenu hands the menu tree, its owner and the screen point to the
// answer service: with TPM_RETURNCMD it returns the chosen id (0: dismissed) and sends
// nothing, otherwise a chosen id goes to the owner as WM_COMMAND.
#pragma once

#include <string>

#include "platform/ui/answer_service.h"
#include "platform/ui/ui_types.h"
#include "platform/win/export.h"

inline constexpr UINT TPM_LEFTALIGN = 0x0000;
inline constexpr UINT TPM_NONOTIFY = 0x0080;
inline constexpr UINT TPM_RETURNCMD = 0x0100;

ZEV_API HMENU CreatePopupMenu();
ZEV_API HMENU CreateMenu();
// `item` is the command id, or the submenu's handle with MF_POPUP.
ZEV_API BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR item, const std::string& text = {});
ZEV_API int GetMenuItemCount(HMENU menu);
ZEV_API BOOL DestroyMenu(HMENU menu);
ZEV_API BOOL IsMenu(HMENU menu);
ZEV_API UINT_PTR TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner,
                                const RECT* rect);
