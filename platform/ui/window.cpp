#include "platform/ui/window.h"

#include <algorithm>
#include <map>

#include "platform/ui/font.h"
#include "platform/ui/window_internal.h"
#include "platform/win/nocase.h"

namespace {

struct WindowTable {
    std::map<HWND, std::unique_ptr<WindowRecord>> windows;
    std::vector<HWND> order;  // creation order
    std::uintptr_t next = 0x10000;
    HWND focus = nullptr;
};

WindowTable& Table() {
    // Never destroyed: objects of other libraries may still use it while statics go away.
    static WindowTable& table = *new WindowTable;
    return table;
}

bool IsChildStyle(const WindowRecord& r) {
    return (r.style & WS_CHILD) != 0;
}

// Offset of a window's client origin on the screen.
POINT ScreenOrigin(HWND window) {
    POINT p;
    for (WindowRecord* r = FindWindowRecord(window); r;
         r = IsChildStyle(*r) ? FindWindowRecord(r->parent) : nullptr) {
        p.x += r->rect.left;
        p.y += r->rect.top;
    }
    return p;
}

void SendSize(HWND window) {
    if (WindowRecord* r = FindWindowRecord(window))
        SendMessage(window, WM_SIZE, SIZE_RESTORED,
                    MAKELPARAM(static_cast<WORD>(r->rect.Width()), static_cast<WORD>(r->rect.Height())));
}

void DestroyTree(HWND window, std::vector<HWND>& destroyed) {
    SendMessage(window, WM_DESTROY);
    destroyed.push_back(window);
    WindowRecord* r = FindWindowRecord(window);
    if (!r) return;
    const std::vector<HWND> children = r->children;
    for (HWND child : children) DestroyTree(child, destroyed);
}

}  // namespace

WindowRecord* FindWindowRecord(HWND window) {
    auto it = Table().windows.find(window);
    return it == Table().windows.end() ? nullptr : it->second.get();
}

std::vector<HWND> AllWindows() {
    return Table().order;
}

namespace {

std::vector<std::pair<std::string, WindowClassProc>>& RegisteredClasses() {
    static std::vector<std::pair<std::string, WindowClassProc>> classes;
    return classes;
}

}  // namespace

void RegisterWindowClass(const std::string& className, WindowClassProc proc) {
    for (auto& [name, known] : RegisteredClasses())
        if (EqualsNoCase(name, className)) {
            known = proc;
            return;
        }
    RegisteredClasses().emplace_back(className, proc);
}

WindowClassProc FindWindowClassProc(const std::string& className) {
    struct Class {
        const char* name;
        WindowClassProc proc;
    };
    static const Class kClasses[] = {
        {"#32770", DialogClassProc},
        {"Button", ButtonClassProc},
        {"Static", StaticClassProc},
        {"Edit", EditClassProc},
        {"ComboBox", ComboBoxClassProc},
        {"ListBox", ListBoxClassProc},
        {"SysTreeView32", TreeViewClassProc},
        {"SysListView32", ListViewClassProc},
        {"msctls_progress32", ProgressClassProc},
        {"RichTextbox", RichTextboxClassProc},
        {"SysTabControl32", TabClassProc},
        {"msctls_updown32", SpinClassProc},
    };
    for (const Class& c : kClasses)
        if (EqualsNoCase(c.name, className)) return c.proc;
    for (const auto& [name, proc] : RegisteredClasses())
        if (EqualsNoCase(name, className)) return proc;
    return DefWindowProc;  // a window of a class nobody registered: plain behaviour
}

