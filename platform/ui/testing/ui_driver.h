// Drives pages as a user would, for tests. Keys and mouse clicks become messages that run
// through the application's pre-translation chain (dialog manager included) and are then
// dispatched; choosing a list entry or selecting a tree item changes the control as the
// user's action would, with exactly the notifications a user's action sends. After every
// action the waiting messages are pumped; before every mouse action dirty windows are
// painted. Scripts answer modal dialogs, message boxes, menus, the folder picker and file
// dialogs.
//
// A driver resets the answer services when it is made and when it goes away.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/answer_service.h"
#include "platform/ui/dialog.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/folder_picker.h"
#include "platform/ui/message_box.h"
#include "platform/ui/message_loop.h"

class CUiDriver {
public:
    CUiDriver();
    ~CUiDriver();
    CUiDriver(const CUiDriver&) = delete;
    CUiDriver& operator=(const CUiDriver&) = delete;

    // Finding windows.
    static HWND Item(HWND dialog, int id) { return GetDlgItem(dialog, id); }
    static CDialog* CurrentModal();
    // The first descendant (depth first) whose text equals `text`.
    static HWND FindByText(HWND root, const std::string& text);

    // Actions.
    void Focus(HWND window);
    void Key(UINT vk, bool shift = false, bool ctrl = false, bool alt = false);
    void Type(const std::string& text);
    // Mouse actions at a point of the window's client area (default: its centre).
    void Click(HWND window, std::optional<POINT> at = std::nullopt);
    void DoubleClick(HWND window, std::optional<POINT> at = std::nullopt);
    void RightClick(HWND window, std::optional<POINT> at = std::nullopt);
    void MouseMove(HWND window, POINT at);
    // Focus, select all, type.
    void SetText(HWND edit, const std::string& text);
    // A user's pick in a combo or list box; FALSE when there is no such entry.
    bool Choose(HWND control, int index);
    bool Choose(HWND control, const std::string& text);
    // A user's selection, double click or right click of the item at "A\B".
    bool SelectPath(HWND tree, const std::string& path);
    bool DoubleClickPath(HWND tree, const std::string& path);
    bool RightClickPath(HWND tree, const std::string& path);
    // A user's click on the item at `index` of a list view; FALSE when there is none.
    bool SelectItem(HWND listView, int index);
    // A user's click on a tab (TCN_SELCHANGING, TCN_SELCHANGE); FALSE when there is no such
    // tab or the control takes no input.
    bool SelectTab(HWND tab, int index);
    // Clicks on a spin control's arrows: up for positive counts, down for negative ones.
    void Spin(HWND spin, int clicks);

    // Scripts and services.
    void OnModal(int templateId, ModalScript script, bool repeat = false);
    void OnModal(const std::string& className, ModalScript script, bool repeat = false);
    // The next box whose text contains `match` (empty: any) gets `answer`.
    void OnMessageBox(const std::string& match, int answer, bool repeat = false);
    // The next menu chooses the item with this path ("Format\Fett"), or is dismissed.
    void OnMenu(const std::string& path);
    void OnMenuDismiss();
    // The next folder picker chooses this folder, or is cancelled (nullopt).
    void OnFolderPicker(std::optional<std::string> folder);
    // The next file dialog chooses this path (relative: to its initial folder), or is
    // cancelled (nullopt).
    void OnFileDialog(std::optional<std::string> path);
    // As above for a customised dialog; `act` runs between selecting and confirming.
    void OnFileDialog(std::optional<std::string> path, std::function<void(CFileDialog&)> act);

    // Tool bars: a user's click on the button of a command (FALSE when there is none or it
    // is disabled), and the tool tip its owner gives.
    static bool ToolbarClick(HWND bar, UINT id);
    static std::string ToolbarTip(HWND bar, UINT id, bool wide = false);
    // Runs `callback` at the start of every pump round.
    void OnPump(std::function<void()> callback);
    // Moves the virtual clock and pumps (due timers fire).
    void AdvanceTime(ULONGLONG ms);
    int Pump() { return AfxPumpWaitingMessages(); }
    // Paints every marked window, as the pump does before a mouse action.
    static void PaintAll();
    // Delivers a message as input: through the pre-translation chain, then dispatched.
    static void Deliver(MSG msg);
    // Every modal run without a script is reported to `failure`.
    void Strict(std::function<void(const std::string&)> failure);

    // Observations.
    const std::vector<UiEvent>& Log() const { return GetUiEventLog(); }
    const std::vector<MessageBoxRequest>& Boxes() const { return m_boxes; }
    // Every popup menu shown, with its items.
    const std::vector<MenuRequest>& Menus() const { return m_shownMenus; }
    // Every file dialog asked, with its title, filters and folders.
    const std::vector<FileDialogRequest>& FileDialogs() const { return m_fileDialogs; }
    // One line per window: indentation by depth, id, class, "text", and hidden/disabled.
    static std::string Dump(HWND root);
    static HTREEITEM FindPath(HWND tree, const std::string& path);
    // The item related to `item` by a TVGN_ code (the root for null), and an item's text.
    static HTREEITEM TreeItem(HWND tree, HTREEITEM item, UINT code);
    static std::string TreeItemText(HWND tree, HTREEITEM item);
    // Every item's path, in pre-order.
    static std::vector<std::string> TreePaths(HWND tree);

private:
    // `down` 0: no button goes down (a move).
    void Mouse(HWND window, UINT down, UINT up, std::optional<POINT> at);

    struct BoxAnswer {
        std::string match;
        int answer;
        bool repeat;
    };
    std::vector<BoxAnswer> m_boxAnswers;
    std::vector<MessageBoxRequest> m_boxes;
    std::vector<MenuRequest> m_shownMenus;
    std::vector<std::optional<std::string>> m_menus;
    std::vector<std::optional<std::string>> m_folders;
    std::vector<std::optional<std::string>> m_files;
    std::vector<std::function<void(CFileDialog&)>> m_fileActs;
    std::function<void(CFileDialog&)> m_currentAct;
    std::vector<FileDialogRequest> m_fileDialogs;
    std::vector<int> m_pumpHooks;
};
