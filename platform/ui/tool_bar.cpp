/*
 * Keeps a tool bar as a list of buttons and separators whose state lives in style bits, and passes
 * clicks and tool tip questions to the bar's parent window. CToolBarCtrl works on the same list,
 * finding buttons by command id, while the index methods of CToolBar count separators as well.
 * LoadToolBar and SetButtons replace the whole list, so checks and disabled states set earlier are
 * lost. The free functions stack bars down a window and turn key messages into WM_COMMAND.
 */
#include "platform/ui/tool_bar.h"

#include <algorithm>
#include <cwchar>

#include "platform/ui/message_loop.h"

namespace {

constexpr int kSeparatorWidth = 8;
constexpr int kButtonPadding = 7;

}  // namespace

// Changes one bit and keeps the others. Nothing is sent to the owner, unlike ClickButton. An id
// without a button gives FALSE.
BOOL CToolBarCtrl::CheckButton(int id, BOOL check) {
    auto* b = m_bar.Find(static_cast<UINT>(id));
    if (!b) return FALSE;
    b->style = check ? (b->style | TBBS_CHECKED) : (b->style & ~TBBS_CHECKED);
    return TRUE;
}
BOOL CToolBarCtrl::PressButton(int id, BOOL press) {
    auto* b = m_bar.Find(static_cast<UINT>(id));
    if (!b) return FALSE;
    b->style = press ? (b->style | TBBS_PRESSED) : (b->style & ~TBBS_PRESSED);
    return TRUE;
}
BOOL CToolBarCtrl::EnableButton(int id, BOOL enable) {
    auto* b = m_bar.Find(static_cast<UINT>(id));
    if (!b) return FALSE;
    // The bit has the opposite sense, so enabling clears it.
    b->style = enable ? (b->style & ~TBBS_DISABLED) : (b->style | TBBS_DISABLED);
    return TRUE;
}
BOOL CToolBarCtrl::IsButtonChecked(int id) const {
    const auto* b = static_cast<const CToolBar&>(m_bar).Find(static_cast<UINT>(id));
    return b && (b->style & TBBS_CHECKED) ? TRUE : FALSE;
}
BOOL CToolBarCtrl::IsButtonPressed(int id) const {
    const auto* b = static_cast<const CToolBar&>(m_bar).Find(static_cast<UINT>(id));
    return b && (b->style & TBBS_PRESSED) ? TRUE : FALSE;
}
BOOL CToolBarCtrl::IsButtonEnabled(int id) const {
    const auto* b = static_cast<const CToolBar&>(m_bar).Find(static_cast<UINT>(id));
    // An unknown id counts as not enabled, the same answer as for a disabled button.
    return b && !(b->style & TBBS_DISABLED) ? TRUE : FALSE;
}

CToolBar::CToolBar() : m_ctrl(*this) {}
CToolBar::~CToolBar() = default;

const CRuntimeClass* CToolBar::GetThisClass() {
    static const CRuntimeClass c{"CToolBar", CWnd::GetThisClass()};
    return &c;
}
const CRuntimeClass* CToolBar::GetRuntimeClass() const {
    return GetThisClass();
}

BOOL CToolBar::CreateEx(CWnd* parent, DWORD ctrlStyle, DWORD style, const RECT&, UINT id) {
    // The low 16 bits of style are the bar's own and are kept here; only the high 16 go to the
    // window, whose low half comes from ctrlStyle. The caller's rectangle is not used: the window
    // starts at the top left, and RepositionBars can place it later.
    m_dwBarStyle = style & 0xFFFF;
    return CWnd::CreateEx(0, "ToolbarWindow32", "", (style & 0xFFFF0000u) | WS_CHILD | (ctrlStyle & 0xFFFF),
                          RECT{0, 0, 100, m_buttonSize.cy + kButtonPadding}, parent, id);
}

BOOL CToolBar::LoadToolBar(UINT resourceId) {
    // An unknown resource returns before anything changes, so the old buttons and size stay.
    const ToolBarTemplate* bar = AfxFindToolBar(static_cast<int>(resourceId));
    if (!bar) return FALSE;
    m_buttonSize = bar->button;
    return SetButtons(bar->commands.data(), static_cast<int>(bar->commands.size()));
}