HWND CreateWindowEx(DWORD exStyle, const std::string& className, const std::string& text, DWORD style,
                    const RECT& rect, HWND parent, UINT_PTR id, CWnd* object) {
    if (parent && !FindWindowRecord(parent)) parent = nullptr;
    if ((style & WS_CHILD) && !parent) return nullptr;
    WindowTable& t = Table();
    auto record = std::make_unique<WindowRecord>();
    HWND h = reinterpret_cast<HWND>(t.next);
    t.next += 0x10;
    record->handle = h;
    record->parent = parent;
    record->id = static_cast<int>(id);
    record->className = className;
    record->text = text;
    record->style = style & ~WS_VISIBLE;
    record->exStyle = exStyle;
    record->rect = rect;
    record->object = object;
    record->proc = FindWindowClassProc(className);
    t.windows[h] = std::move(record);
    t.order.push_back(h);
    if ((style & WS_CHILD) && parent) FindWindowRecord(parent)->children.push_back(h);
    if (object) object->m_hWnd = h;

    CREATESTRUCT cs{className, text,         style,         exStyle, rect.left,
                    rect.top,  rect.Width(), rect.Height(), parent,  id};
    if (SendMessage(h, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow(h);
        return nullptr;
    }
    if (!IsWindow(h)) return nullptr;
    SendSize(h);
    if (style & WS_VISIBLE) ShowWindow(h, SW_SHOW);
    return IsWindow(h) ? h : nullptr;
}

BOOL DestroyWindow(HWND window) {
    WindowRecord* r = FindWindowRecord(window);
    if (!r) return FALSE;
    WindowTable& t = Table();
    // Owned popups go first, as on the platform.
    for (HWND other : AllWindows()) {
        WindowRecord* o = FindWindowRecord(other);
        if (o && o->parent == window && !IsChildStyle(*o)) DestroyWindow(other);
    }
    if (t.focus && (t.focus == window || IsChild(window, t.focus))) t.focus = nullptr;
    std::vector<HWND> destroyed;
    DestroyTree(window, destroyed);
    for (HWND h : destroyed) SendMessage(h, WM_NCDESTROY);
    if (WindowRecord* p =
            FindWindowRecord(FindWindowRecord(window) ? FindWindowRecord(window)->parent : nullptr))
        std::erase(p->children, window);
    for (HWND h : destroyed) {
        ForgetTimersOf(h);
        auto it = t.windows.find(h);
        if (it == t.windows.end()) continue;
        std::unique_ptr<WindowRecord> gone = std::move(it->second);
        t.windows.erase(it);
        std::erase(t.order, h);
        if (gone->object) gone->object->m_hWnd = nullptr;
        if (gone->wrapper) gone->wrapper->m_hWnd = nullptr;
        CWnd* object = gone->object;
        gone.reset();
        if (object) object->PostNcDestroy();
    }
    return TRUE;
}

BOOL IsWindow(HWND window) {
    return window && FindWindowRecord(window) ? TRUE : FALSE;
}

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowRecord* r = FindWindowRecord(window);
    if (!r) return 0;
    if (r->object) return r->object->WindowProc(message, wParam, lParam);
    return r->proc(window, message, wParam, lParam);
}

LRESULT CallWindowClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowRecord* r = FindWindowRecord(window);
    return r ? r->proc(window, message, wParam, lParam) : 0;
}

LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowRecord* r = FindWindowRecord(window);
    if (!r) return 0;
    switch (message) {
        case WM_SETTEXT:
            r->text = TextIn(lParam);
            MarkDirty(*r);
            return TRUE;
        case WM_GETTEXT:
            return CopyOut(r->text, lParam);
        case WM_GETTEXTLENGTH:
            return static_cast<LRESULT>(r->text.size());
        case WM_SETFONT:
            r->font = reinterpret_cast<HFONT>(wParam);
            if (lParam) MarkDirty(*r);
            return 0;
        case WM_GETFONT:
            // Without a font of its own a window shows its dialog's font.
            for (WindowRecord* w = r; w; w = IsChildStyle(*w) ? FindWindowRecord(w->parent) : nullptr)
                if (w->font) return reinterpret_cast<LRESULT>(w->font);
            return reinterpret_cast<LRESULT>(GetDefaultGuiFont());
        case WM_HELP:
        case WM_CONTEXTMENU:
            // Unhandled help and context-menu requests go on to the parent.
            if (IsChildStyle(*r) && r->parent) return SendMessage(r->parent, message, wParam, lParam);
            return message == WM_HELP ? TRUE : 0;
        case WM_PAINT:
            r->dirty = false;
            r->dirtyWhole = false;
            r->update = RECT{};
            return 0;
        case WM_CLOSE:
            DestroyWindow(window);
            return 0;
        default:
            return 0;
    }
}

HWND GetParent(HWND window) {
    WindowRecord* r = FindWindowRecord(window);
    return r ? r->parent : nullptr;
}

HWND GetWindow(HWND window, UINT relation) {
    WindowRecord* r = FindWindowRecord(window);
    if (!r) return nullptr;
    if (relation == GW_CHILD) return r->children.empty() ? nullptr : r->children.front();
    if (relation == GW_OWNER) return IsChildStyle(*r) ? nullptr : r->parent;
    WindowRecord* p = IsChildStyle(*r) ? FindWindowRecord(r->parent) : nullptr;
    if (!p) return relation == GW_HWNDFIRST || relation == GW_HWNDLAST ? window : nullptr;
    const auto& siblings = p->children;
    auto it = std::find(siblings.begin(), siblings.end(), window);
    switch (relation) {
        case GW_HWNDFIRST:
            return siblings.front();
        case GW_HWNDLAST:
            return siblings.back();
        case GW_HWNDNEXT:
            return it + 1 < siblings.end() ? *(it + 1) : nullptr;
        case GW_HWNDPREV:
            return it > siblings.begin() ? *(it - 1) : nullptr;
        default:
            return nullptr;
    }
}

