/*
 * Turns test steps into the messages that a user's input would cause and answers the dialogs,
 * menus and pickers those steps open. Answers have to be queued before the action, because the
 * handlers set up in the constructor take them while that action is still running. Keys and mouse
 * events go through Deliver, list, tree and tab choices through ZUI_USER_ messages sent straight
 * to the control. The answer services lie outside the object and their handlers point back to it,
 * so a newer driver takes them over from an older one.
 */
#include "platform/ui/testing/ui_driver.h"

#include <algorithm>
#include <sstream>

#include "platform/ui/app.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/message_loop.h"
#include "platform/ui/tool_bar.h"
#include "platform/ui/tree_ctrl.h"
#include "platform/ui/window.h"
#include "platform/win/utf8.h"

namespace {

// The character a key produces, 0 for none; Ctrl with a letter gives its control
// character (Ctrl+A 1 … Ctrl+Z 26), as the key translation does.
UINT CharOf(UINT vk, bool ctrl) {
    if (ctrl) return vk >= 'A' && vk <= 'Z' ? vk - 'A' + 1 : 0;
    // Letters and digits fall to the default: Key('A') sends only key down and key up. Text is
    // entered with Type.
    switch (vk) {
        case VK_RETURN:
            return '\r';
        case VK_TAB:
            return '\t';
        case VK_ESCAPE:
            return 0x1B;
        case VK_BACK:
            return 0x08;
        case VK_SPACE:
            return ' ';
        default:
            return 0;
    }
}

HTREEITEM Child(HWND tree, HTREEITEM parent, UINT code) {
    return CUiDriver::TreeItem(tree, parent, code);
}

std::string ItemText(HWND tree, HTREEITEM item) {
    return CUiDriver::TreeItemText(tree, item);
}

void CollectPaths(HWND tree, HTREEITEM first, const std::string& prefix, std::vector<std::string>& out) {
    for (HTREEITEM h = first; h; h = Child(tree, h, TVGN_NEXT)) {
        // The top level has no prefix and so gets no leading backslash: a root "A" with a child
        // "B" gives "A" and then "A\B", the form FindPath accepts.
        const std::string path = prefix.empty() ? ItemText(tree, h) : prefix + "\\" + ItemText(tree, h);
        out.push_back(path);
        CollectPaths(tree, Child(tree, h, TVGN_CHILD), path, out);
    }
}

void DumpTree(HWND window, int depth, std::ostringstream& out) {
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << GetDlgCtrlID(window) << ' '
        << GetClassName(window) << " \"" << GetWindowText(window) << '"';
    // Looks at the window's own style, so a visible child of a hidden dialog is not marked itself.
    // A button one level down may read: 101 Button "OK" disabled.
    if (!(GetWindowStyle(window) & WS_VISIBLE)) out << " hidden";
    if (!IsWindowEnabled(window)) out << " disabled";
    out << '\n';
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        DumpTree(child, depth + 1, out);
}

}  // namespace

CUiDriver::CUiDriver() {
    // Has to come before the handlers are set, since a reset afterwards would remove them again.
    ResetAnswerServices();
    SetMessageBoxHandler([this](const MessageBoxRequest& request) {
        // Recorded before an answer is looked for, so Boxes() also lists boxes that no script
        // matched.
        m_boxes.push_back(request);
        // The first match in the order of adding wins. A repeating answer therefore hides later
        // ones for the same text for as long as the driver lives.
        for (auto it = m_boxAnswers.begin(); it != m_boxAnswers.end(); ++it)
            if (request.text.find(it->match) != std::string::npos) {
                // Copied out first, because erasing destroys the entry that the iterator points
                // to.
                const int answer = it->answer;
                if (!it->repeat) m_boxAnswers.erase(it);
                return answer;
            }
        return DefaultMessageBoxAnswer(request.type);
    });
    SetMenuHandler([this](const MenuRequest& request) -> UINT_PTR {
        m_shownMenus.push_back(request);
        // Each menu shown uses up one entry, even when its path is not among the items. A missing
        // path, a queued dismissal and an empty queue all answer 0, so no command is chosen.
        if (m_menus.empty()) return 0;
        const std::optional<std::string> path = m_menus.front();
        m_menus.erase(m_menus.begin());
        for (const MenuItemView& item : request.items)
            if (path && item.path == *path) return item.id;
        return 0;
    });
    SetFolderPickerHandler([this](const FolderPickerRequest&) -> std::optional<std::string> {
        if (m_folders.empty()) return std::nullopt;
        std::optional<std::string> folder = m_folders.front();
        m_folders.erase(m_folders.begin());
        return folder;
    });
    SetFileDialogHandler([this](const FileDialogRequest& request) -> std::optional<std::string> {
        m_fileDialogs.push_back(request);
        if (m_files.empty()) return std::nullopt;
        std::optional<std::string> path = m_files.front();
        m_files.erase(m_files.begin());
        // The act waits here until the dialog act handler runs. Both queues lose their front
        // together, which keeps each act with its path.
        m_currentAct = m_fileActs.front();
        m_fileActs.erase(m_fileActs.begin());
        return path;
    });
    SetFileDialogActHandler([this](CFileDialog& dialog) {
        // Taken into a local, so an act that opens another file dialog may overwrite m_currentAct
        // while it runs. An empty function tests false, and a dialog queued without an act skips
        // this.
        if (std::function<void(CFileDialog&)> act = std::move(m_currentAct)) act(dialog);
    });
}

