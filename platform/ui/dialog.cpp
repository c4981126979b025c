/*
 * Builds dialogs from templates, runs the modal ones and gives keys their dialog meaning. Create
 * and DoModal share CreateFromTemplate; Create returns with the dialog live, whereas DoModal runs
 * a script or presses Escape and destroys the window before returning, without pumping a message
 * loop itself. Keys come through PreTranslateMessage to IsDialogMessage, which turns them into
 * focus moves or WM_COMMAND. IDOK and IDCANCEL clicks that nobody else handles reach OnOK and
 * OnCancel through OnCmdMsg, and those finish in EndDialog.
 */
#include "platform/ui/dialog.h"

#include <algorithm>

#include "platform/ui/answer_service.h"
#include "platform/ui/app.h"
#include "platform/ui/font.h"
#include "platform/ui/message_box.h"
#include "platform/ui/message_loop.h"
#include "platform/ui/resources.h"
#include "platform/ui/window_internal.h"

namespace {

std::vector<CDialog*>& ModalStack() {
    static std::vector<CDialog*> stack;
    return stack;
}

RECT ToPixels(short x, short y, short cx, short cy) {
    // Width and height are converted separately and then added to the converted corner, so
    // controls of equal template size get equal pixel size wherever they stand.
    const LONG left = DialogUnitsToPixelsX(x), top = DialogUnitsToPixelsY(y);
    return RECT{left, top, left + DialogUnitsToPixelsX(cx), top + DialogUnitsToPixelsY(cy)};
}

// Arrow keys inside an auto radio group move to the next radio of the group and check it.
bool MoveInRadioGroup(HWND focus, bool forward) {
    // False means the arrow key is not for this function and the caller dispatches it; from here
    // on the key counts as used, even if nothing moves.
    if (!IsRadio(focus)) return false;
    std::vector<HWND> group;
    HWND start = focus;
    // Goes back to the control that opens the group, or to the first sibling when none carries
    // WS_GROUP.
    while (!(GetWindowStyle(start) & WS_GROUP) && GetWindow(start, GW_HWNDPREV))
        start = GetWindow(start, GW_HWNDPREV);
    for (HWND h = start; h; h = GetWindow(h, GW_HWNDNEXT)) {
        if (h != start && (GetWindowStyle(h) & WS_GROUP)) break;
        // Hidden and disabled radios are left out, so the arrows jump over them.
        if (IsRadio(h) && IsWindowVisible(h) && IsWindowEnabled(h)) group.push_back(h);
    }
    auto it = std::find(group.begin(), group.end(), focus);
    if (it == group.end() || group.size() < 2) return true;
    const std::size_t i = static_cast<std::size_t>(it - group.begin());
    // Adding size - 1 steps back without an unsigned value going below zero: from index 0 of 3, (0
    // + 2) % 3 is 2, the last radio.
    HWND next = group[(i + (forward ? 1 : group.size() - 1)) % group.size()];
    SetFocus(next);
    SendMessage(next, BM_CLICK);
    return true;
}

}  // namespace

LRESULT DialogClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CLOSE:
            // Closing the window takes the same way as the Cancel button, so an OnCancel that does
            // not end the dialog also keeps it open. The message is not passed on to
            // DefWindowProc.
            SendMessage(window, WM_COMMAND, MAKEWPARAM(2 /* IDCANCEL */, 0), 0);
            return 0;
        case DM_GETDEFID:
            return MAKELPARAM(static_cast<WORD>(GetDefaultButtonId(window)), DC_HASDEFID);
        default:
            return DefWindowProc(window, message, wParam, lParam);
    }
}

int GetDefaultButtonId(HWND dialog) {
    WindowRecord* d = FindWindowRecord(dialog);
    if (d)
        for (HWND child : d->children)
            if (GetClassName(child) == "Button" &&
                (GetWindowStyle(child) & BS_TYPEMASK) == BS_DEFPUSHBUTTON && IsWindowVisible(child) &&
                IsWindowEnabled(child))
                return GetDlgCtrlID(child);
    return IDOK;
}