// Separators have no picture and store their width in the image field. Pictures are numbered over
// real buttons only: a button, a separator and a button get 0, 8 and 1.
BOOL CToolBar::SetButtons(const UINT* ids, int count) {
    m_buttons.clear();
    int image = 0;
    for (int i = 0; i < count; ++i) {
        if (ids[i] == ID_SEPARATOR)
            m_buttons.push_back({ID_SEPARATOR, TBBS_SEPARATOR, kSeparatorWidth});
        else
            m_buttons.push_back({ids[i], TBBS_BUTTON, image++});
    }
    return TRUE;
}

// Separators are skipped, and the first button with the id wins. The pointer leads into m_buttons
// and must not be kept across a call that rebuilds the list.
CToolBar::Button* CToolBar::Find(UINT id) {
    for (auto& b : m_buttons)
        if (b.id == id && !(b.style & TBBS_SEPARATOR)) return &b;
    return nullptr;
}
const CToolBar::Button* CToolBar::Find(UINT id) const {
    for (const auto& b : m_buttons)
        if (b.id == id && !(b.style & TBBS_SEPARATOR)) return &b;
    return nullptr;
}

int CToolBar::CommandToIndex(UINT id) const {
    // Separators are not skipped here, so ID_SEPARATOR gives the index of the first one.
    for (std::size_t i = 0; i < m_buttons.size(); ++i)
        if (m_buttons[i].id == id) return static_cast<int>(i);
    return -1;
}

UINT CToolBar::GetItemID(int index) const {
    return index >= 0 && index < GetCount() ? m_buttons[static_cast<std::size_t>(index)].id : 0;
}

void CToolBar::GetItemRect(int index, RECT* rect) const {
    if (!rect) return;
    int x = 0;
    // Clamped for the sum only: a negative index starts at 0, one past the end starts after the
    // last button. With buttons 16 wide, a button and a separator take 23 + 8, so index 2 starts
    // at 31.
    const int n = std::clamp(index, 0, GetCount());
    for (int i = 0; i < n; ++i) {
        const Button& b = m_buttons[static_cast<std::size_t>(i)];
        x += (b.style & TBBS_SEPARATOR) ? b.image : m_buttonSize.cx + kButtonPadding;
    }
    // An index outside the list gets the width of a plain button. The height leaves 2 free above
    // and below: buttons 15 high give a bar of 22 and a rectangle from 2 to 20.
    int width = m_buttonSize.cx + kButtonPadding;
    if (index >= 0 && index < GetCount() &&
        (m_buttons[static_cast<std::size_t>(index)].style & TBBS_SEPARATOR))
        width = m_buttons[static_cast<std::size_t>(index)].image;
    *rect = RECT{x, 2, x + width, 2 + m_buttonSize.cy + kButtonPadding - 4};
}

UINT CToolBar::GetButtonStyle(int index) const {
    return index >= 0 && index < GetCount() ? m_buttons[static_cast<std::size_t>(index)].style : 0;
}

void CToolBar::SetButtonStyle(int index, UINT style) {
    // Replaces all the bits, so a caller who wants to keep a check or a disabled state has to pass
    // it again.
    if (index >= 0 && index < GetCount()) m_buttons[static_cast<std::size_t>(index)].style = style;
}

void CToolBar::GetButtonInfo(int index, UINT& id, UINT& style, int& image) const {
    // The three outputs stay untouched for a bad index, so callers should give them values first.
    if (index < 0 || index >= GetCount()) return;
    const Button& b = m_buttons[static_cast<std::size_t>(index)];
    id = b.id;
    style = b.style;
    image = b.image;
}

void CToolBar::SetButtonInfo(int index, UINT id, UINT style, int image) {
    if (index < 0 || index >= GetCount()) return;
    // With TBBS_SEPARATOR in style, image is taken as the width by GetItemRect.
    m_buttons[static_cast<std::size_t>(index)] = Button{id, style, image};
}