HWND GetDlgItem(HWND dialog, int id) {
    WindowRecord* r = FindWindowRecord(dialog);
    if (!r) return nullptr;
    for (HWND child : r->children)
        if (FindWindowRecord(child)->id == id) return child;
    return nullptr;
}

int GetDlgCtrlID(HWND window) {
    WindowRecord* r = FindWindowRecord(window);
    return r ? r->id : 0;
}

std::string GetClassName(HWND window) {
    WindowRecord* r = FindWindowRecord(window);
    return r ? r->className : std::string();
}

std::string GetWindowText(HWND window) {
    std::string text;
    SendMessage(window, WM_GETTEXT, 0, reinterpret_cast<LPARAM>(&text));
    return text;
}

BOOL SetWindowText(HWND window, const std::string& text) {
    return SendMessage(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str())) ? TRUE : FALSE;
}

DWORD GetWindowStyle(HWND window) {
    WindowRecord* r = FindWindowRecord(window);
    return r ? r->style : 0;
}

DWORD GetWindowExStyle(HWND window) {
    WindowRecord* r = FindWindowRecord(window);
    return r ? r->exStyle : 0;
}

void SetWindowStyle(HWND window, DWORD style, DWORD exStyle) {
    if (WindowRecord* r = FindWindowRecord(window)) {
        // Visibility and enabled state change only through ShowWindow and EnableWindow.
        r->style = (style & ~(WS_VISIBLE | WS_DISABLED)) | (r->style & (WS_VISIBLE | WS_DISABLED));
        r->exStyle = exStyle;
    }
}