CUiDriver::~CUiDriver() {
    // Hooks and handlers may refer to the driver or to objects of the test, so they have to go
    // before the members do. The modifier keys are released because key state outlives the driver.
    for (int id : m_pumpHooks) RemovePumpHook(id);
    for (int key : {VK_SHIFT, VK_CONTROL, VK_MENU}) SetKeyState(key, false);
    ResetAnswerServices();
}

HTREEITEM CUiDriver::TreeItem(HWND tree, HTREEITEM item, UINT code) {
    return reinterpret_cast<HTREEITEM>(
        SendMessage(tree, TVM_GETNEXTITEM, code, reinterpret_cast<LPARAM>(item)));
}

std::string CUiDriver::TreeItemText(HWND tree, HTREEITEM item) {
    // Zeroed, so that an item whose text cannot be read gives an empty string.
    char buffer[1024] = {};
    TVITEM tv;
    tv.mask = TVIF_TEXT | TVIF_HANDLE;
    tv.hItem = item;
    tv.pszText = buffer;
    tv.cchTextMax = sizeof buffer;
    SendMessage(tree, TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&tv));
    return buffer;
}

CDialog* CUiDriver::CurrentModal() {
    const std::vector<CDialog*> stack = GetModalStack();
    return stack.empty() ? nullptr : stack.back();
}

// The text of root itself is not compared. A child is tested before its own descendants, and those
// before its next sibling.
HWND CUiDriver::FindByText(HWND root, const std::string& text) {
    for (HWND child = GetWindow(root, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (GetWindowText(child) == text) return child;
        if (HWND found = FindByText(child, text)) return found;
    }
    return nullptr;
}

void CUiDriver::Deliver(MSG msg) {
    // A message taken by pre-translation is not dispatched: a Tab key used by the dialog manager
    // does not reach the focused control.
    if (!AfxPreTranslateMessage(&msg)) DispatchMessage(&msg);
}

void CUiDriver::PaintAll() {
    PaintDirtyWindows();
}

void CUiDriver::Focus(HWND window) {
    SetFocus(window);
    Pump();
}

void CUiDriver::Key(UINT vk, bool shift, bool ctrl, bool alt) {
    // The modifiers are set before the key goes out because TranslateAccelerator reads them with
    // GetKeyState, not from the message.
    SetKeyState(VK_SHIFT, shift);
    SetKeyState(VK_CONTROL, ctrl);
    SetKeyState(VK_MENU, alt);
    // One target for the whole key press, even if key down moves the focus. That handler may also
    // destroy the window, as Escape can in a dialog, hence the check before each further message.
    HWND target = GetFocus();
    Deliver(MSG{target, WM_KEYDOWN, vk, 1, 0, {}});
    if (const UINT ch = CharOf(vk, ctrl); ch && IsWindow(target)) Deliver(MSG{target, WM_CHAR, ch, 1, 0, {}});
    if (IsWindow(target)) Deliver(MSG{target, WM_KEYUP, vk, 1, 0, {}});
    // Released before pumping, so that waiting messages are not handled as if Shift, Ctrl or Alt
    // were still down.
    SetKeyState(VK_SHIFT, false);
    SetKeyState(VK_CONTROL, false);
    SetKeyState(VK_MENU, false);
    Pump();
}

void CUiDriver::Type(const std::string& text) {
    // The focus is read again for every character, so typing follows a control that passes the
    // focus on. Each code point is one WM_CHAR without key down or key up: "ä" arrives as the
    // single value 0xE4.
    for (char32_t cp : Utf8ToUtf32(text)) Deliver(MSG{GetFocus(), WM_CHAR, cp, 1, 0, {}});
    Pump();
}

void CUiDriver::Mouse(HWND window, UINT down, UINT up, std::optional<POINT> at) {
    if (!IsWindow(window)) return;
    PaintAll();
    RECT client;
    GetClientRect(window, &client);
    // The default for a client area of 100 by 40 is (50, 20). The message's lParam carries this
    // client point, while the cursor and the message's own point use screen coordinates.
    const POINT point = at ? *at : POINT{client.right / 2, client.bottom / 2};
    POINT screen = point;
    ClientToScreen(window, &screen);
    SetCursorPos(screen.x, screen.y);
    const LPARAM packed = MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y));
    // Disabled windows and windows of a disabled dialog take no mouse input.
    if (!IsWindowEnabled(window)) return;
    // A move passes 0 for down and WM_MOUSEMOVE as up, so only the second message goes out.
    if (down) Deliver(MSG{window, down, down == WM_RBUTTONDOWN ? MK_RBUTTON : MK_LBUTTON, packed, 0, screen});
    // The button-down handler may have closed the window.
    if (IsWindow(window)) Deliver(MSG{window, up, 0, packed, 0, screen});
    Pump();
}