BOOL IsDialogMessage(HWND dialog, MSG* msg) {
    if (!msg || !IsWindow(dialog) || (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd))) return FALSE;
    if (msg->message != WM_KEYDOWN && msg->message != WM_CHAR) {
        // TRUE tells the caller that the message is done with, so other messages for the dialog
        // have to be dispatched here.
        DispatchMessage(msg);
        return TRUE;
    }
    // The message itself goes along in lParam, so a control can claim one particular key.
    // EditDlgCode does so for Enter with DLGC_WANTMESSAGE, which in Win32 has the same value as
    // DLGC_WANTALLKEYS.
    const UINT code =
        static_cast<UINT>(SendMessage(msg->hwnd, WM_GETDLGCODE, msg->wParam, reinterpret_cast<LPARAM>(msg)));
    // The key stays unhandled here, which leaves it to the caller to dispatch it to the control.
    if (code & DLGC_WANTALLKEYS) return FALSE;
    const UINT key = static_cast<UINT>(msg->wParam);
    if (msg->message == WM_CHAR) {
        // The characters of the dialog keys are eaten; the rest go to the control.
        if (key == '\t' || key == '\r' || key == 0x1B) return TRUE;
        DispatchMessage(msg);
        return TRUE;
    }
    switch (key) {
        case VK_TAB:
            // Leaving the switch leads to the DispatchMessage at the end, which hands the key to
            // the control.
            if (code & DLGC_WANTTAB) break;
            if (HWND next = GetNextDlgTabItem(dialog, GetFocus(), GetKeyState(VK_SHIFT) < 0)) SetFocus(next);
            return TRUE;
        case VK_RETURN: {
            // A control that reports itself as the default push button is pressed itself;
            // otherwise the dialog's default button is looked up.
            const int id = (code & DLGC_DEFPUSHBUTTON) ? GetDlgCtrlID(msg->hwnd) : GetDefaultButtonId(dialog);
            // The command is sent even when no control has this id, with a null handle, so Enter
            // reaches OnOK in a dialog without an OK button.
            SendMessage(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED),
                        reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
            return TRUE;
        }
        case VK_ESCAPE:
            SendMessage(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                        reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDCANCEL)));
            return TRUE;
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN:
            if (code & DLGC_WANTARROWS) break;
            if (MoveInRadioGroup(msg->hwnd, key == VK_RIGHT || key == VK_DOWN)) return TRUE;
            break;
        case VK_F1: {
            HWND target = GetFocus() ? GetFocus() : dialog;
            HELPINFO info;
            info.iCtrlId = GetDlgCtrlID(target);
            info.hItemHandle = target;
            // info lives on the stack, which is enough because SendMessage returns only after the
            // handler has run.
            SendMessage(target, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
            return TRUE;
        }
        default:
            break;
    }
    DispatchMessage(msg);
    return TRUE;
}

std::vector<CDialog*> GetModalStack() {
    return ModalStack();
}

CDialog::CDialog() = default;

CDialog::CDialog(UINT templateId, CWnd* parent) : m_nIDTemplate(templateId), m_pParentWnd(parent) {}

CDialog::~CDialog() {
    // Takes the object off the stack if it goes away during its modal run; otherwise there is
    // nothing to erase.
    std::erase(ModalStack(), this);
}

const CRuntimeClass* CDialog::GetThisClass() {
    static const CRuntimeClass c{"CDialog", CWnd::GetThisClass()};
    return &c;
}
const CRuntimeClass* CDialog::GetRuntimeClass() const {
    return GetThisClass();
}