BOOL ShowWindow(HWND window, int command) {
    WindowRecord* r = FindWindowRecord(window);
    if (!r) return FALSE;
    const bool wasVisible = (r->style & WS_VISIBLE) != 0;
    const bool show = command != SW_HIDE;
    if (show != wasVisible) {
        r->style ^= WS_VISIBLE;
        MarkDirty(*r);
        SendMessage(window, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
    }
    return wasVisible ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND window) {
    for (WindowRecord* r = FindWindowRecord(window); r;
         r = IsChildStyle(*r) ? FindWindowRecord(r->parent) : nullptr)
        if (!(r->style & WS_VISIBLE)) return FALSE;
    return IsWindow(window);
}

BOOL EnableWindow(HWND window, BOOL enable) {
    WindowRecord* r = FindWindowRecord(window);
    if (!r) return FALSE;
    const bool wasDisabled = (r->style & WS_DISABLED) != 0;
    if (wasDisabled == static_cast<bool>(enable)) {
        r->style ^= WS_DISABLED;
        MarkDirty(*r);
        SendMessage(window, WM_ENABLE, enable ? TRUE : FALSE, 0);
    }
    return wasDisabled ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND window) {
    WindowRecord* r = FindWindowRecord(window);
    return r && !(r->style & WS_DISABLED) ? TRUE : FALSE;
}

BOOL SetWindowPos(HWND window, int x, int y, int cx, int cy, UINT flags) {
    WindowRecord* r = FindWindowRecord(window);
    if (!r) return FALSE;
    RECT next = r->rect;
    if (!(flags & SWP_NOMOVE)) next = RECT{x, y, x + next.Width(), y + next.Height()};
    if (!(flags & SWP_NOSIZE)) next.right = next.left + cx, next.bottom = next.top + cy;
    const bool resized = next.Width() != r->rect.Width() || next.Height() != r->rect.Height();
    r->rect = next;
    MarkDirty(*r);
    if (resized) SendSize(window);
    if (flags & SWP_SHOWWINDOW) ShowWindow(window, SW_SHOW);
    if (flags & SWP_HIDEWINDOW) ShowWindow(window, SW_HIDE);
    return TRUE;
}

BOOL MoveWindow(HWND window, int x, int y, int cx, int cy, BOOL) {
    return SetWindowPos(window, x, y, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL GetWindowRect(HWND window, RECT* rect) {
    WindowRecord* r = FindWindowRecord(window);
    if (!r || !rect) return FALSE;
    const POINT origin = ScreenOrigin(window);
    *rect = RECT{origin.x, origin.y, origin.x + r->rect.Width(), origin.y + r->rect.Height()};
    return TRUE;
}

BOOL GetClientRect(HWND window, RECT* rect) {
    WindowRecord* r = FindWindowRecord(window);
    if (!r || !rect) return FALSE;
    *rect = RECT{0, 0, r->rect.Width(), r->rect.Height()};
    return TRUE;
}

BOOL ClientToScreen(HWND window, POINT* point) {
    if (!IsWindow(window) || !point) return FALSE;
    const POINT origin = ScreenOrigin(window);
    point->x += origin.x;
    point->y += origin.y;
    return TRUE;
}

BOOL ScreenToClient(HWND window, POINT* point) {
    if (!IsWindow(window) || !point) return FALSE;
    const POINT origin = ScreenOrigin(window);
    point->x -= origin.x;
    point->y -= origin.y;
    return TRUE;
}

HWND SetFocus(HWND window) {
    WindowTable& t = Table();
    const HWND old = t.focus;
    if (window && !IsWindow(window)) return old;
    if (old == window) return old;
    t.focus = window;
    if (old) SendMessage(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(window));
    if (window && t.focus == window) SendMessage(window, WM_SETFOCUS, reinterpret_cast<WPARAM>(old));
    return old;
}

HWND GetFocus() {
    return IsWindow(Table().focus) ? Table().focus : nullptr;
}

BOOL IsChild(HWND parent, HWND window) {
    for (WindowRecord* r = FindWindowRecord(window); r && IsChildStyle(*r); r = FindWindowRecord(r->parent))
        if (r->parent == parent) return TRUE;
    return FALSE;
}

HWND GetNextDlgTabItem(HWND dialog, HWND from, BOOL previous) {
    WindowRecord* d = FindWindowRecord(dialog);
    if (!d || d->children.empty()) return nullptr;
    const auto& ring = d->children;
    const int n = static_cast<int>(ring.size());
    auto at = std::find(ring.begin(), ring.end(), from);
    int start = at == ring.end() ? (previous ? 0 : n - 1) : static_cast<int>(at - ring.begin());
    for (int step = 1; step <= n; ++step) {
        const int i = ((start + (previous ? -step : step)) % n + n) % n;
        WindowRecord* c = FindWindowRecord(ring[i]);
        if ((c->style & WS_TABSTOP) && (c->style & WS_VISIBLE) && !(c->style & WS_DISABLED)) return ring[i];
    }
    return nullptr;
}

BOOL InvalidateRect(HWND window, const RECT* rect, BOOL) {
    WindowRecord* r = FindWindowRecord(window);
    if (!r) return FALSE;
    if (!rect) {
        MarkDirty(*r);
    } else if (rect->right > rect->left && rect->bottom > rect->top && !r->dirtyWhole) {
        if (!r->dirty || (r->update.right <= r->update.left || r->update.bottom <= r->update.top))
            r->update = *rect;
        else
            r->update =
                RECT{std::min(r->update.left, rect->left), std::min(r->update.top, rect->top),
                     std::max(r->update.right, rect->right), std::max(r->update.bottom, rect->bottom)};
        r->dirty = true;
    }
    return TRUE;
}

BOOL GetUpdateRect(HWND window, RECT* rect, BOOL) {
    WindowRecord* r = FindWindowRecord(window);
    if (!r || !r->dirty) {
        if (rect) *rect = RECT{};
        return FALSE;
    }
    if (rect) *rect = r->dirtyWhole ? RECT{0, 0, r->rect.Width(), r->rect.Height()} : r->update;
    return TRUE;
}

BOOL UpdateWindow(HWND window) {
    WindowRecord* r = FindWindowRecord(window);
    if (!r) return FALSE;
    if (r->dirty) SendMessage(window, WM_PAINT);
    return TRUE;
}

void PaintDirtyWindows() {
    // Painting may make or destroy windows (rich grid cells): walk a copy of the list.
    for (HWND h : AllWindows()) {
        WindowRecord* r = FindWindowRecord(h);
        if (r && r->dirty && IsWindowVisible(h)) SendMessage(h, WM_PAINT);
    }
}

BOOL IsWindowDirty(HWND window) {
    WindowRecord* r = FindWindowRecord(window);
    return r && r->dirty ? TRUE : FALSE;
}

HWND GetActiveWindow() {
    return nullptr;
}

LRESULT NotifyParent(HWND control, UINT code, NMHDR* header) {
    WindowRecord* r = FindWindowRecord(control);
    if (!r || !header) return 0;
    header->hwndFrom = control;
    header->idFrom = static_cast<UINT_PTR>(r->id);
    header->code = code;
    return SendMessage(r->parent, WM_NOTIFY, static_cast<WPARAM>(r->id), reinterpret_cast<LPARAM>(header));
}

void CommandParent(HWND control, UINT code) {
    WindowRecord* r = FindWindowRecord(control);
    if (r && r->parent)
        SendMessage(r->parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(r->id), static_cast<WORD>(code)),
                    reinterpret_cast<LPARAM>(control));
}