void CUiDriver::Click(HWND window, std::optional<POINT> at) {
    Mouse(window, WM_LBUTTONDOWN, WM_LBUTTONUP, at);
}

void CUiDriver::DoubleClick(HWND window, std::optional<POINT> at) {
    // Gives the order Windows uses: down, up, double click, up. If the first click closes the
    // window, Mouse returns at once for the second.
    Click(window, at);
    Mouse(window, WM_LBUTTONDBLCLK, WM_LBUTTONUP, at);
}

void CUiDriver::RightClick(HWND window, std::optional<POINT> at) {
    Mouse(window, WM_RBUTTONDOWN, WM_RBUTTONUP, at);
}

void CUiDriver::MouseMove(HWND window, POINT at) {
    Mouse(window, 0, WM_MOUSEMOVE, at);
}

void CUiDriver::SetText(HWND edit, const std::string& text) {
    Focus(edit);
    // The range 0 to -1 selects the whole text, so the first typed character replaces it. An empty
    // text has no such character, and the Delete key clears the selection instead.
    SendMessage(edit, EM_SETSEL, 0, -1);
    if (text.empty())
        Key(VK_DELETE);
    else
        Type(text);
}

bool CUiDriver::Choose(HWND control, int index) {
    const bool ok = SendMessage(control, ZUI_USER_CHOOSE, static_cast<WPARAM>(index)) == 0;
    Pump();
    return ok;
}

bool CUiDriver::Choose(HWND control, const std::string& text) {
    // Combo and list boxes have separate search messages; a control of any other class is asked as
    // a list box. Starting at -1 searches from the first entry, and a negative result means no
    // match, so nothing is chosen.
    const bool combo = GetClassName(control) == "ComboBox";
    const LRESULT index = SendMessage(control, combo ? CB_FINDSTRINGEXACT : LB_FINDSTRINGEXACT,
                                      static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text.c_str()));
    return index >= 0 && Choose(control, static_cast<int>(index));
}

HTREEITEM CUiDriver::FindPath(HWND tree, const std::string& path) {
    HTREEITEM level = Child(tree, nullptr, TVGN_ROOT);
    HTREEITEM found = nullptr;
    std::size_t start = 0;
    // Takes one part per round. For "A\B" the parts start at 0 and 2, and start then becomes 4,
    // past the size of 3. The last part has no backslash after it, so min replaces npos with the
    // size. Among siblings with equal text the first is used.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('\\', start), path.size());
        const std::string part = path.substr(start, end - start);
        found = nullptr;
        for (HTREEITEM h = level; h; h = Child(tree, h, TVGN_NEXT))
            if (ItemText(tree, h) == part) {
                found = h;
                break;
            }
        if (!found) return nullptr;
        level = Child(tree, found, TVGN_CHILD);
        start = end + 1;
    }
    return found;
}

// True says that the item exists and was sent the selection, not that the tree accepted it.
bool CUiDriver::SelectPath(HWND tree, const std::string& path) {
    HTREEITEM item = FindPath(tree, path);
    if (!item) return false;
    PaintAll();
    SendMessage(tree, ZUI_USER_SELECT_ITEM, 0, reinterpret_cast<LPARAM>(item));
    Pump();
    return true;
}

bool CUiDriver::SelectItem(HWND listView, int index) {
    PaintAll();
    // Here non-zero means success, whereas Choose and SelectTab take 0 for it.
    const bool ok = SendMessage(listView, ZUI_USER_SELECT_ITEM, static_cast<WPARAM>(index)) != 0;
    Pump();
    return ok;
}