BOOL CDialog::CreateFromTemplate(const DialogTemplate& dialog, HWND parent, bool modal) {
    // The dialog is created hidden whatever the template says and is shown only after its controls
    // exist and WM_INITDIALOG has run.
    const DWORD style = (dialog.style & ~WS_VISIBLE) | (modal ? WS_POPUP : 0);
    const RECT rect = ToPixels(0, 0, dialog.cx, dialog.cy);
    if (!::CreateWindowEx(0, "#32770", dialog.caption, style, rect, parent, 0, this)) return FALSE;
    HFONT font = GetTemplateFont(dialog.fontFace, dialog.fontSize);
    ::SendMessage(m_hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    for (const DlgItemTemplate& item : dialog.items) {
        HWND control = ::CreateWindowEx(0, item.className, item.text, item.style | WS_CHILD,
                                        ToPixels(item.x, item.y, item.cx, item.cy), m_hWnd,
                                        static_cast<UINT_PTR>(item.id));
        // A control that cannot be created is skipped and the rest of the dialog is still built.
        if (!control) continue;
        ::SendMessage(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        if (item.image)
            ::SendMessage(control, STM_SETIMAGE, IMAGE_BITMAP,
                          reinterpret_cast<LPARAM>(AfxLoadBitmap(item.image)));
    }
    // WM_INITDIALOG may destroy the window, so the handle is kept in a local to ask afterwards
    // whether it still exists.
    const HWND self = m_hWnd;
    const LRESULT focusDefault = ::SendMessage(self, WM_INITDIALOG, 0, 0);
    if (!IsWindow(self)) return FALSE;
    // A handler that returns FALSE has dealt with the focus itself. Even after TRUE, a focus that
    // is already set somewhere is left alone.
    if (focusDefault && !GetFocus())
        if (HWND first = ::GetNextDlgTabItem(self, nullptr, FALSE)) ::SetFocus(first);
    if (dialog.style & WS_VISIBLE) ShowWindow(SW_SHOW);
    return TRUE;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
    m_nIDTemplate = templateId;
    m_pParentWnd = parent;
    const DialogTemplate* dialog = AfxFindDialogTemplate(static_cast<int>(templateId));
    if (!dialog || m_hWnd) return FALSE;
    m_bModal = false;
    return CreateFromTemplate(*dialog, parent ? parent->m_hWnd : nullptr, false);
}

INT_PTR CDialog::DoModal() {
    const DialogTemplate* dialog = AfxFindDialogTemplate(static_cast<int>(m_nIDTemplate));
    if (!dialog || m_hWnd) return -1;
    CWnd* owner = GetSafeOwner(m_pParentWnd);
    const HWND ownerWnd = owner ? owner->m_hWnd : nullptr;
    // Only an owner that was enabled is disabled, and only then enabled again below. A second
    // modal dialog on the same owner therefore does not enable it while the first is still
    // running.
    const bool disabledOwner = ownerWnd && ::IsWindowEnabled(ownerWnd);
    if (disabledOwner) ::EnableWindow(ownerWnd, FALSE);
    m_bModal = true;
    // Reset on each run, so one object can be shown several times. The result stays -1 if the
    // window cannot be created.
    m_bEnded = false;
    m_nModalResult = -1;
    ModalStack().push_back(this);
    const std::string className = GetRuntimeClass()->m_lpszClassName;
    bool scripted = false;
    if (CreateFromTemplate(*dialog, ownerWnd, true)) {
        // OnInitDialog may already have ended the dialog. The same test comes before each later
        // stage, since a script or a timer can end it too.
        if (!m_bEnded) ShowWindow(SW_SHOW);
        if (!m_bEnded)
            if (auto script = TakeModalScript(static_cast<int>(m_nIDTemplate), className.c_str())) {
                scripted = true;
                (*script)(*this);
            }
        if (!scripted) ReportUnscriptedModal(className + " " + std::to_string(m_nIDTemplate));
        if (!m_bEnded && m_hWnd) FireTimersOf(m_hWnd);
        if (!m_bEnded && m_hWnd) {
            const HWND focus = ::GetFocus();
            // The focus may lie outside this dialog; then Escape goes to the dialog window itself.
            const HWND target = focus && (focus == m_hWnd || ::IsChild(m_hWnd, focus)) ? focus : m_hWnd;
            MSG escape{target, WM_KEYDOWN, VK_ESCAPE, 0, 0, {}};
            // Pre-translation comes first, as for a typed key, because that is where the dialog
            // manager turns Escape into IDCANCEL.
            if (!AfxPreTranslateMessage(&escape)) DispatchMessage(&escape);
        }
        // A dialog that refuses to close would hold a real loop forever; here it ends.
        if (!m_bEnded && m_hWnd) EndDialog(IDCANCEL);
        ::DestroyWindow(m_hWnd);
    }
    std::erase(ModalStack(), this);
    if (disabledOwner) ::EnableWindow(ownerWnd, TRUE);
    // Recorded for a dialog whose creation failed as well, then with the result -1.
    RecordUiEvent({UiEventKind::Modal, className, std::to_string(m_nIDTemplate), m_nModalResult, scripted});
    m_bModal = false;
    return m_nModalResult;
}

void CDialog::EndDialog(int result) {
    if (m_bModal) {
        // DoModal reads this flag and destroys the window later, so the rest of a handler or
        // script can still use the controls.
        m_bEnded = true;
        m_nModalResult = result;
    }
    ShowWindow(SW_HIDE);
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    // A refused field keeps the dialog open, with the focus already on that field.
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

BOOL CDialog::PreTranslateMessage(MSG* msg) {
    if (msg->message < WM_KEYFIRST || msg->message > WM_KEYLAST) return FALSE;
    return ::IsDialogMessage(m_hWnd, msg);
}

BOOL CDialog::OnCmdMsg(UINT id, UINT code) {
    // Handlers found by CWnd come first; one that handles IDOK or IDCANCEL replaces the call of
    // OnOK or OnCancel.
    if (CWnd::OnCmdMsg(id, code)) return TRUE;
    if (code != BN_CLICKED) return FALSE;
    if (id == IDOK) {
        OnOK();
        return TRUE;
    }
    if (id == IDCANCEL) {
        OnCancel();
        return TRUE;
    }
    return FALSE;
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The result goes back to CreateFromTemplate, where it decides about the default focus.
    if (message == WM_INITDIALOG) return OnInitDialog();
    return CWnd::WindowProc(message, wParam, lParam);
}
