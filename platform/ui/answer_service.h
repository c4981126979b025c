// The user-answer services: everything a user would see and answer (message boxes,
// popup menus, modal dialogs, the folder picker, file dialogs, timers fired) goes through
// here, is recorded in the event log, and is answered by a handler a test installs or by
// the default: a message box's default button, a dismissed menu, a cancelled picker or
// file dialog, and for a modal dialog its due timers and then Escape. Also the cursor and
// the clipboard. (The folder picker and the file dialog keep their handlers in
// folder_picker.h and file_dialog.h and log here.)
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/ui_types.h"
#include "platform/win/export.h"

class CDialog;

enum class UiEventKind { MessageBox, Menu, Modal, Timer, FolderPicker, WaitCursor, FileDialog };

struct UiEvent {
    UiEventKind kind;
    std::string caption;   // box caption, dialog class, window class of a timer, picker or file dialog title
    std::string text;      // box text, template id, timer id, chosen path or menu path
    long long answer = 0;  // button, command id, modal result, timer id
    bool scripted = false;
};

ZEV_API void RecordUiEvent(UiEvent event);
ZEV_API const std::vector<UiEvent>& GetUiEventLog();
ZEV_API void ClearUiEventLog();

// Scripts for modal dialogs, matched by template id and/or run-time class name (0 and
// empty match anything), one-shot unless repeating, first registered first.
using ModalScript = std::function<void(CDialog&)>;
struct ModalMatch {
    int templateId = 0;
    std::string className;
};
ZEV_API int AddModalScript(ModalMatch match, ModalScript script, bool repeat = false);
ZEV_API void RemoveModalScript(int id);
// The script for a dialog that starts a modal run, consumed when one-shot.
ZEV_API std::optional<ModalScript> TakeModalScript(int templateId, const char* className);
// Told about every modal run that had no script (strict tests fail there).
ZEV_API void SetUnscriptedModalHandler(std::function<void(const std::string&)> handler);
ZEV_API void ReportUnscriptedModal(const std::string& what);

// Popup menus: the items with their submenu paths ("Format\Fett").
inline constexpr UINT MF_STRING = 0x0000;
inline constexpr UINT MF_GRAYED = 0x0001;
inline constexpr UINT MF_CHECKED = 0x0008;
inline constexpr UINT MF_POPUP = 0x0010;
inline constexpr UINT MF_SEPARATOR = 0x0800;
struct MenuItemView {
    std::string path;
    UINT_PTR id = 0;
    UINT flags = 0;
};
struct MenuRequest {
    HWND owner = nullptr;
    POINT point;
    std::vector<MenuItemView> items;
};
using MenuHandler = std::function<UINT_PTR(const MenuRequest&)>;
ZEV_API MenuHandler SetMenuHandler(MenuHandler handler);
// The chosen command id, 0 when dismissed.
ZEV_API UINT_PTR AnswerMenu(const MenuRequest& request);

// Cursor: a position in screen coordinates that mouse actions set; the wait cursor is a
// counter.
ZEV_API BOOL GetCursorPos(POINT* point);
ZEV_API BOOL SetCursorPos(int x, int y);
ZEV_API void AfxBeginWaitCursor();
ZEV_API void AfxEndWaitCursor();
ZEV_API int AfxGetWaitCursorCount();

// Clipboard: plain text (UTF-8) and RTF.
ZEV_API void SetClipboardContents(const std::string& text, const std::string& rtf);
ZEV_API std::string GetClipboardText();
ZEV_API std::string GetClipboardRtf();

// Drops every handler and script, empties the log and the clipboard.
ZEV_API void ResetAnswerServices();
