// Internal records of the window model, shared by the library's sources only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/dc.h"
#include "platform/ui/window.h"

// The state a window class keeps for one window.
struct ControlState {
    virtual ~ControlState() = default;
};

struct WindowRecord {
    HWND handle = nullptr;
    HWND parent = nullptr;  // the parent of a child window, the owner of a popup
    std::vector<HWND> children;
    int id = 0;
    std::string className;
    std::string text;
    DWORD style = 0;
    DWORD exStyle = 0;
    RECT rect;
    HFONT font = nullptr;
    CWnd* object = nullptr;
    std::unique_ptr<CWnd> wrapper;
    WindowClassProc proc = nullptr;
    std::unique_ptr<ControlState> state;
    std::unique_ptr<CDC> dc;
    bool dirty = false;       // to be painted
    bool dirtyWhole = false;  // all of it, else only `update`
    RECT update;              // client coordinates
};

// Marks the whole window for the next paint.
inline void MarkDirty(WindowRecord& r) {
    r.dirty = true;
    r.dirtyWhole = true;
}

WindowRecord* FindWindowRecord(HWND window);
// Every live window, in creation order.
std::vector<HWND> AllWindows();

// The class's state of a window, made on first use.
template <class S>
S* StateOf(HWND window) {
    WindowRecord* r = FindWindowRecord(window);
    if (!r) return nullptr;
    if (!r->state) r->state = std::make_unique<S>();
    return static_cast<S*>(r->state.get());
}

// Window classes: a procedure per registered class name (case-insensitive).
WindowClassProc FindWindowClassProc(const std::string& className);

LRESULT DialogClassProc(HWND, UINT, WPARAM, LPARAM);
LRESULT ButtonClassProc(HWND, UINT, WPARAM, LPARAM);
LRESULT StaticClassProc(HWND, UINT, WPARAM, LPARAM);
LRESULT EditClassProc(HWND, UINT, WPARAM, LPARAM);
LRESULT ComboBoxClassProc(HWND, UINT, WPARAM, LPARAM);
LRESULT ListBoxClassProc(HWND, UINT, WPARAM, LPARAM);
LRESULT TreeViewClassProc(HWND, UINT, WPARAM, LPARAM);
LRESULT ListViewClassProc(HWND, UINT, WPARAM, LPARAM);
LRESULT ProgressClassProc(HWND, UINT, WPARAM, LPARAM);
LRESULT RichTextboxClassProc(HWND, UINT, WPARAM, LPARAM);
LRESULT TabClassProc(HWND, UINT, WPARAM, LPARAM);
LRESULT SpinClassProc(HWND, UINT, WPARAM, LPARAM);

// Timers of a destroyed window are dropped.
void ForgetTimersOf(HWND window);

// Text helpers for WM_GETTEXT-style messages (lParam: std::string*).
inline LRESULT CopyOut(const std::string& text, LPARAM lParam) {
    if (auto* out = reinterpret_cast<std::string*>(lParam)) *out = text;
    return static_cast<LRESULT>(text.size());
}
inline std::string TextIn(LPARAM lParam) {
    const char* s = reinterpret_cast<const char*>(lParam);
    return s ? std::string(s) : std::string();
}

// A radio button (plain or automatic).
bool IsRadio(HWND h);