bool CUiDriver::DoubleClickPath(HWND tree, const std::string& path) {
    HTREEITEM item = FindPath(tree, path);
    if (!item) return false;
    PaintAll();
    SendMessage(tree, ZUI_USER_DBLCLK_ITEM, 0, reinterpret_cast<LPARAM>(item));
    Pump();
    return true;
}

bool CUiDriver::RightClickPath(HWND tree, const std::string& path) {
    HTREEITEM item = FindPath(tree, path);
    if (!item) return false;
    PaintAll();
    SendMessage(tree, ZUI_USER_RCLICK_ITEM, 0, reinterpret_cast<LPARAM>(item));
    Pump();
    return true;
}

bool CUiDriver::SelectTab(HWND tab, int index) {
    if (!IsWindow(tab)) return false;
    PaintAll();
    // A tab change that the parent refuses still gives true, since the click itself took place. To
    // see whether the page changed, ask the control for its selection.
    const bool ok =
        SendMessage(tab, ZUI_USER_SELECT_TAB, static_cast<WPARAM>(static_cast<INT_PTR>(index))) == 0;
    Pump();
    return ok;
}

void CUiDriver::Spin(HWND spin, int clicks) {
    const WPARAM arrow = static_cast<WPARAM>(static_cast<INT_PTR>(clicks > 0 ? 1 : -1));
    // Widened before negating, because the smallest int has no positive counterpart in int.
    const long long count = clicks < 0 ? -static_cast<long long>(clicks) : clicks;
    // Every click is painted, sent and pumped on its own, and any of them may close the window.
    for (long long i = 0; i < count && IsWindow(spin); ++i) {
        PaintAll();
        SendMessage(spin, ZUI_USER_SPIN, arrow);
        Pump();
    }
}

void CUiDriver::OnModal(int templateId, ModalScript script, bool repeat) {
    // Fills only the template id of the match; the overload below fills only the class name and
    // leaves the id 0.
    AddModalScript(ModalMatch{templateId, {}}, std::move(script), repeat);
}

void CUiDriver::OnModal(const std::string& className, ModalScript script, bool repeat) {
    AddModalScript(ModalMatch{0, className}, std::move(script), repeat);
}

void CUiDriver::OnMessageBox(const std::string& match, int answer, bool repeat) {
    m_boxAnswers.push_back({match, answer, repeat});
}

void CUiDriver::OnMenu(const std::string& path) {
    m_menus.emplace_back(path);
}
void CUiDriver::OnMenuDismiss() {
    m_menus.emplace_back(std::nullopt);
}
void CUiDriver::OnFolderPicker(std::optional<std::string> folder) {
    m_folders.push_back(std::move(folder));
}
void CUiDriver::OnFileDialog(std::optional<std::string> path) {
    OnFileDialog(std::move(path), {});
}
void CUiDriver::OnFileDialog(std::optional<std::string> path, std::function<void(CFileDialog&)> act) {
    // An entry goes into both lists even when there is no act. Otherwise a later act would run for
    // the wrong dialog.
    m_files.push_back(std::move(path));
    m_fileActs.push_back(std::move(act));
}

bool CUiDriver::ToolbarClick(HWND bar, UINT id) {
    // A window that is not a CToolBar gives null and so false. ClickButton pumps by itself, so no
    // Pump follows.
    auto* toolBar = dynamic_cast<CToolBar*>(CWnd::FromHandle(bar));
    return toolBar && toolBar->ClickButton(id);
}

std::string CUiDriver::ToolbarTip(HWND bar, UINT id, bool wide) {
    auto* toolBar = dynamic_cast<CToolBar*>(CWnd::FromHandle(bar));
    return toolBar ? toolBar->AskToolTip(id, wide) : std::string();
}
void CUiDriver::OnPump(std::function<void()> callback) {
    m_pumpHooks.push_back(AddPumpHook(std::move(callback)));
}

void CUiDriver::AdvanceTime(ULONGLONG ms) {
    AdvanceVirtualTime(ms);
    Pump();
}

void CUiDriver::Strict(std::function<void(const std::string&)> failure) {
    SetUnscriptedModalHandler(std::move(failure));
}

std::string CUiDriver::Dump(HWND root) {
    std::ostringstream out;
    if (IsWindow(root)) DumpTree(root, 0, out);
    return out.str();
}

std::vector<std::string> CUiDriver::TreePaths(HWND tree) {
    std::vector<std::string> out;
    CollectPaths(tree, Child(tree, nullptr, TVGN_ROOT), "", out);
    return out;
}