BOOL CToolBar::ClickButton(UINT id) {
    Button* b = Find(id);
    if (!b || (b->style & TBBS_DISABLED) || !m_hWnd) return FALSE;
    // Toggled before the command is sent, so the owner's handler already sees the new state. b is
    // not used afterwards, because that handler may rebuild the buttons.
    if (b->style & TBBS_CHECKBOX) b->style ^= TBBS_CHECKED;
    ::SendMessage(::GetParent(m_hWnd), WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), 0),
                  reinterpret_cast<LPARAM>(m_hWnd));
    AfxPumpWaitingMessages();
    return TRUE;
}

std::string CToolBar::AskToolTip(UINT id, bool wide) {
    if (!m_hWnd) return {};
    HWND owner = ::GetParent(m_hWnd);
    if (!wide) {
        TOOLTIPTEXTA tip;
        tip.hdr.hwndFrom = m_hWnd;
        tip.hdr.idFrom = id;
        tip.hdr.code = TTN_NEEDTEXTA;
        ::SendMessage(owner, WM_NOTIFY, id, reinterpret_cast<LPARAM>(&tip));
        // The owner may point lpszText at its own string or fill szText; the pointer wins when
        // both are set.
        return tip.lpszText ? std::string(tip.lpszText) : std::string(tip.szText);
    }
    TOOLTIPTEXTW tip;
    tip.hdr.hwndFrom = m_hWnd;
    tip.hdr.idFrom = id;
    tip.hdr.code = TTN_NEEDTEXTW;
    ::SendMessage(owner, WM_NOTIFY, id, reinterpret_cast<LPARAM>(&tip));
    // The wide text holds one character per code point; back to UTF-8.
    std::string out;
    // Encodes each character by its size: 0xE4 becomes the bytes C3 A4, and 0x20AC becomes E2 82
    // AC.
    for (const wchar_t* p = tip.lpszText ? tip.lpszText : tip.szText; *p; ++p) {
        const auto cp = static_cast<unsigned long>(*p);
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | ((cp >> 12) & 0x0F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

LRESULT CToolBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Commands that reach the bar (accelerators, hosted controls) belong to its owner.
    if ((message == WM_COMMAND || message == WM_NOTIFY) && m_hWnd && ::GetParent(m_hWnd))
        return ::SendMessage(::GetParent(m_hWnd), message, wParam, lParam);
    // Also takes commands and notifications when the bar has no parent to pass them to.
    return CWnd::WindowProc(message, wParam, lParam);
}

void RepositionBars(CWnd* parent, UINT first, UINT last) {
    if (!parent || !parent->m_hWnd) return;
    RECT client;
    parent->GetClientRect(&client);
    int y = 0;
    // Places the direct children whose ids lie in first to last, both included, in their window
    // order. Heights of 26 and 22 put the bars at 0 and 26, and the next would start at 48.
    // Windows that are no CToolBar get a height of 22.
    for (HWND h = ::GetWindow(parent->m_hWnd, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
        const auto id = static_cast<UINT>(::GetDlgCtrlID(h));
        if (id < first || id > last) continue;
        auto* bar = dynamic_cast<CToolBar*>(CWnd::FromHandle(h));
        const int height = bar ? bar->GetBarHeight() : 22;
        ::MoveWindow(h, 0, y, client.right - client.left, height, TRUE);
        y += height;
    }
}

HACCEL LoadAccelerators(int id) {
    return AfxFindAccelerators(id);
}

// A result of 1 means the key was used up, and the caller must not dispatch the message as well.
int TranslateAccelerator(HWND window, HACCEL table, MSG* msg) {
    if (!table || !msg || !IsWindow(window)) return 0;
    if (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN) return 0;
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    const bool ctrl = GetKeyState(VK_CONTROL) < 0;
    const bool alt = GetKeyState(VK_MENU) < 0;
    for (const ACCEL& a : *table) {
        if (a.key != msg->wParam) continue;
        // All three modifiers have to agree, so Ctrl+Shift+S does not trigger an entry for Ctrl+S.
        // The first matching entry ends the search.
        if (((a.fVirt & FSHIFT) != 0) != shift || ((a.fVirt & FCONTROL) != 0) != ctrl ||
            ((a.fVirt & FALT) != 0) != alt)
            continue;
        ::SendMessage(window, WM_COMMAND, MAKEWPARAM(a.cmd, 1), 0);
        return 1;
    }
    return 0;
}
