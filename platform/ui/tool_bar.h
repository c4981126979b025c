// Tool bars with tool tips, and accelerator tables. A tool bar is a child window that
// lays its buttons out left to right from a tool-bar resource (command ids, 0 for a
// separator); a click on an enabled button toggles a check button and sends WM_COMMAND
// with the button's id to the bar's owner (its parent). Tool tips are asked of the owner
// with WM_NOTIFY TTN_NEEDTEXTA / TTN_NEEDTEXTW. A separator may be widened to host a
// control (a combo box) in its place. Bars with ids in the control-bar range are stacked
// at the top of their parent by RepositionBars.
//
// Accelerator tables come from the resource registry; TranslateAccelerator turns a
// matching key-down into WM_COMMAND(command, 1) to the given window.
//
// Not here: docking, floating, customising and drawing of the bars; images are never shown.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/resources.h"
#include "platform/ui/window.h"
#include "platform/win/export.h"

// Button styles of a bar.
inline constexpr UINT TBBS_BUTTON = 0x0000;
inline constexpr UINT TBBS_SEPARATOR = 0x0001;
inline constexpr UINT TBBS_CHECKBOX = 0x0002;
inline constexpr UINT TBBS_CHECKED = 0x0100;
inline constexpr UINT TBBS_PRESSED = 0x0200;
inline constexpr UINT TBBS_DISABLED = 0x0400;
inline constexpr UINT ID_SEPARATOR = 0;
// Bar and control styles.
inline constexpr DWORD TBSTYLE_FLAT = 0x0800;
inline constexpr DWORD CBRS_ALIGN_TOP = 0x1000;
inline constexpr DWORD CBRS_TOOLTIPS = 0x0010;
inline constexpr DWORD CBRS_FLYBY = 0x0800;
inline constexpr DWORD CBRS_SIZE_DYNAMIC = 0x0400;
inline constexpr DWORD CBRS_TOP = CBRS_ALIGN_TOP;
// The control-bar ids.
inline constexpr UINT AFX_IDW_TOOLBAR = 0xE800;
inline constexpr UINT AFX_IDW_CONTROLBAR_FIRST = 0xE800;
inline constexpr UINT AFX_IDW_CONTROLBAR_LAST = 0xE8FF;

// Tool-tip text requests.
inline constexpr UINT TTN_NEEDTEXTA = static_cast<UINT>(-520);
inline constexpr UINT TTN_NEEDTEXTW = static_cast<UINT>(-530);
inline constexpr UINT TTF_IDISHWND = 0x0001;
struct TOOLTIPTEXTA {
    NMHDR hdr;
    const char* lpszText = nullptr;
    char szText[80] = {};
    void* hinst = nullptr;
    UINT uFlags = 0;
    LPARAM lParam = 0;
};
struct TOOLTIPTEXTW {
    NMHDR hdr;
    const wchar_t* lpszText = nullptr;
    wchar_t szText[80] = {};
    void* hinst = nullptr;
    UINT uFlags = 0;
    LPARAM lParam = 0;
};

class CToolBar;

// The button states of a bar, by command id.
class ZEV_API CToolBarCtrl {
public:
    explicit CToolBarCtrl(CToolBar& bar) : m_bar(bar) {}
    BOOL CheckButton(int id, BOOL check = TRUE);
    BOOL PressButton(int id, BOOL press = TRUE);
    BOOL EnableButton(int id, BOOL enable = TRUE);
    BOOL IsButtonChecked(int id) const;
    BOOL IsButtonPressed(int id) const;
    BOOL IsButtonEnabled(int id) const;

private:
    CToolBar& m_bar;
};

class ZEV_API CToolBar : public CWnd {
public:
    CToolBar();
    ~CToolBar() override;

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    using CWnd::CreateEx;
    BOOL CreateEx(CWnd* parent, DWORD ctrlStyle, DWORD style, const RECT& borders = RECT{0, 0, 0, 0},
                  UINT id = AFX_IDW_TOOLBAR);
    // FALSE when no table holds the bar.
    BOOL LoadToolBar(UINT resourceId);
    BOOL SetButtons(const UINT* ids, int count);
    void SetBarStyle(DWORD style) { m_dwBarStyle = style; }
    DWORD GetBarStyle() const { return m_dwBarStyle; }

    int GetCount() const { return static_cast<int>(m_buttons.size()); }
    // The index of the button with the command id, -1 when none.
    int CommandToIndex(UINT id) const;
    UINT GetItemID(int index) const;
    // Button rectangle in the bar's client coordinates.
    void GetItemRect(int index, RECT* rect) const;
    UINT GetButtonStyle(int index) const;
    void SetButtonStyle(int index, UINT style);
    void GetButtonInfo(int index, UINT& id, UINT& style, int& image) const;
    // A separator's `image` is its width in pixels.
    void SetButtonInfo(int index, UINT id, UINT style, int image);
    CToolBarCtrl& GetToolBarCtrl() { return m_ctrl; }

    // What a user's click does: toggles a check button, then WM_COMMAND to the owner.
    // FALSE for a missing, separator or disabled button.
    BOOL ClickButton(UINT id);
    // The owner's tool tip for the button (TTN_NEEDTEXTA, or TTN_NEEDTEXTW when wide).
    std::string AskToolTip(UINT id, bool wide = false);

    // The height of the bar's row of buttons.
    int GetBarHeight() const { return m_buttonSize.cy + 7; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    friend class CToolBarCtrl;
    struct Button {
        UINT id = 0;
        UINT style = TBBS_BUTTON;
        int image = 0;  // image index, or a separator's width
    };
    Button* Find(UINT id);
    const Button* Find(UINT id) const;

    std::vector<Button> m_buttons;
    SIZE m_buttonSize{16, 15};
    DWORD m_dwBarStyle = 0;
    CToolBarCtrl m_ctrl;
};

// Stacks the parent's child bars with ids in [first, last] at its top, full width.
ZEV_API void RepositionBars(CWnd* parent, UINT first, UINT last);

using HACCEL = const std::vector<ACCEL>*;
// The accelerator table of a resource id; none when no table holds it.
ZEV_API HACCEL LoadAccelerators(int id);
// TRUE when the key-down message matches an entry of the table (Shift, Ctrl and Alt as
// GetKeyState reports them); the command is then sent to `window`.
ZEV_API int TranslateAccelerator(HWND window, HACCEL table, MSG* msg);
